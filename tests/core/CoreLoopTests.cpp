#include "core/ManagerOrder.h"
#include "core/startup/LoadingPanel.h"
#include "engine/base/EnumNames.h"
#include "engine/storage/Files.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace cb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Recorder : Manager {
    Recorder(EManager a_manager, std::string& a_calls) : name(EnumName(a_manager)), calls(a_calls) {}

    void Init() override { Record("Init"); }
    void Enter() override { Record("Enter"); }
    void ApplicationPause(bool) override { calls += name + " "; }
    void Exit() override { calls += name + " "; }
    void Manage() override
    {
        calls += name + " ";
        if (std::exchange(throwsOnce, false))
            throw std::runtime_error("jammed");
    }

    void Record(const char* a_hook) { startedBy = a_hook, startedAt = Time::Frame(); }

    std::string name;
    std::string& calls;
    std::string startedBy;
    uint64_t startedAt = 0;
    bool throwsOnce = false;
};

struct CoreLoopTest : GameTest {
    void SetUp() override
    {
        using enum EManager;
        StartOffline([this](ManagerTable& a_managers) {
            for (const EManager manager : {Account, Debug, Player, Server, Cinematic, Group, Api, NetDirector,
                                           WebSocket, Notifications, Encryption}) {
                Recorder& recorder = recorders.try_emplace(manager, manager, calls).first->second;
                a_managers.SetSource(manager, [&recorder](Core&) { return &recorder; });
            }
            // The core keeps its real mode manager, and drives this one in its place.
            a_managers.Create(Mode, core());
            Recorder& mode = recorders.try_emplace(Mode, Mode, calls).first->second;
            a_managers.SetSource(Mode, [&mode](Core&) { return &mode; });
            core().ApplicationPause(true);
        });
    }

    void TearDown() override { Quit(); }
    std::string TakeCalls() { return std::exchange(calls, {}); }

    std::string calls;
    std::map<EManager, Recorder> recorders;
};

TEST_F(CoreLoopTest, TheEntrySequenceTakesOneStepAFrameAndIgnoresAPause)
{
    static_assert(ManagerOrder::kCreationCount + ManagerOrder::kStart.size() == 53);
    const uint64_t first = recorders.at(EManager::Account).startedAt;
    EXPECT_EQ(recorders.at(EManager::Server).startedAt - first, 45 - 36);
    EXPECT_EQ(recorders.at(EManager::Server).startedBy, "Enter");
    EXPECT_EQ(recorders.at(EManager::Notifications).startedAt - first, 53 - 36);
    EXPECT_EQ(core().loadingPanel->coreLoadingProgress, 1);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(CoreLoopTest, AManagerThatThrowsCostsTheRestOfThatFrameOnly)
{
    recorders.at(EManager::Player).throwsOnce = true;
    Step();
    EXPECT_EQ(TakeCalls(), "Debug Player ");
    Step();
    EXPECT_EQ(TakeCalls(), "Debug Player Mode Server Cinematic ");
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Core.Instance.Manage")));
    EXPECT_THAT(ReadFile(Storage::Current().crashLog.File()), HasSubstr("jammed"));
}

TEST_F(CoreLoopTest, PauseResumeAndQuitEachHaveTheirOrder)
{
    core().OnApplicationPauseAction.Connect(*this, [this] { calls += "event "; });
    Application::Current().SetPaused(true);
    core().Manage();
    EXPECT_EQ(TakeCalls(), "event Group Api NetDirector Mode Server WebSocket Notifications ");
    Application::Current().SetPaused(false);
    EXPECT_EQ(TakeCalls(), "Group Api NetDirector Server Mode event Notifications ");

    core().Exit();
    core().ApplicationPause(false);
    Quit();
    EXPECT_EQ(TakeCalls(), "WebSocket Server Cinematic Debug Player Mode Encryption ");
}

} // namespace

} // namespace cb
