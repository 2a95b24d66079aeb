#include "core/Root.h"
#include "core/modes/ModeManager.h"
#include "core/panels/UIManager.h"
#include "core/startup/LoadingPanel.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Json.h"
#include "engine/scene/Type.h"
#include "tests/support/GameTest.h"
#include "tests/support/MemoryBundle.h"

#include <gmock/gmock.h>

namespace cb {

using testing::ElementsAre;

std::string g_calls;

struct TracedPanel : UIPanel {
    void OnLoad() override { Trace("load"), UIPanel::OnLoad(); }
    void OnUnload() override { Trace("unload"); }
    void OnDisplay() override { Trace("show"), UIPanel::OnDisplay(); }
    void OnHide() override { Trace("hide"), UIPanel::OnHide(); }
    void Trace(const char* a_hook) { g_calls += GetNode().Name() + "." + a_hook + " "; }
};

struct FirstState : AbstractState {
    void OnModeEnter() override { g_calls += StateName() + ".modeEnter "; }
    void Manage() override { ++frames; }
    int frames = 0;
};
struct SecondState : FirstState {};
struct TownMode : AbstractMode {};

namespace {

std::string TakeCalls()
{
    return std::exchange(g_calls, {});
}

struct ModeTest : GameTest {
    void SetUp() override
    {
        StartOffline();
        Assets().Types().Add<TracedPanel, FirstState, SecondState, TownMode>();
        OpenMemoryBundle("scenes", {
                                       {"A", R"({"name": "A", "TracedPanel": {}})"},
                                       {"B", R"({"name": "B", "TracedPanel": {}})"},
                                       {"C", R"({"name": "C", "TracedPanel": {}})"},
                                       {"Always", R"({"name": "Always", "TracedPanel": {"isPermanent": true}})"},
                                       {"Empty", R"({"name": "Empty"})"},
                                       {"Town", R"({"name": "Town",
                "TownMode": {"panelsToLoad": ["A", "B", "C", "Missing"], "statesRef": ["$1", "$2"], "startState": "$1"},
                "children": [{"name": "1", "FirstState": {"panelsToDisplayAtStart": ["A", "B"]}},
                             {"name": "2", "SecondState": {"panelsToDisplayAtStart": ["B", "C"]}}]})"},
                                       {"Desert", R"({"name": "Desert", "FirstState": {},
                "TownMode": {"panelsToLoad": ["B"], "statesRef": ["$."], "startState": "$."}})"},
                                   });
        core().config.startMode = "Town";
    }

    static ModeManager& modes() { return *core().modeManager; }

    std::string ChangeTo(const char* a_mode, const char* a_state = "")
    {
        g_calls.clear();
        modes().ChangeMode(a_mode, a_state);
        EXPECT_TRUE(StepUntil([] { return !modes().IsChanging(); }));
        return TakeCalls();
    }
};

TEST_F(ModeTest, AChangeKeepsThePanelsThatBothSidesUse)
{
    EXPECT_EQ(ChangeTo("Town"), "A.load B.load C.load A.show B.show FirstState.modeEnter ");
    EXPECT_FALSE(core().root->camera_Time->IsActive());

    modes().CurrentMode()->ChangeState("NoSuchState");
    modes().CurrentMode()->ChangeState("SecondState");
    EXPECT_EQ(TakeCalls(), "A.hide C.show ");

    core().uiManager->LoadPanel("Always");
    core().uiManager->DisplayPanel("A");
    EXPECT_EQ(TakeCalls(), "Always.show Always.load A.show ");
    EXPECT_EQ(ChangeTo("Desert"), "B.hide C.hide A.hide A.unload C.unload FirstState.modeEnter ");
    EXPECT_TRUE(core().uiManager->IsPanelDisplayed("Always"));
    EXPECT_EQ(core().uiManager->GetPanel("A"), nullptr);
    EXPECT_THROW(core().uiManager->GetPanel<AbstractMode>("B"), std::bad_cast);
}

TEST_F(ModeTest, ARefusedChangeStillChoosesTheState)
{
    int storyRequests = 0;
    modes().OnStoryStateRequested.Connect(*this, [&] { ++storyRequests; });
    EXPECT_TRUE(modes().ChangeMode("Town"));
    EXPECT_FALSE(modes().ChangeMode("Desert", "StoryState"));
    EXPECT_FALSE(modes().ChangeMode("Desert", "SecondState"));

    std::set<float> progress;
    ASSERT_TRUE(
        StepUntil([&] { return progress.insert(core().loadingPanel->sceneLoadingProgress), !modes().IsChanging(); }));
    EXPECT_EQ(storyRequests, 1);
    EXPECT_EQ(modes().CurrentState()->StateName(), "SecondState");
    EXPECT_EQ(dynamic_cast<FirstState&>(*modes().CurrentState()).frames, 0);
    EXPECT_THAT(progress, testing::IsSupersetOf({0.0f, 0.75f, 0.875f, 1.0f}));

    ChangeTo("Town", "NoSuchState");
    EXPECT_EQ(modes().CurrentState()->StateName(), "FirstState");
}

TEST_F(ModeTest, ASceneWithoutAModeIsReportedAndLeadsBackToTheStartMode)
{
    for (const char* scene : {"Empty", "NoSuchScene"}) {
        ChangeTo(scene);
        EXPECT_EQ(Require(modes().CurrentMode()).GetNode().Name(), "Town");
        EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr(scene)));
    }
}

TEST_F(ModeTest, TheTutorialsNamesOutliveTheirPanels)
{
    const char* panel = R"({"name": "Shop", "AnchoredRect": {}, "Button": {}, "UIPanel": {}, "TutoRef": {
        "objects": [{"name": "Offer", "rectTransform": "$."}], "buttons": [{"name": "Tabs", "buttons": ["$."]}]}})";
    UIManager& ui = *core().uiManager;
    const std::vector<TutoStepRefs> steps{{.objectNames = {"Offer"}, .buttonNames = {"Tabs"}}};

    Build(panel).Destroy();
    Step();
    const TutoRef::Object* offer = ui.GetTutoRefObject("Offer");
    EXPECT_EQ(offer->uiPanelName, "Shop");
    ui.TestTutoRefs(steps);
    EXPECT_FALSE(ui.tutoIsOk);

    Build(panel);
    EXPECT_TRUE(offer->rectTransform);
    ui.TestTutoRefs(steps);
    EXPECT_TRUE(ui.tutoIsOk);
    ui.TestTutoRefs({{.buttonNames = {"Other"}}});
    EXPECT_FALSE(ui.tutoIsOk);
}

} // namespace

} // namespace cb
