/*
 * Keeps the cards and levels of a row of slots, and beside them the set of slots that Clear has
 * emptied and nobody has filled since. IsValid reads both.
 */
#include "playerdata/cards/Hand.h"

#include "core/Core.h"
#include "engine/base/Lists.h"
#include "playerdata/cards/CardManager.h"

namespace cb {

void Hand::SetHandSize(size_t a_size)
{
    m_cards.resize(a_size);
    // Runs after the resize, as it uses the new count. Going from 8 slots to 6 drops the marks of
    // 6 and 7, which could never be set again and would keep the hand invalid.
    m_unsetSlots.erase(m_unsetSlots.lower_bound(CardCount()), m_unsetSlots.end());
}

void Hand::SetCardInSlot(int a_slot, const std::string& a_cardName, uint8_t a_level, uint8_t a_boostedLevel)
{
    SetCardInSlot(a_slot, Core::Instance().cardManager->GetCardByName(a_cardName), a_level, a_boostedLevel);
}

void Hand::SetCardInSlot(int a_slot, std::shared_ptr<Card> a_card, uint8_t a_level, uint8_t a_boostedLevel)
{
    // Throws for a bad slot before its mark is touched.
    m_cards.at(a_slot) = {std::move(a_card), a_level, a_boostedLevel};
    m_unsetSlots.erase(a_slot);
}

void Hand::OverrideLevel(int a_slot, uint8_t a_level, uint8_t a_boostedLevel)
{
    Slot& slot = m_cards.at(a_slot);
    slot.level = a_level;
    slot.boostedLevel = a_boostedLevel;
}

std::shared_ptr<Card> Hand::GetCardInSlot(int a_slot) const
{
    const Slot* slot = ItemAt(m_cards, a_slot);
    return slot ? slot->card : nullptr;
}

uint8_t Hand::GetCardInSlotLevel(int a_slot) const
{
    const Slot& slot = m_cards.at(a_slot);
    // The own level is looked up at each call, so an upgrade shows at once. An empty slot at
    // kOwnLevel answers 255.
    return slot.level == kOwnLevel && slot.card ? Core::Instance().cardManager->GetCardLevel(slot.card->name)
                                                : slot.level;
}

uint8_t Hand::GetCardInSlotBoostedLevel(int a_slot) const
{
    const Slot* slot = ItemAt(m_cards, a_slot);
    return slot ? slot->boostedLevel : 0;
}

void Hand::Clear()
{
    for (int slot = 0; slot < CardCount(); ++slot) {
        m_cards[slot] = {};
        m_unsetSlots.insert(slot);
    }
}

bool Hand::IsValid() const
{
    // Only marked slots count as unset; those added by SetHandSize pass while empty.
    return m_unsetSlots.empty() && !FindBy(m_cards, Core::Instance().cardManager->corruptedCard, &Slot::card);
}

} // namespace cb
