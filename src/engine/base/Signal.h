// A list of handlers, each of which belongs to an owner and never runs after that owner is gone.
#pragma once

#include "engine/base/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace cb {

// Names one handler of one signal. 0 names none.
using ConnectionId = uint64_t;

// The part of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase();
    SignalBase(SignalBase&&) noexcept;
    SignalBase& operator=(SignalBase&&) noexcept;
    ~SignalBase();

    void Disconnect(ConnectionId a_id);
    // Removes every handler of the owner.
    void Disconnect(const Object& a_owner);

    // Removes the latest connection of that method of that owner.
    template <class Method>
    void Disconnect(const Object& a_owner, Method a_method)
    {
        Disconnect(FindMethod(a_owner, IdentityOf(a_method)));
    }

    template <class Method>
    bool IsConnected(const Object& a_owner, Method a_method) const
    {
        return FindMethod(a_owner, IdentityOf(a_method)) != 0;
    }

    void Clear();
    bool IsEmpty() const;

protected:
    using MethodIdentity = std::array<std::byte, 2 * sizeof(void*)>;

    struct Slot {
        virtual ~Slot() = default;

        Lifetime owner; // Reset when the slot is disconnected.
        MethodIdentity method{};
        ConnectionId id = 0;
    };

    template <class Method>
    static MethodIdentity IdentityOf(Method a_method)
    {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(MethodIdentity));
        MethodIdentity identity;
        std::memcpy(identity.data(), &a_method, identity.size());
        return identity;
    }

    ConnectionId Add(const Object& a_owner, std::unique_ptr<Slot> a_slot);
    void ForEachSlot(void (*a_visit)(Slot&, void*), void* a_context) const;

private:
    struct State;

    ConnectionId FindMethod(const Object& a_owner, const MethodIdentity& a_method) const;

    std::shared_ptr<State> m_state; // Shared with a running emission, which may destroy the signal.
};

// Handlers run in the order they were connected. While they run, the signal may be changed, cleared, emitted again or
// destroyed: a handler removed meanwhile is not called, and one added meanwhile waits for the next emission. An
// exception leaves through Emit. Emitting allocates nothing.
template <class... Arguments>
class Signal : public SignalBase {
public:
    // The handler is a function or a method of the owner, and takes either the signal's arguments or none.
    template <std::derived_from<Object> Owner, class Handler>
    ConnectionId Connect(Owner& a_owner, Handler a_handler)
    {
        auto slot = std::make_unique<TypedSlot>();
        if constexpr (std::is_member_function_pointer_v<Handler>)
            slot->method = IdentityOf(a_handler);
        slot->function = Bind(a_owner, std::move(a_handler));
        return Add(a_owner, std::move(slot));
    }

    // What Connect calls for that handler.
    template <std::derived_from<Object> Owner, class Handler>
    static std::function<void(Arguments...)> Bind(Owner& a_owner, Handler a_handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return Adapt(std::bind_front(a_handler, &a_owner));
        else
            return Adapt(std::move(a_handler));
    }

    void Emit(Arguments... a_arguments) const
    {
        auto call = [&](Slot& a_slot) { static_cast<TypedSlot&>(a_slot).function(a_arguments...); };
        ForEachSlot([](Slot& a_slot, void* a_call) { (*static_cast<decltype(call)*>(a_call))(a_slot); }, &call);
    }

private:
    struct TypedSlot : Slot {
        std::function<void(Arguments...)> function;
    };

    template <class Function>
    static auto Adapt(Function a_function)
    {
        if constexpr (std::is_invocable_v<Function&, Arguments...>)
            return a_function;
        else
            return [function = std::move(a_function)](Arguments...) mutable { function(); };
    }
};

} // namespace cb
