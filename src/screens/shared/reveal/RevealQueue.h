// The rewards that wait to be revealed, in groups that each come out of one chest.
#pragma once

#include "playerdata/records/RewardRecords.h"

#include <deque>
#include <optional>

namespace cb {

class RevealQueue {
public:
    struct Reward {
        EGainType type = EGainType::None;
        EGainOrigin origin = EGainOrigin::None;
        std::string value;
    };

    // A reward whose turn has come.
    struct Turn {
        Reward reward;
        std::string animName;
        int leftInGroup = 0; // Those behind it in the same chest.
        bool opensGroup = false;
    };

    // A chest among the gains makes a group of its own, ahead of the others. Without a name, the origin picks one.
    void Add(std::vector<JsonGains::Gain> a_gains, EGainOrigin a_origin, const std::string& a_animName);
    std::optional<Turn> Take();
    int Count() const { return static_cast<int>(m_turns.size()); }

    static bool GetShopProductIsOwned(const JsonGains::Gain& a_gain);

private:
    std::deque<Turn> m_turns;
};

} // namespace cb
