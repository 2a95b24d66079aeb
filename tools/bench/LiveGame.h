// The real game in a window of the offscreen video driver, played at its frame rate on the machine's clock against the
// real development server: what a player's process does, without a player.
#pragma once

#include "app/Game.h"
#include "engine/base/Clock.h"

#include <filesystem>
#include <functional>
#include <utility>

namespace cb::harness {
class ServerProcess;
}

namespace cb::bench {

class LiveGame : public Object {
public:
    // Starts on the splash screen, as the program does.
    LiveGame(const harness::ServerProcess& a_server, const std::filesystem::path& a_dataFolder);

    Application& App() { return m_game.App(); }
    const Clock& GetClock() const { return m_clock; }

    // One frame, then a wait for the next one to be due.
    void PlayFrame();
    // The longest real time that a frame took since the last call, in milliseconds, waits for the next frame aside.
    double TakeLongestFrameMilliseconds() { return std::exchange(m_longestFrame, 0) * 1000; }
    void Play(double a_seconds);
    // Throws when the condition does not hold within that many seconds.
    void PlayUntil(const std::function<bool()>& a_condition, double a_timeoutSeconds, std::string_view a_what);

    // The first node of that name that is active in the tree, or null. "Tabs/Shop" is the first Shop below the first
    // Tabs.
    static Node* FindShown(std::string_view a_path);
    // Clicks the first such button, once it is there.
    void Press(std::string_view a_name);
    // The story map is up and nothing covers it.
    static bool IsOnStoryMap();

private:
    SystemClock m_clock;
    Game m_game;
    double m_nextFrame = 0;
    double m_longestFrame = 0; // in seconds
};

// The resident memory of this process, in megabytes.
double ResidentMegabytes();
// The processor time of the whole process, in seconds, and of the calling thread.
double ProcessCpuSeconds();
double ThreadCpuSeconds();

} // namespace cb::bench
