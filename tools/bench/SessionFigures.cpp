/*
 * Measures what needs a process to itself: the memory of an empty window, and a long session of
 * the game against a server. PrintSessionFigures starts this program again for each of the two;
 * the child enters through Measure and prints "name value" lines, which MeasureInChild reads back
 * from a pipe. Within the session the order matters, since the steps share one game and one
 * server, and each leaves the game on the story map for the next. Explanations go to standard
 * error, so they never mix with the figures.
 */
#include "tools/bench/SessionFigures.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanel.h"
#include "core/startup/TermsOfUse.h"
#include "engine/base/Json.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Button.h"
#include "tools/bench/LiveGame.h"
#include "tools/harness/ServerProcess.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace cb::bench {
namespace {

// At least one; CARDBATTLE_BENCH_MATCHES sets another count.
int MatchCount()
{
    // Text that is no number is read as 0 and so becomes 1; without the variable it is 20.
    const char* count = std::getenv("CARDBATTLE_BENCH_MATCHES");
    return count ? std::max(1, static_cast<int>(std::strtol(count, nullptr, 10))) : 20;
}
const int kMatchCount = MatchCount();
constexpr double kMinimisedSeconds = 5;
constexpr double kSettleSeconds = 12;
constexpr double kShortMatchSeconds = 4;
constexpr double kFrozenSeconds = 3; // well within the game link's time-out

// With CARDBATTLE_BENCH_VERBOSE set, says on standard error where the figures come from.
template <class... Arguments>
void Explain(fmt::format_string<Arguments...> a_format, Arguments&&... a_arguments)
{
    static const bool isVerbose = std::getenv("CARDBATTLE_BENCH_VERBOSE") != nullptr;
    if (isVerbose)
        fmt::print(stderr, "{}\n", fmt::format(a_format, std::forward<Arguments>(a_arguments)...));
}

void Print(std::string_view a_name, double a_value)
{
    fmt::print("{} {:.4g}\n", a_name, a_value);
    // In a child standard output is a pipe, which is buffered in blocks; the flush hands over each
    // figure as soon as it is known.
    std::fflush(stdout);
}

// The processor ticks of each thread so far, by "id name".
std::map<std::string, long> ThreadTicks()
{
    std::map<std::string, long> ticks;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(task.path() / "stat");
        std::string line;
        std::getline(file, line);
        // The name stands in parentheses and may itself contain blanks or parentheses, so the last
        // one marks its end.
        const size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos || nameEnd + 2 > line.size())
            continue; // It ended meanwhile.
        std::istringstream rest(line.substr(nameEnd + 2));
        std::string field;
        long user = 0, system = 0;
        // The text after the name begins with field 3 of the stat line. Fields 14 and 15 are the
        // ticks spent in user and in system mode.
        for (int index = 3; index <= 15 && rest >> field; ++index) {
            if (index == 14)
                user = std::stol(field);
            if (index == 15)
                system = std::stol(field);
        }
        // Threads can share a name, so the id is part of the key.
        ticks[task.path().filename().string() + " " + line.substr(line.find('(') + 1, nameEnd - line.find('(') - 1)] =
            user + system;
    }
    return ticks;
}

// An application with nothing in it: the floor under the memory of a match.
void MeasureEmptyWindow()
{
    SystemClock clock;
    Application application(clock, WindowSettings{"cardbattle-bench"}, EDisplay::Window);
    for (int frame = 0; frame < 30; ++frame)
        application.Step();
    Print("empty_window_mb", ResidentMegabytes());
}

void StartFirstTime(LiveGame& a_game)
{
    a_game.PlayUntil([] { return LiveGame::FindShown("TermsOfUse") != nullptr; }, 60, "terms of use");
    a_game.Press("Agree");
    // The data folder keeps what this start leaves behind; WarmStart, on the same folder, does not
    // look for the terms again.
    a_game.PlayUntil(LiveGame::IsOnStoryMap, 60, "story map");
}

// From the end of the splash, when the root scene takes its place, to the story map.
double WarmStart(LiveGame& a_game)
{
    a_game.PlayUntil([] { return !LiveGame::FindShown("Splash"); }, 30, "end of the splash");
    // PlayUntil looks once a frame, so both ends of the interval are exact to about one frame.
    const double start = a_game.GetClock().RealSeconds();
    a_game.PlayUntil(LiveGame::IsOnStoryMap, 30, "story map");
    return a_game.GetClock().RealSeconds() - start;
}

// The processor time that showing each hidden panel adds to its frame, against an ordinary frame of the map.
double SlowestPanelMilliseconds(LiveGame& a_game)
{
    // Collected before any is shown, since showing panels changes which ones are hidden and may
    // change the tree.
    std::vector<UIPanel*> panels;
    const auto collect = [&](auto& a_self, Node& a_node) -> void {
        if (UIPanel* panel = a_node.Get<UIPanel>(); panel && !a_node.IsActive())
            panels.push_back(panel);
        for (const auto& child : a_node.Children())
            a_self(a_self, *child);
    };
    collect(collect, Stage::Current().Root());

    // Counts the processor time of this thread alone and calls Step directly, so neither the sleep
    // of PlayFrame nor the work of other threads gets in.
    const auto frameCost = [&](const std::function<void()>& a_before) {
        const double start = ThreadCpuSeconds();
        a_before();
        a_game.App().Step();
        return (ThreadCpuSeconds() - start) * 1000;
    };
    std::array<double, 31> ordinary{};
    for (double& cost : ordinary)
        cost = frameCost([] {});
    // The median, element 15 of 31 once partitioned, so a few unusual frames do not move the
    // floor.
    std::ranges::nth_element(ordinary, ordinary.begin() + ordinary.size() / 2);
    const double floor = ordinary[ordinary.size() / 2];

    UIManager& manager = *Core::Instance().uiManager;
    double slowest = 0;
    std::string slowestName;
    for (UIPanel* panel : panels) {
        // A frame may destroy the panel, hence the test of this reference before each further use,
        // and the name copied beforehand.
        const Ref<UIPanel> held(panel);
        const std::string name = panel->GetNode().Name();
        const double cost = frameCost([&] { manager.DisplayPanel(panel); }) - floor;
        if (held)
            manager.HidePanel(held.Get());
        // One frame with the panel hidden, so that the second showing is a real one.
        a_game.App().Step();
        // For the explanation alone: a second cost far below the first points to work done once,
        // such as loading.
        const double again = held ? frameCost([&] { manager.DisplayPanel(held.Get()); }) - floor : 0;
        Explain("{:8.2f} ms {}, then {:.2f} ms", cost, name, again);
        if (cost > slowest)
            std::tie(slowest, slowestName) = std::tie(cost, name);
        if (held)
            manager.HidePanel(held.Get());
        // Lets what the panel set off run out before the next one is measured.
        a_game.Play(0.25);
    }
    Explain("slowest of {} panels: {}", panels.size(), slowestName);
    return slowest;
}

void ExplainMemory(std::string_view a_where)
{
    const struct mallinfo2 heap = mallinfo2();
    Explain("{:.1f} MB {}, {:.1f} MB in the heap and {:.1f} MB mapped, {} textures of which {} glyph pages",
            ResidentMegabytes(), a_where, static_cast<double>(heap.uordblks) / 1e6,
            static_cast<double>(heap.hblkhd) / 1e6, Application::Current().UploadedTextureCount(),
            GlyphAtlas::Shared().PageCount());
}

// A match against a bot, with both hands played, then the way back to the map.
void PlayMatch(LiveGame& a_game, const harness::ServerProcess& a_server, double a_seconds,
               const std::function<void()>& a_whilePlaying)
{
    // The server starts the match, and the game follows. Autoplay waits until the server reports
    // the match in progress, and a_whilePlaying runs before the finish, so whatever it measures is
    // measured inside the match.
    a_server.Control("startMatch", ParseJson(R"({"match": "Duel_Flats"})"));
    a_game.PlayUntil([&] { return a_server.Control("game.state")["phase"].AsString() == "InProgress"; }, 60,
                     "match in progress");
    a_server.Control("game.autoplay", ParseJson(R"({"difficulty": 3})"));
    a_game.Play(a_seconds);
    ExplainMemory("in the match");
    a_whilePlaying();
    a_server.Control("game.finish", ParseJson(R"({"outcome": "defeat"})"));
    a_game.Press("Continue");
    a_game.PlayUntil(
        [] {
            // The condition also acts: in each frame it clicks Next if the reward panel shows it
            // and it can be used, however many rewards there are. Without a reward panel it just
            // waits for the map.
            if (Node* next = LiveGame::FindShown("RewardPanel") ? LiveGame::FindShown("Next") : nullptr) {
                if (Button* button = next->Get<Button>(); button && button->IsOperable())
                    button->Click();
            }
            return LiveGame::IsOnStoryMap();
        },
        60, "story map after the match");
}

// The server frozen, as a hung machine would leave it, in the menus, on screens that ask it for their data, and in a
// match: the game's frames must go on as before, since only its own threads wait on the network. Each is played first
// with the server up, and the longest frames of both are told apart.
double LongestFrameWithServerFrozen(LiveGame& a_game, harness::ServerProcess& a_server)
{
    std::array<double, 2> inMenus{}, inMatch{}; // with the server up, then frozen
    const auto visitTabs = [&] {
        // Throws away the longest frame of whatever came before, so the value returned belongs to
        // this visit.
        a_game.TakeLongestFrameMilliseconds();
        for (const char* tab : {"Tabs/Shop", "Tabs/Clan", "Tabs/Home"}) {
            a_game.Press(tab);
            a_game.Play(kFrozenSeconds / 3);
        }
        return a_game.TakeLongestFrameMilliseconds();
    };
    // The freeze should hit a game that is connected, so the first round waits for the notifier.
    a_game.PlayUntil([&] { return a_server.Control("books")["online"].AsBool(); }, 30, "notifier");
    inMenus[0] = visitTabs();
    a_server.Pause();
    inMenus[1] = visitTabs();
    a_server.Resume();
    // The game has to find its way back to the server before the match, or the freeze in the menus
    // would spill over into the next measure.
    a_game.PlayUntil([&] { return a_server.Control("books")["online"].AsBool(); }, 60, "notifier after the freeze");

    PlayMatch(a_game, a_server, kShortMatchSeconds, [&] {
        for (double& longest : inMatch) {
            a_game.TakeLongestFrameMilliseconds();
            // The first round runs with the server up and the second with it frozen.
            if (&longest == &inMatch[1])
                a_server.Pause();
            a_game.Play(kFrozenSeconds);
            longest = a_game.TakeLongestFrameMilliseconds();
        }
        // PlayMatch goes on to ask the server to finish the match, which a frozen process could
        // not answer.
        a_server.Resume();
    });
    Explain("longest frame in the menus {:.1f} ms with the server up, {:.1f} ms frozen; in a match {:.1f} ms, then "
            "{:.1f} ms",
            inMenus[0], inMenus[1], inMatch[0], inMatch[1]);
    // The values with the server up serve for comparison in the explanation and do not enter the
    // figure.
    return std::max(inMenus[1], inMatch[1]);
}

void MeasureSession()
{
    // Declared first and so destroyed last: the server outlives both games and the data folder.
    harness::ServerProcess server;
    server.Control("game.configure", ParseJson(R"({"lobby": false, "cinematic": false})"));
    const TemporaryFolder data;
    {
        // The inner scope closes this game before the next one opens the same folder.
        LiveGame first(server, data.Path());
        StartFirstTime(first);
    }

    LiveGame game(server, data.Path());
    Print("warm_start_s", WarmStart(game));
    Explain("{:.1f} MB on the map", ResidentMegabytes());
    game.Play(1);
    Print("panel_open_ms_max", SlowestPanelMilliseconds(game));
    Print("frame_ms_max_server_frozen", LongestFrameWithServerFrozen(game, server));

    game.PlayUntil([&] { return server.Control("books")["online"].AsBool(); }, 30, "notifier");
    // Long enough in each place for the pages of the other to be given back.
    PlayMatch(game, server, kSettleSeconds, [&] { Print("match_mb", ResidentMegabytes()); });
    game.Play(kSettleSeconds);
    ExplainMemory("on the map after the first match");
    // Taken after one whole match, so what the game loads once and keeps does not count as growth.
    // With a count of 20 the loop adds 19 more matches, and the same settling time before both
    // readings makes them comparable.
    const double afterFirst = ResidentMegabytes();
    for (int match = 1; match < kMatchCount; ++match)
        PlayMatch(game, server, kShortMatchSeconds, [] {});
    game.Play(kSettleSeconds);
    ExplainMemory("on the map after the last match");
    Print("memory_growth_mb_20_matches", ResidentMegabytes() - afterFirst);

    // Minimised, the loop only sleeps and takes the window's events; closing the window ends it.
    game.App().SetPaused(true);
    // Taken before the closer exists, so that thread is missing here and its ticks count from zero
    // below.
    const auto threadTicks = ThreadTicks();
    // Run does not return until the window is closed, so another thread has to ask for it; SDL
    // allows events to be pushed from any thread. Declared after the game, it is joined before the
    // game goes.
    std::jthread closer([] {
        std::this_thread::sleep_for(std::chrono::duration<double>(kMinimisedSeconds));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    const double cpuStart = ProcessCpuSeconds();
    const double wallStart = game.GetClock().RealSeconds();
    game.App().Run();
    for (const auto& [thread, ticks] : ThreadTicks()) {
        const auto before = threadTicks.find(thread);
        const long spent = ticks - (before == threadTicks.end() ? 0 : before->second);
        if (spent > 0)
            Explain("{} ticks minimised: {}", spent, thread);
    }
    // Relative to one core: 0.05 s of processor time in 5 s give 1, and several busy threads could
    // exceed 100.
    Print("minimised_cpu_percent",
          100 * (ProcessCpuSeconds() - cpuStart) / (game.GetClock().RealSeconds() - wallStart));
}

// Runs this program again to measure one thing, and reads its figures.
std::map<std::string, double> MeasureInChild(std::string_view a_what)
{
    // Names this process by its id, because popen runs the command through a shell, for which
    // /proc/self would be another process.
    const std::string command = fmt::format("/proc/{}/exe --measure {}", getpid(), a_what);
    std::map<std::string, double> figures;
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        throw std::runtime_error("cannot run " + command);
    std::array<char, 256> line{};
    while (std::fgets(line.data(), line.size(), child)) {
        std::istringstream words(line.data());
        std::string name;
        double value = 0;
        // A line that does not begin with a word and a number is passed over.
        if (words >> name >> value)
            figures[name] = value;
    }
    // Measure returns 1 after an exception, so a child that failed halfway yields an exception
    // here too, not the figures it had already printed.
    if (pclose(child) != 0)
        throw std::runtime_error(fmt::format("the measure of {} failed", a_what));
    return figures;
}

} // namespace

int Measure(std::string_view a_what)
{
    // Both have to be set before SDL and the sound start. The 0 leaves a video driver chosen by
    // the caller in place; the 1 replaces any sound driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 1);
    try {
        if (a_what == "empty-window")
            MeasureEmptyWindow();
        else if (a_what == "session")
            MeasureSession();
        else
            throw std::runtime_error(fmt::format("nothing to measure named {}", a_what));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "cardbattle-bench: {}\n", error.what());
        return 1;
    }
}

void PrintSessionFigures()
{
    // Separate children, so that the memory of the empty window holds nothing left over from a
    // session.
    const auto floor = MeasureInChild("empty-window");
    const auto session = MeasureInChild("session");
    for (const char* name : {"warm_start_s", "panel_open_ms_max"})
        Print(name, session.at(name));
    // What the match adds to a bare window: 180 MB in the match and 60 MB empty give 120. A figure
    // the child did not print makes at() throw.
    Print("memory_mb", session.at("match_mb") - floor.at("empty_window_mb"));
    for (const char* name : {"memory_growth_mb_20_matches", "minimised_cpu_percent", "frame_ms_max_server_frozen"})
        Print(name, session.at(name));
}

} // namespace cb::bench
