// The chest slots.
#include "tools/server/rest/Router.h"
#include "tools/server/rules/ChestRow.h"

namespace cb::server {

namespace {

// Checks the slot that the path names before a handler touches it. The members are initialised in
// the order of their declaration, and that order matters: index needs the size of slots, and state
// needs row, slots and the checked index.
struct SlotCall {
    explicit SlotCall(Call& a_call)
        : row(a_call.Caller()), slots(a_call.Me().chests),
          index(a_call.IndexParameter(0, slots.size(), "InvalidSlotId")), state(row.StateOf(slots[index]))
    {}

    Value Open()
    {
        // The chest is opened before the answer is built, because nextChest describes the last
        // slot as it stands afterwards.
        Value gains = row.Open(index);
        return Value::MakeObject({{"gainNotification", std::move(gains)}, {"nextChest", row.Describe(slots.back())}});
    }

    ChestRow row;
    std::vector<ChestSlot>& slots;
    size_t index;
    EChestState state;
};

Value RetrieveSlottableChests(Call& a_call)
{
    const ChestRow row(a_call.Caller());
    return Value::MakeObject(
        {{"chests", ListOf(a_call.Me().chests, [&](const ChestSlot& a_slot) { return row.Describe(a_slot); })},
         {"minutesPerViverCost", a_call.rules.general.minutesPerMojo}});
}

Value ClaimSlottableChestUnlock(Call& a_call)
{
    SlotCall slot(a_call);
    // The states are refused one after another so that the client learns the reason. Whatever is
    // neither Pending, Locked nor Unlockable counts as unlocked already.
    Require(slot.state != EChestState::Pending, 400, "NotEnoughStars");
    Require(slot.state != EChestState::Locked, 400, "AnotherChestUnlocking");
    Require(slot.state == EChestState::Unlockable, 400, "AlreadyUnlocked");

    ChestSlot& chest = slot.slots[slot.index];
    const Seconds wait = GetIn(a_call.rules.chests, chest.type).unlockTime;
    // The slot keeps a point in time, while the answer gives a duration. With now at 1000 and a
    // wait of 3600, opensAt becomes 4600 and the client is told 3600.
    chest.opensAt = a_call.Caller().now + wait;
    return Value::MakeObject({{"unlockedIn", wait}});
}

Value ClaimSlottableChest(Call& a_call)
{
    // Both sides count whole seconds, so the client's countdown can end a moment before ours.
    constexpr Seconds kGrace = 2;
    SlotCall slot(a_call);
    const Seconds opensAt = slot.slots[slot.index].opensAt;
    // An opensAt of 0 means that the countdown has not been started, so it must be ruled out
    // before the comparison with now, which it would pass.
    Require(opensAt != 0, 400, "ChestLocked");
    // A chest that opens at 100 can be claimed from 98 on.
    Require(opensAt <= a_call.Caller().now + kGrace, 400, "ChestUnlocking");
    return slot.Open();
}

Value ClaimBuySlottableChests(Call& a_call)
{
    SlotCall slot(a_call);
    const Seconds opensAt = slot.slots[slot.index].opensAt;
    Require(opensAt != 0, 400, "ChestLocked");

    // Once the countdown is over the difference is negative. Held at 0, it makes the cost 0
    // instead of a negative price.
    const Seconds left = std::max<Seconds>(0, opensAt - a_call.Caller().now);
    const Seconds perMojo = Seconds{a_call.rules.general.minutesPerMojo} * 60;
    // Rounds up, so a started interval is paid in full. At 10 minutes per mojo, perMojo is 600:
    // 600 seconds left cost 1, and 601 cost 2. The rule must not be 0, as it is the divisor.
    const auto cost = static_cast<int>((left + perMojo - 1) / perMojo);
    // Payment comes before the opening, so the chest is not touched until Pay has returned.
    a_call.Caller().Pay({"mojo", cost});
    Value answer = slot.Open();
    answer.Set("viverCost", cost);
    return answer;
}

} // namespace

void AddChestRoutes(Router& a_router)
{
    a_router.Add("RetrieveSlottableChests", "GET /v*/user/@me/slottable_chests", RetrieveSlottableChests);
    a_router.Add("ClaimSlottableChestUnlock", "POST /v*/user/@me/slottable_chests/unlock/{}",
                 ClaimSlottableChestUnlock);
    a_router.Add("ClaimSlottableChest", "POST /v*/user/@me/slottable_chests/claim/{}", ClaimSlottableChest);
    a_router.Add("ClaimBuySlottableChests", "POST /v*/user/@me/slottable_chests/buy_claim/{}", ClaimBuySlottableChests);
}

} // namespace cb::server
