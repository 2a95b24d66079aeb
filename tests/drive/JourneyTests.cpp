/*
 * Runs driver scripts against the scene DriverYard and compares the outcome as text. Play returns
 * an empty string for a script that succeeds and the message of the StepFailure otherwise. One
 * test expects a long script to pass, the other expects single lines to fail for a given reason.
 */
#include "tools/drive/Journey.h"

#include <gmock/gmock.h>

namespace cb::drive {
namespace {

// Why the script fails; empty when it does not.
std::string Play(const std::string& a_script, double a_timeout)
{
    const TemporaryFolder shots;
    std::istringstream script("scene DriverYard\n" + a_script);
    try {
        Journey({.shotsFolder = shots.Path(), .timeout = a_timeout}).Run(script, "yard");
        return "";
    } catch (const StepFailure& failure) {
        return failure.what();
    }
}

TEST(Journey, DoesWhatAPlayerCan)
{
    // Several lines here are counterparts of failures below: "allow KEY_LEFT_OUT" lets "tap Leak"
    // pass, "if any" excuses a missing include, and a list whose names are all excepted never
    // reaches its include.
    EXPECT_EQ(Play(R"(
        expect Lamp hidden
        tap Switch until Lamp shown
        expect Lamp text x1,250
        read lit Lamp number
        set dimmer $lit - 50
        expect Lamp number > $dimmer
        expect Locked blocked
        expect Locked Button.interactable false
        expect List/Row count 20
        expect "Row~Row 17" hidden
        reveal "Row~Row 17"
        tap Row@16
        scroll List 30
        wait Row@0 pressable
        fling List to 0.8 0.95
        wait Row@0 hidden
        client other
        scene DriverYard
        keep 0.2 Lamp hidden
        client 1
        each name in Switch,Lamp except Lamp,Switch include nowhere
        include nowhere if any
        allow KEY_LEFT_OUT
        tap Leak
        quit
        pref Mood 3
        start
        restart
        expect pref Mood 3
        expect Lamp hidden)",
                   20),
              "");
}

// A driver that lets everything pass would make every other journey worthless.
TEST(Journey, FailsWithItsLineAndTheReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"tap Lamp", "no Lamp is shown"},
        {"tap Buried", "Lid"},
        {"tap Locked", "is disabled"},
        {"tap Row@19", "is out of view"},
        {"wait List/Cell", "List shows no Cell"},
        {"wait Switch hidden", "Switch is shown"},
        {"expect Cramped text short", "it is \"Far too long\""},
        {"expect Row text not \"Row 3\"", "Row 3"},
        {"keep 1 Switch blocked", "can be pressed"},
        {"tap Leak", "KEY_LEFT_OUT"},
        {"fits", "Cramped"},
        {"tap Switch twice", "one word too many"},
        {"print $absent", "has no value"},
        {"each name in Switch,Lamp except Lamp include nowhere", "there is no nowhere.steps"},
        {"include nowhere or elsewhere", "there is no nowhere.steps"},
    };
    for (const auto& [line, reason] : cases) {
        // The message opens with script name, line number and the line itself, as in "yard:2: tap
        // Lamp", and the reason follows on the next line. The short timeout keeps steps that wait
        // for something from holding up the test.
        EXPECT_THAT(Play(line, 0.5),
                    AllOf(testing::StartsWith(fmt::format("yard:2: {}\n", line)), testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace cb::drive
