/*
 * Runs the whole game against a server process and drives it from outside, as a player would, by
 * looking for visible nodes and clicking buttons. Everything rests on PlayFrame, which steps the
 * application once and sleeps until the next frame is due; Play and PlayUntil repeat it for a time
 * or until a condition holds. The functions at the end read the memory and processor time of the
 * process from the system.
 */
#include "tools/bench/LiveGame.h"

#include "app/Settings.h"
#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "engine/base/Json.h"
#include "engine/ui/Button.h"
#include "tools/harness/ServerProcess.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>
#include <thread>
#include <time.h>

namespace cb::bench {
namespace {

Config SettingsFor(const harness::ServerProcess& a_server)
{
    const std::string address = a_server.Address();
    return ParseSettings(fmt::format(R"({{ "prod": {{ "api": "{0}", "content": "{0}" }},
                                           "preprod": {{ "api": "{0}", "content": "{0}" }},
                                           "deviceServices": "sandbox" }})",
                                     address));
}

// Searches depth first, the node itself before its children. An inactive node ends the search of
// its whole branch.
Node* FindShownBelow(Node& a_node, std::string_view a_name)
{
    if (!a_node.IsActiveInTree())
        return nullptr;
    if (a_node.Name() == a_name)
        return &a_node;
    for (const auto& child : a_node.Children()) {
        if (Node* found = FindShownBelow(*child, a_name))
            return found;
    }
    return nullptr;
}

double Seconds(clockid_t a_clock)
{
    timespec now{};
    clock_gettime(a_clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

LiveGame::LiveGame(const harness::ServerProcess& a_server, const std::filesystem::path& a_dataFolder)
    : m_game(m_clock, SettingsFor(a_server), StorageFolders::Under(a_dataFolder), WindowSettings{"cardbattle-bench"},
             EDisplay::Window)
{}

void LiveGame::PlayFrame()
{
    const double start = m_clock.RealSeconds();
    m_game.App().Step();
    // Taken before the sleep, so the wait does not count towards the longest frame.
    m_longestFrame = std::max(m_longestFrame, m_clock.RealSeconds() - start);
    // As the program's own loop: time lost to a slow frame is not made up.
    m_nextFrame = std::max(m_nextFrame + 1.0 / Application::kFramesPerSecond, m_clock.RealSeconds());
    // The clock may have passed m_nextFrame by now; sleep_for returns at once for a negative
    // duration.
    std::this_thread::sleep_for(std::chrono::duration<double>(m_nextFrame - m_clock.RealSeconds()));
}

void LiveGame::Play(double a_seconds)
{
    for (const double end = m_clock.RealSeconds() + a_seconds; m_clock.RealSeconds() < end;)
        PlayFrame();
}

void LiveGame::PlayUntil(const std::function<bool()>& a_condition, double a_timeoutSeconds, std::string_view a_what)
{
    // The condition is tested before each frame, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts although the time is up.
    for (const double end = m_clock.RealSeconds() + a_timeoutSeconds; !a_condition();) {
        if (m_clock.RealSeconds() > end)
            throw std::runtime_error(fmt::format("no {} after {} s", a_what, a_timeoutSeconds));
        PlayFrame();
    }
}

Node* LiveGame::FindShown(std::string_view a_path)
{
    Node* found = Stage::Exists() ? &Stage::Current().Root() : nullptr;
    // "Tabs/Shop" gives "Tabs" (0 to 4), then "Shop" (5 to 9), and from = 10 ends the loop. There
    // is no going back: if the first Tabs has no Shop below it, the result is null even if a
    // second one has.
    for (size_t from = 0; found && from <= a_path.size();) {
        const size_t end = std::min(a_path.find('/', from), a_path.size());
        found = FindShownBelow(*found, a_path.substr(from, end - from));
        from = end + 1;
    }
    return found;
}

void LiveGame::Press(std::string_view a_name)
{
    Button* button = nullptr;
    PlayUntil(
        [&] {
            Node* node = FindShown(a_name);
            button = node ? node->Get<Button>() : nullptr;
            return button && button->IsInteractable();
        },
        60, a_name);
    // The last test of the condition set the pointer, and no frame has run since, so the button
    // still exists.
    button->Click();
}

bool LiveGame::IsOnStoryMap()
{
    // Early in the start there may be no UI manager yet, which counts as not being on the map.
    const UIManager* panels = Core::Instance().uiManager.Get();
    return panels && panels->IsPanelDisplayed("StoryPanel") && !FindShown("LoadingPanel");
}

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this value in kB: 204800 kB become 200. stod skips the blanks before
        // the number and stops at the unit.
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("the resident memory cannot be read");
}

double ProcessCpuSeconds()
{
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ThreadCpuSeconds()
{
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

} // namespace cb::bench
