// A signal whose handlers may be connected and disconnected from any thread, while one thread emits it.
#pragma once

#include "engine/base/Signal.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <vector>

namespace cb {

// It keeps the promises of Signal. Each change copies the list of handlers and puts the copy in place with a
// compare-and-exchange, trying again when another change came first; an emission runs through the list that it found,
// and skips what has been disconnected since. It is emitted, and its owners end, on one thread; IsEmpty is for that
// thread too. Emitting allocates nothing.
template <class... Arguments>
class SharedSignal {
    // Methods are told apart as Signal tells them.
    struct Methods : SignalBase {
        using SignalBase::IdentityOf;
        using SignalBase::MethodIdentity;
    };

public:
    SharedSignal() = default;
    SharedSignal(const SharedSignal&) = delete;
    SharedSignal& operator=(const SharedSignal&) = delete;
    ~SharedSignal() { Clear(); }

    // As Signal::Connect.
    template <std::derived_from<Object> Owner, class Handler>
    ConnectionId Connect(Owner& a_owner, Handler a_handler)
    {
        auto slot = std::make_shared<Slot>();
        slot->owner = a_owner.Life();
        slot->id = NextId();
        if constexpr (std::is_member_function_pointer_v<Handler>)
            slot->method = Methods::IdentityOf(a_handler);
        slot->function = Signal<Arguments...>::Bind(a_owner, std::move(a_handler));
        Change([&](List& a_slots) { a_slots.push_back(slot); });
        return slot->id;
    }

    void Disconnect(ConnectionId a_id)
    {
        DisconnectIf([a_id](const Slot& a_slot) { return a_slot.id == a_id; });
    }

    // Removes every handler of the owner.
    void Disconnect(const Object& a_owner)
    {
        DisconnectIf([life = a_owner.Life()](const Slot& a_slot) { return a_slot.owner == life; });
    }

    // Removes the latest connection of that method of that owner.
    template <class Method>
    void Disconnect(const Object& a_owner, Method a_method)
    {
        const std::shared_ptr<const List> slots = std::atomic_load(&m_slots);
        if (!slots)
            return;
        const auto latest = std::ranges::find_if(slots->rbegin(), slots->rend(), [&](const auto& a_slot) {
            return a_slot->isConnected && a_slot->owner == a_owner.Life() &&
                   a_slot->method == Methods::IdentityOf(a_method);
        });
        if (latest != slots->rend())
            Disconnect((*latest)->id);
    }

    void Clear()
    {
        DisconnectIf([](const Slot&) { return true; });
    }

    bool IsEmpty() const
    {
        const std::shared_ptr<const List> slots = std::atomic_load(&m_slots);
        return !slots || std::ranges::none_of(*slots, [](const auto& a_slot) { return a_slot->IsLive(); });
    }

    void Emit(Arguments... a_arguments) const
    {
        const std::shared_ptr<const List> slots = std::atomic_load(&m_slots);
        if (!slots)
            return;
        for (const std::shared_ptr<Slot>& slot : *slots) {
            if (slot->IsLive())
                slot->function(a_arguments...);
            else
                slot->isConnected = false; // for the next change to sweep out
        }
    }

private:
    struct Slot {
        bool IsLive() const { return isConnected && owner.IsAlive(); }

        Lifetime owner;
        Methods::MethodIdentity method{};
        ConnectionId id = 0;
        std::function<void(Arguments...)> function;
        std::atomic<bool> isConnected = true;
    };
    using List = std::vector<std::shared_ptr<Slot>>;

    static ConnectionId NextId()
    {
        static std::atomic<ConnectionId> lastId = 0;
        return ++lastId;
    }

    // The edit may run more than once, each time on a fresh copy of the present list.
    template <class Edit>
    void Change(Edit a_edit)
    {
        std::shared_ptr<const List> present = std::atomic_load(&m_slots);
        for (;;) {
            auto next = std::make_shared<List>();
            if (present)
                std::ranges::copy_if(*present, std::back_inserter(*next),
                                     [](const auto& a_slot) { return a_slot->isConnected.load(); });
            a_edit(*next);
            if (std::atomic_compare_exchange_weak(&m_slots, &present, std::shared_ptr<const List>(std::move(next))))
                return;
        }
    }

    template <class Matches>
    void DisconnectIf(Matches a_matches)
    {
        Change([&](List& a_slots) {
            std::erase_if(a_slots, [&](const auto& a_slot) {
                // At once, for an emission that is under way.
                if (a_matches(*a_slot))
                    a_slot->isConnected = false;
                return !a_slot->isConnected;
            });
        });
    }

    // Read and replaced only through the atomic functions for shared pointers. Their locks are ones that the thread
    // checker knows, where this compiler's std::atomic<std::shared_ptr> gives up its lock without ordering.
    std::shared_ptr<const List> m_slots;
};

} // namespace cb
