// The bus of named events, between parts of the game that do not know each other.
#pragma once

#include "core/Manager.h"
#include "engine/base/Signal.h"

#include <map>
#include <string>
#include <string_view>

namespace cb {

// FireEvent("OnSelectedHandChange", {.intArg = 2})
struct EventArgs {
    std::string strArg;
    int intArg = 0;
    float ftArg = 0;
    bool boolArg = false;
    Ref<Object> objArg;
};

// A handler is a function, or a method of its owner, that takes either nothing or a const EventArgs&. It never runs
// after its owner is gone.
class EventManager : public Manager {
public:
    // A handler that is registered twice runs twice.
    template <std::derived_from<Object> Owner, class Handler>
    void RegisterEvent(std::string_view a_eventName, Owner& a_owner, Handler a_handler)
    {
        Handlers& handlers = HandlersOf(a_eventName);
        if constexpr (std::is_invocable_v<Handler> || std::is_invocable_v<Handler, Owner&>)
            handlers.withoutArgs.Connect(a_owner, std::move(a_handler));
        else
            handlers.withArgs.Connect(a_owner, std::move(a_handler));
    }

    // Removes the latest registration of that method.
    template <class Method>
    void UnregisterEvent(std::string_view a_eventName, const Object& a_owner, Method a_method)
    {
        Handlers& handlers = HandlersOf(a_eventName);
        handlers.withoutArgs.Disconnect(a_owner, a_method);
        handlers.withArgs.Disconnect(a_owner, a_method);
    }

    // Removes every handler that the owner has for the event.
    void UnregisterEvent(std::string_view a_eventName, const Object& a_owner);
    // Removes every handler of the owner.
    void UnregisterAll(const Object& a_owner);

    // Reaches the handlers that take nothing, at once and in the order they were registered.
    void FireEvent(std::string_view a_eventName);
    // Reaches the handlers that take arguments; the others only when there is none of those.
    void FireEvent(std::string_view a_eventName, const EventArgs& a_args);

private:
    struct Handlers {
        Signal<> withoutArgs;
        Signal<const EventArgs&> withArgs;
    };

    Handlers& HandlersOf(std::string_view a_eventName);

    std::map<std::string, Handlers, std::less<>> m_events;
};

} // namespace cb
