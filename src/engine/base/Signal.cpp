/*
 * Keeps the handlers of a signal in a state that is made at the first connection and shared with
 * running emissions. Disconnecting only resets a slot's owner, which stops further calls; Sweep
 * erases such slots once no emission is running.
 */
#include "engine/base/Signal.h"

#include "engine/base/ScopeExit.h"

#include <algorithm>

namespace cb {

struct SignalBase::State {
    std::vector<std::unique_ptr<Slot>> slots;
    int emissions = 0;

    // Slots stay in place while any emission runs, since one of them is executing.
    void Sweep()
    {
        if (emissions == 0)
            std::erase_if(slots, [](const auto& a_slot) { return !a_slot->owner.IsAlive(); });
    }

    void DisconnectIf(auto a_matches)
    {
        for (const auto& slot : slots) {
            if (a_matches(*slot))
                slot->owner = {};
        }
        Sweep();
    }
};

SignalBase::SignalBase() = default;
SignalBase::SignalBase(SignalBase&&) noexcept = default;

// Clearing first resets the old slots, so an emission still running over the old state calls none
// of the rest.
SignalBase& SignalBase::operator=(SignalBase&& a_other) noexcept
{
    if (this != &a_other) {
        Clear();
        m_state = std::move(a_other.m_state);
    }
    return *this;
}

SignalBase::~SignalBase()
{
    Clear();
}

void SignalBase::Disconnect(ConnectionId a_id)
{
    if (m_state)
        m_state->DisconnectIf([a_id](const Slot& a_slot) { return a_slot.id == a_id; });
}

void SignalBase::Disconnect(const Object& a_owner)
{
    if (m_state)
        m_state->DisconnectIf([&a_owner](const Slot& a_slot) { return a_slot.owner == a_owner.Life(); });
}

void SignalBase::Clear()
{
    if (m_state)
        m_state->DisconnectIf([](const Slot&) { return true; });
}

bool SignalBase::IsEmpty() const
{
    return !m_state || std::ranges::none_of(m_state->slots, [](const auto& a_slot) { return a_slot->owner.IsAlive(); });
}

ConnectionId SignalBase::Add(const Object& a_owner, std::unique_ptr<Slot> a_slot)
{
    // Counts across all signals and starts at 1, which leaves 0 free to mean no connection.
    static ConnectionId lastId = 0;
    if (!m_state)
        m_state = std::make_shared<State>();
    m_state->Sweep();
    a_slot->owner = a_owner.Life();
    a_slot->id = ++lastId;
    m_state->slots.push_back(std::move(a_slot));
    return lastId;
}

void SignalBase::ForEachSlot(void (*a_visit)(Slot&, void*), void* a_context) const
{
    // This copy keeps the slots alive if a handler destroys the signal.
    const std::shared_ptr<State> state = m_state;
    if (!state)
        return;

    ++state->emissions;
    // Runs when a handler throws as well; otherwise the count would never return to 0 and dead
    // slots would pile up. In nested emissions only the outermost one sweeps.
    const ScopeExit finish([&state] {
        --state->emissions;
        state->Sweep();
    });
    // The count is taken once, so handlers added meanwhile wait. Indexing again each turn matters
    // because adding may move the vector's storage, though not the slots it points to.
    for (size_t index = 0, count = state->slots.size(); index < count; ++index) {
        if (Slot& slot = *state->slots[index]; slot.owner.IsAlive())
            a_visit(slot, a_context);
    }
}

ConnectionId SignalBase::FindMethod(const Object& a_owner, const MethodIdentity& a_method) const
{
    if (!m_state)
        return 0;
    // Searched from the back to find the latest connection first.
    for (auto slot = m_state->slots.rbegin(); slot != m_state->slots.rend(); ++slot) {
        if ((*slot)->owner == a_owner.Life() && (*slot)->method == a_method)
            return (*slot)->id;
    }
    return 0;
}

} // namespace cb
