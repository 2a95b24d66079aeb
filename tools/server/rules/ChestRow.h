// A player's row of chests: each fills with stars, takes a while to unlock, and makes room for the next.
#pragma once

#include "tools/server/rules/Player.h"

namespace cb::server {

enum class EChestState { Pending, Unlockable, Locked, Unlocking, Claimable };

class ChestRow {
public:
    // Fills the empty slots.
    explicit ChestRow(Player& a_player);

    EChestState StateOf(const ChestSlot& a_slot) const;
    // The client's record of a slot.
    Value Describe(const ChestSlot& a_slot) const;

    // The first chest that is not full takes them, and passes on what it cannot hold.
    void AddStars(int a_stars);
    // Grants the chest, closes the gap and deals a new one at the end. Gives the gains record.
    Value Open(size_t a_index);

private:
    void Deal();
    const ChestRules& RulesOf(const ChestSlot& a_slot) const;

    Player& m_player;
    std::vector<ChestSlot>& m_slots;
};

} // namespace cb::server
