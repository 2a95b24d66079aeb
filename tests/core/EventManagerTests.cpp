#include "core/EventManager.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

struct Listener : Object {
    void Plain() { heard += "p"; }
    void WithArgs(const EventArgs& a_args) { heard += std::to_string(a_args.intArg); }

    std::string heard;
};

TEST(EventManager, AFiringReachesOneKindOfHandlerOnly)
{
    EventManager events;
    Listener listener;
    events.RegisterEvent("E", listener, &Listener::WithArgs);
    events.FireEvent("E");
    events.FireEvent("Other", {.intArg = 9});
    EXPECT_EQ(listener.heard, "");

    events.RegisterEvent("E", listener, &Listener::Plain);
    events.FireEvent("E", {.intArg = 1});
    events.FireEvent("E");
    events.UnregisterEvent("E", listener, &Listener::WithArgs);
    events.FireEvent("E", {.intArg = 2});
    EXPECT_EQ(listener.heard, "1pp");
}

TEST(EventManager, RegistrationsAreCountedAndDieWithTheirOwner)
{
    EventManager events;
    Listener listener;
    events.RegisterEvent("E", listener, &Listener::Plain);
    events.RegisterEvent("E", listener, &Listener::Plain);
    events.UnregisterEvent("E", listener, &Listener::Plain);
    {
        Listener gone;
        events.RegisterEvent("E", gone, [](const EventArgs&) { FAIL(); });
    }
    events.FireEvent("E", {});
    events.UnregisterAll(listener);
    events.FireEvent("E");
    EXPECT_EQ(listener.heard, "p");
}

} // namespace
} // namespace cb
