// A row of card slots: one of the player's own hands, or a player's hand in a match.
#pragma once

#include "playerdata/cards/Card.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace cb {

class Hand {
public:
    // As a slot's level: whatever level the local player owns the card at.
    static constexpr uint8_t kOwnLevel = 255;

    struct Slot {
        std::shared_ptr<Card> card; // Null in an empty slot.
        uint8_t level = kOwnLevel;
        uint8_t boostedLevel = 0;
    };

    int CardCount() const { return static_cast<int>(m_cards.size()); }
    const std::vector<Slot>& Slots() const { return m_cards; }
    void SetHandSize(size_t a_size);

    // These three and GetCardInSlotLevel throw for a slot beyond the hand.
    void SetCardInSlot(int a_slot, const std::string& a_cardName, uint8_t a_level = kOwnLevel,
                       uint8_t a_boostedLevel = 0);
    void SetCardInSlot(int a_slot, std::shared_ptr<Card> a_card, uint8_t a_level = kOwnLevel,
                       uint8_t a_boostedLevel = 0);
    void OverrideLevel(int a_slot, uint8_t a_level, uint8_t a_boostedLevel);

    std::shared_ptr<Card> GetCardInSlot(int a_slot) const;
    uint8_t GetCardInSlotLevel(int a_slot) const;
    uint8_t GetCardInSlotBoostedLevel(int a_slot) const;

    // Keeps the size; the hand is invalid until every slot has been set again.
    void Clear();
    // False when a slot is unset or holds the placeholder card. Empty slots pass.
    bool IsValid() const;

private:
    std::vector<Slot> m_cards;
    std::set<int> m_unsetSlots;
};

} // namespace cb
