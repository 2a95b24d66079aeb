// A fixture with the real game, headless, on a clock that the test turns. An unexpected exception fails the test.
#pragma once

#include "app/Game.h"
#include "core/Core.h"
#include "core/ManagerTable.h"
#include "engine/base/Clock.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace cb {

// It is an Object, so that it can own handlers.
class GameTest : public testing::Test, public Object {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    GameTest();
    ~GameTest() override;

    // Each of the three ends the previous run first, and keeps its data folder.
    // Starts as the program does, on the splash screen.
    void Launch();
    // Starts with the packed content, with no network, and returns once the game runs. a_addManagers adds those that
    // the test needs to the core's own; AddManagers brings them all.
    void StartOffline(const std::function<void(ManagerTable&)>& a_addManagers = {});
    void Quit() { m_game.reset(); }

    void Step(int a_frames = 1);
    void Pass(double a_seconds);
    // Steps until the condition holds, leaving real time to other threads and processes. False after 30 s of it.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& a_condition);

    // Builds a tree from a template in its packed form, JSON, and puts it among the panels.
    Node& Build(std::string_view a_json);
    // Any node of the stage, shown or not. Throws when there is none.
    static Node& NodeAt(std::string_view a_path);
    // What the first Text at or below a node reads.
    static std::string TextAt(std::string_view a_path);
    // Presses and releases the middle of a node, as the mouse does.
    void Tap(std::string_view a_path);

    // What has been caught since the last call. Whatever is left at the end fails the test.
    std::vector<std::string> TakeExceptions();

    static Core& core() { return Core::Instance(); }

    // For the next start. There is no start mode unless the test names one.
    Config config;
    ManualClock clock;
    TemporaryFolder dataFolder;

private:
    std::mutex m_lock;
    std::vector<std::string> m_exceptions;
    LogSink m_sink;
    std::optional<Game> m_game;
};

} // namespace cb
