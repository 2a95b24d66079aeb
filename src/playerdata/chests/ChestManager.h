// What each kind of chest contains at each player level.
#pragma once

#include "core/Manager.h"
#include "playerdata/records/ChestRecords.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace cb {

class ChestManager : public Manager {
public:
    // A kind that is known already keeps its first definition.
    void SetData(const RetrieveGameDataChests_ResponseJson& a_data);

    // Both are empty for an unknown kind; the rewards also below its first tier.
    std::span<const RewardContent> GetRewards(uint32_t a_playerLevel, const std::string& a_chestType) const;
    std::string GetLabel(const std::string& a_chestType) const;

private:
    std::map<std::string, ChestRecord> m_chests;
};

} // namespace cb
