/*
 * Runs the real game without a window and advances it frame by frame on a manual clock, so that
 * game time passes only when a test asks for it. A start first ends the previous run, then
 * launches the game and, for an offline start, fills the manager table before the entry sequence
 * is stepped to its end. A log sink collects exceptions throughout, and the destructor ends the
 * game before it checks that none are left.
 */
#include "tests/support/GameTest.h"

#include "core/CoreTypes.h"
#include "core/startup/LoadingPanel.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Json.h"
#include "engine/input/Input.h"
#include "engine/scene/TemplateReader.h"
#include "engine/ui/Text.h"
#include "tools/harness/OfflineStart.h"

#include <gmock/gmock.h>

namespace cb {

GameTest::GameTest()
    : m_sink([this](const LogEntry& a_entry) {
          // Entries can be logged from other threads, and TakeExceptions empties the same list
          // under this lock.
          const std::scoped_lock lock(m_lock);
          if (a_entry.level == ELogLevel::Exception)
              m_exceptions.push_back(std::string(a_entry.tag) + ": " + std::string(a_entry.message));
      })
{
    setenv("LANG", "en_US.UTF-8", 1);
    config.startMode.clear();
    // Nothing listens there.
    config.prod = config.preprod = {"http://127.0.0.1:1", "http://127.0.0.1:1"};
}

GameTest::~GameTest()
{
    Quit();
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

void GameTest::Launch()
{
    Quit();
    Input::Reset();
    m_game.emplace(clock, config, StorageFolders::Under(dataFolder.Path()), WindowSettings{}, EDisplay::Headless);
}

void GameTest::StartOffline(const std::function<void(ManagerTable&)>& a_addManagers)
{
    Launch();
    ManagerTable& managers = core().Managers();
    // Every source is emptied first, so the run has just the managers added below.
    for (int manager = 0; manager < static_cast<int>(EManager::Count); ++manager)
        managers.SetSource(static_cast<EManager>(manager), {});
    AddCoreManagers(managers);
    if (a_addManagers)
        a_addManagers(managers);

    harness::BeginOfflineStart();
    if (!StepUntil(harness::HasStarted))
        throw std::runtime_error("the entry sequence did not end");
    if (config.startMode.empty())
        core().loadingPanel->Hide();
}

void GameTest::Step(int a_frames)
{
    for (int frame = 0; frame < a_frames; ++frame) {
        // The clock moves before the frame runs, so the frame already sees its new time.
        clock.Advance(kFrameSeconds);
        m_game.value().App().Step();
    }
}

void GameTest::Pass(double a_seconds)
{
    // Rounds to whole frames: 2.1 s become 126.
    Step(static_cast<int>(std::lround(a_seconds / kFrameSeconds)));
}

bool GameTest::StepUntil(const std::function<bool()>& a_condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!a_condition() && std::chrono::steady_clock::now() < deadline) {
        Step();
        // The deadline is in real time, while each turn advances the game by a sixtieth of a
        // second.
        std::this_thread::sleep_for(500us);
    }
    return a_condition();
}

Node& GameTest::Build(std::string_view a_json)
{
    return ReadTemplate(ParseJson(a_json), Assets().Types(), Assets())->Instantiate(core().root->panelsTrsf);
}

Node& GameTest::NodeAt(std::string_view a_path)
{
    if (Node* node = Stage::Current().Root().Find(a_path))
        return *node;
    throw std::out_of_range("no node " + std::string(a_path));
}

std::string GameTest::TextAt(std::string_view a_path)
{
    return PlainText(Require(NodeAt(a_path).GetInChildren<Text>()).GetText());
}

void GameTest::Tap(std::string_view a_path)
{
    Step();
    const Vec2 middle = AnchoredRect::Of(NodeAt(a_path)).ScreenRect().Center();
    Input::PostTouchDown(Input::kMouseId, middle);
    Input::PostTouchUp(Input::kMouseId, middle);
    Step(3);
}

std::vector<std::string> GameTest::TakeExceptions()
{
    const std::scoped_lock lock(m_lock);
    return std::exchange(m_exceptions, {});
}

} // namespace cb
