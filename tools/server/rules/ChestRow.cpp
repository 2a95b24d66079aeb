/*
 * Keeps an account's row of chests full and works out what each slot may do. The row is the
 * account's own list, so every change lands in the books. A slot's state is not stored but derived
 * from its stars, its opening time and the player's clock.
 */
#include "tools/server/rules/ChestRow.h"

namespace cb::server {

ChestRow::ChestRow(Player& a_player) : m_player(a_player), m_slots(a_player.account.chests)
{
    Deal();
}

// The running count picks the chest: with a cycle of 4 and 6 already dealt, index 2 comes next.
void ChestRow::Deal()
{
    const GeneralRules& rules = m_player.rules.general;
    while (m_slots.size() < rules.chestSlots)
        m_slots.push_back({rules.chestCycle.at(m_player.account.chestsDealt++ % rules.chestCycle.size())});
}

const ChestRules& ChestRow::RulesOf(const ChestSlot& a_slot) const
{
    return GetIn(m_player.rules.chests, a_slot.type);
}

EChestState ChestRow::StateOf(const ChestSlot& a_slot) const
{
    // An opensAt of 0 means that unlocking has not begun; a chest due exactly now is claimable.
    if (a_slot.opensAt != 0)
        return a_slot.opensAt > m_player.now ? EChestState::Unlocking : EChestState::Claimable;
    if (a_slot.stars < RulesOf(a_slot).stars)
        return EChestState::Pending;
    // This slot's own opensAt is 0 here, so any hit is another slot. A finished chest still in the
    // row counts too.
    const bool isAnotherStarted = std::ranges::any_of(m_slots, &ChestSlot::opensAt);
    return isAnotherStarted ? EChestState::Locked : EChestState::Unlockable;
}

Value ChestRow::Describe(const ChestSlot& a_slot) const
{
    // In the order of EChestState, whose value is the index.
    constexpr std::array kStateWords = {"pending", "unlockable", "locked", "unlocking", "claimable"};
    const ChestRules& rules = RulesOf(a_slot);
    const Seconds time = a_slot.opensAt == 0 ? rules.unlockTime : std::max<Seconds>(0, a_slot.opensAt - m_player.now);
    return Value::MakeObject({{"type", a_slot.type},
                              {"state", kStateWords.at(static_cast<size_t>(StateOf(a_slot)))},
                              {"time", time},
                              {"starCount", a_slot.stars},
                              {"totalStar", rules.stars}});
}

void ChestRow::AddStars(int a_stars)
{
    for (ChestSlot& slot : m_slots) {
        // A chest needing 5 with 3 stars takes 2 of 4 and passes on 2. Stars left after the last
        // slot are dropped.
        const int taken = std::clamp(RulesOf(slot).stars - slot.stars, 0, a_stars);
        slot.stars += taken;
        a_stars -= taken;
    }
}

Value ChestRow::Open(size_t a_index)
{
    // Granted before the erase, which removes the slot that names the chest.
    const Value gains = m_player.Grant({{"chest", m_slots.at(a_index).type}}, "slottableChestStar");
    m_slots.erase(m_slots.begin() + static_cast<ptrdiff_t>(a_index));
    Deal();
    return gains;
}

} // namespace cb::server
