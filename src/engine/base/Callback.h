// One function that belongs to an owner and does nothing once the owner is gone.
#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <utility>

namespace cb {

// Callback<int>(*this, [this](int a_count) { ... }) or Callback<int>(*this, &Panel::OnCount).
template <class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner& a_owner, Function a_function) : m_owner(a_owner.Life())
    {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_function = [&a_owner, a_function](Arguments... a_arguments) {
                (a_owner.*a_function)(std::forward<Arguments>(a_arguments)...);
            };
        } else {
            m_function = std::move(a_function);
        }
    }

    explicit operator bool() const { return m_function && m_owner.IsAlive(); }
    Lifetime OwnerLife() const { return m_owner; }

    // Calls a copy, so that the function may replace or destroy this callback.
    void operator()(Arguments... a_arguments) const
    {
        if (*this)
            std::function<void(Arguments...)>{m_function}(std::forward<Arguments>(a_arguments)...);
    }

    // Empties this callback, then calls what it held: the function may set the next one.
    void CallOnce(Arguments... a_arguments)
    {
        if (const Callback taken = std::exchange(*this, {}))
            taken.m_function(std::forward<Arguments>(a_arguments)...);
    }

private:
    Lifetime m_owner;
    std::function<void(Arguments...)> m_function;
};

} // namespace cb
