// The player's hands for one game mode, and which of them is played.
#pragma once

#include "playerdata/cards/Hand.h"

#include <cstdint>
#include <deque>
#include <string>

namespace cb {

class ModeHands {
public:
    explicit ModeHands(std::string a_modeName) : modeName(std::move(a_modeName)) {}

    // Makes the missing hands up to that one, empty. A hand never moves or goes away.
    Hand& GetHandById(size_t a_id);
    Hand& GetActiveHand() { return GetHandById(activeHandIndex); }
    size_t HandCount() const { return m_hands.size(); }
    void SetActiveHand(uint8_t a_index) { activeHandIndex = a_index; }
    uint8_t GetNextHandId() const;
    bool IsHandsValid() const;

    std::string modeName;
    uint8_t activeHandIndex = 0;

private:
    std::deque<Hand> m_hands;
};

} // namespace cb
