// The tutorial's triggers, overlay and highlighter, on small lessons made here and on the shipped ones.
#include "app/Managers.h"
#include "core/EventManager.h"
#include "core/content/AssetLoader.h"
#include "core/modes/AbstractMode.h"
#include "core/panels/UIManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/storage/Storage.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/story/StoryManager.h"
#include "story/tutorial/TutoListenerManager.h"
#include "story/tutorial/TutoUIPanel.h"
#include "tests/support/GameTest.h"

namespace cb {
namespace {

using EGenericType = TutoStep::EGenericType;

// A phase of one step of that kind; a highlight on a name that nobody registered waits there.
TutoGenericPhase::GenericPhase PhaseOf(EGenericType a_type, std::string a_target = "Nowhere")
{
    TutoGenericPhase::PhaseStep step;
    step.eGenericType = a_type;
    step.highligterData.rectTrsfrName = std::move(a_target);
    TutoGenericPhase::GenericPhase phase;
    phase.steps = {step};
    return phase;
}

// The listener picks a lesson when the story step named by a_step is unlocked and the stored
// "Progress" equals a_current; a_new is what gets stored once that lesson starts.
TutoListenerData::StepCondition ConditionOf(std::shared_ptr<TutoPhase> a_lesson, std::string a_step, int a_current,
                                            int a_new)
{
    TutoListenerData::StepCondition condition;
    condition.phase = std::move(a_lesson);
    condition.guid = std::move(a_step);
    condition.status = StoryStep::EStatus::unlocked;
    condition.progressPreference = {"Progress", a_current, a_new};
    return condition;
}

// The wait is in seconds of game time. With the default of 2, a test can look at the overlay
// between PlayPhase and the first phase; with 0, two frames are enough to reach it.
std::shared_ptr<TutoGenericPhase> LessonOf(std::vector<TutoGenericPhase::GenericPhase> a_phases, float a_wait = 2)
{
    auto lesson = std::make_shared<TutoGenericPhase>();
    lesson->SetName("Lesson");
    lesson->waitToStartTime = a_wait;
    lesson->phases = std::move(a_phases);
    return lesson;
}

// Each test starts with the whole game running offline, a three-step story and the overlay loaded
// but not yet displayed. Displaying it makes its listener look for a lesson, so a test that wants
// one found that way fills listenerData first.
class TutorialTest : public GameTest {
protected:
    void SetUp() override
    {
        StartOffline(AddManagers);
        // A region of a match, a reward and a match.
        RetrieveGamedataStory_ResponseJson story{.worlds = {{.guid = "World", .regions = {"Flats"}}}};
        story.regions.push_back(
            {.guid = "Flats",
             .steps = {{.guid = "Flats_0", .type = {.type = "match"}, .progression = 1},
                       {.guid = "Flats_1", .type = {.type = "reward"}, .from = {0}, .progression = 1},
                       {.guid = "Flats_2", .type = {.type = "match"}, .from = {1}, .progression = 2}}});
        core().storyManager->ProcessGameData(story);
        // The progression names the world and region by guid, so the game data has to be processed
        // before it. Only the first step is reported as unlocked, which means that a condition on
        // Flats_2 cannot match.
        core().storyManager->ProcessProgression(
            {{{.worldGuid = "World", .regions = {{"Flats", {{.status = "unlocked"}}}}, .storyProgression = 0}}});
        core().uiManager->LoadPanel("TutoUIPanel");
        overlay = core().uiManager->GetPanel<TutoUIPanel>("TutoUIPanel");
        ASSERT_TRUE(overlay);
        // Lessons of the tests' own; the shipped ones would start on this story too.
        overlay->listener->listenerData = std::make_shared<TutoListenerData>();
    }

    bool BlockerShown() const { return overlay->noRaycastImg->IsActive(); }

    Ref<TutoUIPanel> overlay;
};

TEST_F(TutorialTest, TheShippedLessonsNameOnlyRegisteredTargets)
{
    const auto scene = core().assetLoader->GetAssetFromBundle<NodeTemplate>("StartMode", "scenes");
    // Targets are registered by the panels that own them, so every panel the start scene asks for
    // is loaded before the names are checked.
    for (const std::string& panel : Require(scene->Root().Get<AbstractMode>()).panelsToLoad)
        core().uiManager->LoadPanel(panel);
    const auto lessons = core().assetLoader->GetAssetFromBundle<TutoListenerData>("TutoLessons", "dataassets");
    const std::vector<TutoStepRefs> refs = TutoListenerManager::RefsOf(Require(lessons.get()));
    // An empty list would pass the check below without testing anything, hence the lower bound.
    EXPECT_GE(refs.size(), 8u);
    core().uiManager->TestTutoRefs(refs);
    EXPECT_TRUE(core().uiManager->tutoIsOk);

    // And the check does fail on a name that no panel has.
    core().uiManager->TestTutoRefs({{.objectNames = {"NoSuchTarget"}}});
    EXPECT_FALSE(core().uiManager->tutoIsOk);
}

TEST_F(TutorialTest, TheFirstMatchingConditionPlaysAndStoresItsProgressAsItStarts)
{
    TutoListenerManager& listener = *overlay->listener;
    auto data = std::make_shared<TutoListenerData>();
    const auto first = LessonOf({PhaseOf(EGenericType::highligter)});
    const auto second = LessonOf({PhaseOf(EGenericType::highligter)});
    second->SetName("Second");
    // With nothing stored, Progress counts as 0. The first entry wants 1 and the second wants a
    // step that is still locked, so the third is the first match. The fourth would match as well,
    // but comes later.
    data->stepConditions = {ConditionOf(second, "Flats_0", 1, 2), ConditionOf(second, "Flats_2", 0, 1),
                            ConditionOf(first, "Flats_0", 0, 1), ConditionOf(second, "Flats_0", 0, 1)};
    listener.listenerData = data;
    ASSERT_FALSE(Prefs().HasKey("Progress"));

    core().uiManager->DisplayPanel(overlay);
    EXPECT_EQ(overlay->CurrentAsset(), first.get());
    // The fourth entry matches too, yet it is not kept waiting behind the chosen lesson. It has to
    // match again in a later search.
    EXPECT_EQ(listener.QueuedCount(), 0u);
    EXPECT_TRUE(overlay->phaseIsPlaying);
    // The number to store is handed to the lesson when it is chosen, but reaches the preferences
    // only after the 2 s wait. Until then a new search would still find the same condition true.
    EXPECT_EQ(first->progressPreferenceSettings.newState, 1);
    EXPECT_FALSE(Prefs().HasKey("Progress"));
    Pass(2.1);
    EXPECT_EQ(Prefs().GetInt("Progress"), 1);
    EXPECT_EQ(overlay->currentStep, 0);

    // Skipped, it is not offered again, and the one that waited for its number comes.
    overlay->Skip();
    // Progress is now 1, so both entries on Flats_0 that want 0 fail and the first one, from 1 to
    // 2, matches. Skipping starts this new search by itself.
    EXPECT_EQ(overlay->CurrentAsset(), second.get());
}

TEST_F(TutorialTest, ASecondCheckDuringTheDelayDoesNotStartTheLessonTwice)
{
    core().uiManager->DisplayPanel(overlay);
    // Two phases are needed here: with a single one, a second start would have no further phase in
    // which to show itself.
    const auto lesson = LessonOf({PhaseOf(EGenericType::highligter), PhaseOf(EGenericType::highligter)});
    overlay->PlayPhase(lesson);
    Pass(1);
    overlay->PlayPhase(lesson);
    Pass(1.5);
    // 2.5 s have gone by since the first call but only 1.5 s since the second, and the lesson has
    // not begun: the second call restarted the wait. A currentStep of -1 means that no phase has
    // been entered.
    EXPECT_EQ(overlay->currentStep, -1);
    Pass(1);
    // Now 2.5 s have passed since the second call, which is more than the wait of 2 s.
    EXPECT_EQ(overlay->currentStep, 0);
    Pass(3);
    // A start left over from the first call would have moved the lesson to phase 1 by now.
    EXPECT_EQ(overlay->currentStep, 0);
    EXPECT_TRUE(overlay->phaseIsPlaying);
}

TEST_F(TutorialTest, ALessonWithoutPhasesEndsAsItStartsAndFreesTheScreen)
{
    core().uiManager->DisplayPanel(overlay);
    auto data = std::make_shared<TutoListenerData>();
    overlay->listener->listenerData = data;
    for (const std::shared_ptr<TutoPhase>& lesson :
         {std::shared_ptr<TutoPhase>(std::make_shared<TutoPhase3>()), std::shared_ptr<TutoPhase>(LessonOf({}))}) {
        // The first round leaves Progress at 1, while the condition wants 0. Without this the
        // second lesson would never be chosen.
        Prefs().DeleteKey("Progress");
        data->stepConditions = {ConditionOf(lesson, "Flats_0", 0, 1)};
        // The overlay is already on screen, so the search that displaying it would start is called
        // directly.
        overlay->listener->InitSessionTutoPhase();
        EXPECT_EQ(overlay->CurrentAsset(), lesson.get());
        // It waits for its start as any lesson does.
        EXPECT_TRUE(overlay->phaseIsPlaying);
        EXPECT_TRUE(BlockerShown());
        EXPECT_FALSE(Prefs().HasKey("Progress"));
        Pass(3);
        EXPECT_FALSE(overlay->phaseIsPlaying);
        EXPECT_FALSE(BlockerShown());
        // It counts as played, so its condition no longer matches.
        EXPECT_EQ(Prefs().GetInt("Progress"), 1);
        EXPECT_FALSE(overlay->skipBtn->GetNode().IsActive());
    }
}

TEST_F(TutorialTest, TheOverlayLooksForALessonWhenItIsShown)
{
    // Nothing matches: the blocker that showing put up comes down again at once.
    core().uiManager->DisplayPanel(overlay);
    EXPECT_FALSE(BlockerShown());
    EXPECT_FALSE(overlay->phaseIsPlaying);
}

// Without the card's tile nothing is pointed at, but the blocker that a line of the same phase put up still comes down.
TEST_F(TutorialTest, AMissingCardTileFreesTheScreenAllTheSame)
{
    core().uiManager->DisplayPanel(overlay);
    auto lesson = std::make_shared<TutoPhase2>();
    // Without a wait, the two frames stepped below are enough to enter the first phase.
    lesson->waitToStartTime = 0;
    TutoPhase2::PhaseStep step;
    step.eGenericType = EGenericType::other;
    step.specificBehaviour.eSpecificBehaviour = TutoPhase2::ESpecificBehaviour::playCardAnimationInHandEdit;
    step.specificBehaviour.animationCardInHandEdit = {.cardFromName = "NoSuchCard", .indexCardSlot = 9};
    // A copy of the animation step, of which only the behaviour and the card's name are changed.
    // It looks for a tile in the hand editor instead of playing the card's flight.
    TutoPhase2::PhaseStep tile = step;
    tile.specificBehaviour.eSpecificBehaviour = TutoPhase2::ESpecificBehaviour::getCardInHandEdit;
    tile.specificBehaviour.getCardInHandEditData.cardInfos.name = "NoSuchCard";
    TutoPhase2::PhaseStep line;
    line.eGenericType = EGenericType::dialogue;
    line.dialogueData.steps = {{.locKeyText = "KEY_GENERIC_YES"}};
    lesson->phases.resize(2);
    // The line comes first and puts the blocker up; the tile step then finds no card. The blocker
    // must come down although there is nothing to highlight.
    lesson->phases[0].steps = {line, tile};
    lesson->phases[1].steps = {step};
    // The panel is loaded so that the search has a hand editor to look through, and fails on the
    // card's name alone.
    core().uiManager->LoadPanel("HandEditTabPanel");

    overlay->PlayPhase(lesson);
    Step(2);
    EXPECT_EQ(overlay->currentStep, 0);
    EXPECT_TRUE(overlay->DialogueIsDisplayed());
    EXPECT_FALSE(BlockerShown());
    overlay->NextStep();
    EXPECT_EQ(overlay->currentStep, 1);
    // With no tile to start from, the animation must not leave its moving card on screen.
    EXPECT_FALSE(overlay->genericCard->GetNode().IsActive());
    overlay->Skip();
    EXPECT_FALSE(overlay->phaseIsPlaying);
    EXPECT_FALSE(BlockerShown());
    // The missing card has to be handled quietly. The fixture's destructor would also fail on an
    // exception, but this ties the failure to this test's steps.
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(TutorialTest, APressWhileTheRevealClosesCountsForTheNextPhaseOnly)
{
    core().uiManager->LoadPanel("RewardPanel");
    core().uiManager->DisplayPanel("RewardPanel");
    core().uiManager->DisplayPanel(overlay);
    TutoGenericPhase::PhaseStep line;
    line.eGenericType = EGenericType::dialogue;
    line.dialogueData.steps = {{.locKeyText = "KEY_GENERIC_YES"}};
    // The highlight on an unregistered name keeps this phase open after its line has ended, so the
    // lesson cannot leave phase 1 unless a press moves it on.
    TutoGenericPhase::GenericPhase talk = PhaseOf(EGenericType::highligter);
    talk.steps.insert(talk.steps.begin(), line);
    // Phase 0 is the reveal, phase 1 the line with the waiting highlight, and phase 2 a highlight
    // that holds the lesson there so that its number can be read.
    overlay->PlayPhase(LessonOf({PhaseOf(EGenericType::claimReward), talk, PhaseOf(EGenericType::highligter)}, 0));
    Step(2);
    ASSERT_EQ(overlay->currentStep, 0);

    // Nothing is left to reveal: the reveal closes and the lesson goes on.
    overlay->HighligterNext();
    EXPECT_EQ(overlay->currentStep, 1);
    ASSERT_TRUE(overlay->DialogueIsDisplayed());
    // A second press cuts the line short, and the lesson goes on once it has gone.
    overlay->HighligterNext();
    // The press is remembered while the line fades, and takes effect only afterwards. Had the
    // first press been counted again here, the lesson would already be past phase 1.
    EXPECT_EQ(overlay->currentStep, 1);
    Pass(2);
    EXPECT_EQ(overlay->currentStep, 2);
    EXPECT_FALSE(core().uiManager->IsPanelDisplayed("RewardPanel"));
}

// Adds a screen with one target and two groups of buttons to the story and overlay of the base
// fixture. The listener has no conditions, so displaying the overlay starts no lesson and the
// highlighter is free for direct calls.
class HighlighterTest : public TutorialTest {
protected:
    void SetUp() override
    {
        TutorialTest::SetUp();
        // A name after a dollar sign refers to the node of that name in the tree. Off shares a
        // group with A but is disabled from the start, which shows whether giving a group back
        // wrongly enables it.
        Node& screen = Build(R"({"name": "Screen", "AnchoredRect": {}, "UIPanel": {}, "TutoRef": {
            "objects": [{"name": "Target", "rectTransform": "$Target"}],
            "buttons": [{"name": "First", "buttons": ["$A", "$Off"]}, {"name": "Second", "buttons": ["$B"]}]},
            "children": [
              {"name": "Target", "AnchoredRect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [100, 50]},
               "Button": {}},
              {"name": "A", "AnchoredRect": {}, "Button": {}},
              {"name": "Off", "AnchoredRect": {}, "Button": {"interactable": false}},
              {"name": "B", "AnchoredRect": {}, "Button": {}}]})");
        // The screen is built in place and not loaded by name, so it has to be registered by hand
        // before the manager can display it or find its target.
        core().uiManager->RegisterPanel(*screen.Get<UIPanel>());
        core().uiManager->DisplayPanel(screen.Get<UIPanel>());
        core().uiManager->DisplayPanel(overlay);
        highlighter = overlay->tutoObjects.highligter;
    }

    static bool Operable(const std::string& a_name)
    {
        return NodeAt("Screen/" + a_name).Get<Button>()->IsInteractable();
    }

    // Highlights Target with no delay. The target is dereferenced unchecked, so the screen must be
    // registered. a_hand matters beyond the looks: without a hand, the disabled groups are given
    // back at once.
    void Show(std::vector<std::string> a_groups, bool a_hand = true)
    {
        Highlighter::Settings settings;
        settings.hand.display = a_hand;
        settings.btnsToDeactivatedNames = std::move(a_groups);
        highlighter->Display(true, settings, *core().uiManager->GetTutoRefObject("Target"), 0);
    }

    Ref<Highlighter> highlighter;
};

TEST_F(HighlighterTest, GroupsDisabledByOneHighlightAreGivenBackBeforeTheNextDisablesOthers)
{
    // An unknown group name is passed over, and the known one beside it is still disabled.
    Show({"First", "NoSuchGroup"});
    EXPECT_FALSE(Operable("A"));
    EXPECT_TRUE(Operable("B"));

    // There is no Clear in between: the new highlight itself has to return A before it takes B.
    Show({"Second"});
    EXPECT_TRUE(Operable("A"));
    EXPECT_FALSE(Operable("B"));
    // What was disabled before the tutorial stays so.
    EXPECT_FALSE(Operable("Off"));

    highlighter->Clear();
    EXPECT_TRUE(Operable("B"));
    EXPECT_FALSE(Operable("Off"));

    // A highlight without hand gives its groups back at once.
    Show({"First"}, false);
    EXPECT_TRUE(Operable("A"));
}

TEST_F(HighlighterTest, TheFrameGrowsOverItsTargetAndOutlivesIt)
{
    Show({});
    Pass(1);
    const Rect target = AnchoredRect::Of(NodeAt("Screen/Target")).ScreenRect();
    const Rect frame = AnchoredRect::Of(highlighter->GetNode()).ScreenRect();
    EXPECT_NEAR(frame.Width(), target.Width(), 0.5);
    EXPECT_NEAR(frame.Center().x, target.Center().x, 0.5);
    EXPECT_TRUE(highlighter->IsContentActive());

    NodeAt("Screen/Target").Destroy();
    Step(3);
    // A Ref turns false when its object is destroyed, so this shows that the highlighter did not
    // go down with the node it framed.
    ASSERT_TRUE(highlighter);
    EXPECT_TRUE(highlighter->IsContentActive());
    highlighter->Clear();
    EXPECT_FALSE(highlighter->IsContentActive());
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(HighlighterTest, TheHandStandsAtItsOffsetWhileItBobsAndOnceItStops)
{
    Highlighter::Settings settings;
    settings.hand.offset = {40, 46};
    const TutoRef::Object& target = *core().uiManager->GetTutoRefObject("Target");
    AnchoredRect& hand = AnchoredRect::Of(highlighter->hand->GetNode());
    // Where the middle of the hand's picture stands from the frame's, in canvas units.
    const auto handFromFrame = [&] {
        const AnchoredRect& frame = AnchoredRect::Of(highlighter->GetNode());
        // The rectangle on screen is in pixels and Size is in canvas units. A frame of 100 units
        // drawn 200 pixels wide gives 2, so a hand 80 pixels to the right of it is 40 units away.
        const float pixelsPerUnit = frame.ScreenRect().Width() / frame.Size().x;
        return (hand.ScreenRect().Center() - frame.ScreenRect().Center()) / pixelsPerUnit;
    };
    highlighter->Display(true, settings, target, 0);
    Pass(1);
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        // The bob may move the picture but not the node's Position, which stays at the configured
        // offset in each of the 50 frames. If the animation wrote to Position, stopping it midway
        // would leave the hand displaced.
        ASSERT_FLOAT_EQ(hand.Position().x, settings.hand.offset.x) << "frame " << frame;
        ASSERT_FLOAT_EQ(hand.Position().y, settings.hand.offset.y) << "frame " << frame;
    }
    // Position has just been shown to stand still, so a picture more than one unit away from the
    // offset proves that the bob is really running at this moment.
    EXPECT_GT(glm::distance(handFromFrame(), settings.hand.offset), 1.0f) << "the hand no longer bobs";

    // Stopped halfway through a bob, it comes to rest on its place.
    settings.hand.playAnimation = false;
    highlighter->Display(true, settings, target, 0);
    Pass(1);
    EXPECT_NEAR(handFromFrame().x, settings.hand.offset.x, 0.5f);
    EXPECT_NEAR(handFromFrame().y, settings.hand.offset.y, 0.5f);
}

TEST_F(HighlighterTest, ShadesDimTheWholeScreenButTheFrame)
{
    Show({});
    Pass(1);
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const Rect frame = AnchoredRect::Of(highlighter->GetNode()).ScreenRect();
    // How many shown shades lie over a point, and how dark the darkest of them is.
    const auto shadesAt = [&](Vec2 a_point) {
        int count = 0;
        float alpha = 0;
        for (const Ref<Button>& shade : highlighter->raycastBtns) {
            Node& node = shade->GetNode();
            if (node.IsActiveInTree() && AnchoredRect::Of(node).ScreenRect().Contains(a_point)) {
                ++count;
                alpha = std::max(alpha, node.Get<Image>()->color.a);
            }
        }
        return std::pair(count, alpha);
    };
    // Three corners one pixel inside the screen, the top and bottom edges in line with the frame,
    // and two pixels to its left and right, where a seam between shades would show.
    for (const Vec2 point : {screen.min + 1.0f, screen.max - 1.0f, Vec2(screen.min.x + 1, screen.max.y - 1),
                             Vec2(frame.Center().x, screen.min.y + 1), Vec2(frame.Center().x, screen.max.y - 1),
                             Vec2(frame.min.x - 2, frame.Center().y), Vec2(frame.max.x + 2, frame.Center().y)}) {
        const auto [count, alpha] = shadesAt(point);
        EXPECT_EQ(count, 1) << point.x << ' ' << point.y;
        EXPECT_GT(alpha, 0.5f) << point.x << ' ' << point.y;
    }
    EXPECT_EQ(shadesAt(frame.Center()).first, 0);
}

TEST_F(HighlighterTest, AWaitDuringWhichTheLessonEndsClearsTheHighlight)
{
    overlay->PlayPhase(LessonOf({PhaseOf(EGenericType::highligter)}, 0));
    Step(2);
    const TutoRef::Object& target = *core().uiManager->GetTutoRefObject("Target");
    // The last argument delays the highlight by 2 s, and the blocker is up for that time.
    highlighter->Display(true, {}, target, 2);
    EXPECT_TRUE(BlockerShown());
    overlay->Skip();
    // Half a second longer than the delay, so that the postponed highlight has had its turn. It
    // must notice that the lesson has ended and clear itself.
    Pass(2.5);
    EXPECT_FALSE(highlighter->IsContentActive());
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(highlighter->clickItemBtn->IsInteractable()) << "the next lesson's target could not be pressed";

    // A lesson that ends by itself during the wait frees the screen at once.
    overlay->PlayPhase(LessonOf({PhaseOf(EGenericType::highligter)}, 0));
    Step(2);
    highlighter->Display(true, {}, target, 2);
    overlay->NextStep();
    // The blocker is put back by hand after the only phase has ended. Its coming down within two
    // frames, far less than the 2 s delay, shows that the waiting highlight watches the lesson and
    // does not sit out its time.
    overlay->SetActiveNoRaycastImg(true);
    Step(2);
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(highlighter->clickItemBtn->IsInteractable());
}

TEST_F(HighlighterTest, APressOnTheTargetPlaysItsLookAndThenMovesTheLessonOn)
{
    overlay->PlayPhase(LessonOf({PhaseOf(EGenericType::highligter, "Target"), PhaseOf(EGenericType::highligter)}, 0));
    Step(2);
    ASSERT_EQ(overlay->currentStep, 0);
    Pass(0.5);
    highlighter->ClickItem();
    // The second press falls while the first one's look is playing and must not count, or the
    // lesson would run past phase 1.
    highlighter->ClickItem();
    Step();
    // One frame after the press the phase is still the old one; the 0.2 s below, 12 frames, let
    // the pressed look finish.
    EXPECT_EQ(overlay->currentStep, 0);
    Pass(0.2);
    EXPECT_EQ(overlay->currentStep, 1);

    // Going back from the first phase plays it again.
    overlay->BackStep();
    overlay->BackStep();
    // The first call goes from phase 1 to 0, and the second stays at 0, since there is nothing
    // before it.
    EXPECT_EQ(overlay->currentStep, 0);
    EXPECT_EQ(highlighter->Target(), &AnchoredRect::Of(NodeAt("Screen/Target")));
}

TEST(TutoListener, ButtonsShowFromTheirStep)
{
    StoryRegion region;
    StoryStep match(region), reward(region), earlier(region);
    match.staticData = {.guid = "M4", .progression = 4};
    reward.staticData = {.guid = "R4", .progression = 4};
    reward.type = StoryStep::EType::reward;
    earlier.staticData = {.guid = "M3", .progression = 3};
    // A button shows when its progression lies below the current step's. At equal progression the
    // match counts as coming before the reward: with M4 current R4 is hidden, while with R4
    // current M4 is shown.
    const struct {
        const StoryStep& current;
        const StoryStep& button;
        bool shown;
    } cases[] = {{match, match, true},  {match, reward, false}, {match, earlier, true},
                 {reward, match, true}, {reward, reward, true}, {earlier, match, false}};
    for (const auto& [current, button, shown] : cases)
        EXPECT_EQ(TutoListenerManager::GetBtnsIsActive(current, button), shown)
            << current.staticData.guid << " / " << button.staticData.guid;
}

} // namespace
} // namespace cb
