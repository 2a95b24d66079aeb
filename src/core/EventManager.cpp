#include "core/EventManager.h"

namespace cb {

void EventManager::UnregisterEvent(std::string_view a_eventName, const Object& a_owner)
{
    Handlers& handlers = HandlersOf(a_eventName);
    handlers.withoutArgs.Disconnect(a_owner);
    handlers.withArgs.Disconnect(a_owner);
}

void EventManager::UnregisterAll(const Object& a_owner)
{
    for (const auto& [name, handlers] : m_events)
        UnregisterEvent(name, a_owner);
}

void EventManager::FireEvent(std::string_view a_eventName)
{
    HandlersOf(a_eventName).withoutArgs.Emit();
}

void EventManager::FireEvent(std::string_view a_eventName, const EventArgs& a_args)
{
    const Handlers& handlers = HandlersOf(a_eventName);
    if (handlers.withArgs.IsEmpty())
        handlers.withoutArgs.Emit();
    else
        handlers.withArgs.Emit(a_args);
}

// Entries are never dropped: the names are a small fixed set, and a running firing may be using one.
EventManager::Handlers& EventManager::HandlersOf(std::string_view a_eventName)
{
    const auto known = m_events.find(a_eventName);
    return known != m_events.end() ? known->second : m_events[std::string(a_eventName)];
}

} // namespace cb
