/*
 * Checks how the player's progress is computed from static game data and stored values: story
 * steps, ticket timelines, the reward calendar, league divisions and rewarded ads. The story tests
 * load a small world of two regions, feed it a progression and then read or change the status of
 * single steps. The timeline tests need no core and build their timelines directly. The others run
 * on the shared fixture, whose clock and preferences let a test move the calendar and look at what
 * was saved.
 */
#include "playerdata/ads/Ad.h"
#include "playerdata/calendar/RewardCalendar.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/story/StoryManager.h"
#include "playerdata/timeline/Timeline.h"
#include "tests/playerdata/PlayerDataTest.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

using EStatus = StoryStep::EStatus;

// The story member is bound from core once the base constructor has created the managers, so it
// can't be moved into the base's own initialisation.
struct Story : PlayerDataTest {
    // Two regions: a boss, a step that needs 3 stars and the exit; then a single step.
    void LoadGamedata()
    {
        // The numbers in "from" and "exitStepId" are positions in the region's step list: the exit
        // of region a is 2, which is a2, and a1 comes from 0, which is a0.
        story.ProcessGameData(FromJson<RetrieveGamedataStory_ResponseJson>(R"({
            "worlds": [{"guid": "w", "regions": ["a", "b"]}],
            "regions": [
                {"guid": "a", "exitStepId": 2, "steps": [
                    {"guid": "a0", "progression": 1, "type": {"type": "matchBoss", "value": "Boss"}},
                    {"guid": "a1", "progression": 2, "from": [0], "conditions": [{"type": "starsRequired", "value": "3"}]},
                    {"guid": "a2", "progression": 3, "from": [-1, 0]}]},
                {"guid": "b", "exitStepId": -1, "steps": [{"guid": "b0", "progression": 4}]}]})"));
    }

    void Progress(int a_reached, std::vector<StepData> a_steps)
    {
        // Each progression also names a region "gone" that the gamedata doesn't have, so every
        // test that calls this also covers an unknown region.
        story.ProcessProgression({{{"w", {{"a", std::move(a_steps)}, {"gone", {{}}}}, a_reached}}});
    }
    // The first letter of a step's guid is its region: "a1" is looked up in region "a".
    StoryStep& Step(const std::string& a_guid) { return Require(story.GetStep(a_guid.substr(0, 1), a_guid)); }

    StoryManager& story = *core.storyManager;
};

TEST_F(Story, AProgressionWaitsForTheGamedata)
{
    // The progression arrives before the gamedata and has to be kept until LoadGamedata. The stars
    // add up to 2 + 1 = 3; the 9 of the entry at index -1 must not be counted.
    Progress(1, {{"complete", 2, 0}, {"Played", 1, 1}, {"played", 9, -1}});
    EXPECT_FALSE(story.progressionHasTreated);
    LoadGamedata();
    EXPECT_EQ(story.totalStars, 3u);
    EXPECT_EQ(story.GetWorldProgressionId(0), 2);
    EXPECT_EQ(Step("a1").Status(), EStatus::locked);
    // The next step is locked, so the one that stands before it is current.
    EXPECT_EQ(story.GetCurrentStep(), &Step("a0"));
}

TEST_F(Story, UnlockingSpreadsToStepsWhoseConditionsPassAndToTheNextRegion)
{
    LoadGamedata();
    // a0 gets 2 stars, one short of the 3 that a1 requires, so playing a0 opens a2 but not a1.
    // Region b opens only when a2, the exit of region a, is complete.
    Progress(0, {{"unlocked", 2, 0}});
    Step("a0").SetStatus(EStatus::played);
    EXPECT_EQ(Step("a1").Status(), EStatus::locked);
    EXPECT_EQ(Step("a2").Status(), EStatus::unlocked);
    EXPECT_EQ(Step("b0").ComputeStatus(), EStatus::locked);
    Step("a2").SetStatus(EStatus::complete);
    EXPECT_EQ(Step("b0").Status(), EStatus::unlocked);

    // a0 is a boss step for the match "Boss". With a required tier of 2 and the 2 stars loaded
    // above, its status computes as complete.
    core.tempStorage->SetMatches({{.name = "Boss", .requiredTier = 2}});
    EXPECT_EQ(Step("a0").ComputeStatus(), EStatus::complete);
}

TEST_F(Story, TheWalkBackEndsOnACycle)
{
    LoadGamedata();
    // a1 already comes from a0, so this closes a loop between the two. A walk back that didn't
    // notice it would never return.
    Step("a0").staticData.from = {1};
    Progress(1, {});
    EXPECT_NE(story.GetCurrentStep("a"), nullptr);
}

TEST_F(Story, TheLastStepPlayedIsRemembered)
{
    LoadGamedata();
    story.SetStepInPreferences(Step("a2"));
    EXPECT_EQ(Prefs().GetString("LastStepPlayed"), "a/a2");
    EXPECT_EQ(story.GetLastStepPlayedInPreferences(), &Step("a2"));
    // The stored form is region/step. A missing separator, an empty half or a step that doesn't
    // exist gives null instead of a step.
    for (const char* stored : {"", "a", "a/", "/a2", "a/gone"}) {
        Prefs().SetString("LastStepPlayed", stored);
        EXPECT_EQ(story.GetLastStepPlayedInPreferences(), nullptr) << stored;
    }
}

Timeline TimelineOf(std::initializer_list<int32_t> a_thresholds)
{
    Timeline timeline("season");
    for (const int32_t tickets : a_thresholds)
        timeline.AddStage({tickets});
    // Stages may be added in any order; the lookups in these tests are made after this refresh.
    timeline.RefreshTimeline();
    return timeline;
}

TEST(Timeline, SortsItsStagesAndFindsThoseAroundACount)
{
    Timeline timeline = TimelineOf({50, 10, 30});
    EXPECT_EQ(timeline.GetTimelineStage(2)->tickets, 50);
    EXPECT_EQ(timeline.GetTimelineStage(-1), nullptr);
    EXPECT_EQ(timeline.GetStagesBetweenValues(10, 30).at(0).ID, 1);
    // A side with no stage is reported as 0: 5 lies before the first stage and gives (0, 10),
    // while 50 is the last stage and gives (50, 0).
    EXPECT_EQ(timeline.GetNearSteps(5), std::pair(0, 10));
    EXPECT_EQ(timeline.GetNearSteps(50), std::pair(50, 0));
    // A threshold that is met exactly counts as passed: 30 tickets point to index 2, the stage at
    // 50, and 50 tickets leave no next stage.
    timeline.SetTickets(30);
    EXPECT_EQ(timeline.GetNextStageIndex(), 2);
    timeline.SetTickets(50);
    EXPECT_EQ(timeline.GetNextStageIndex(), -1);

    EXPECT_EQ(TimelineOf({10, 20, 22}).minStageDelta, 2);
    // Equal thresholds give no usable gap, so the result stays at the largest int32 value, while a
    // single stage gives 1.
    EXPECT_EQ(TimelineOf({10, 10}).minStageDelta, 2147483647);
    EXPECT_EQ(TimelineOf({10}).minStageDelta, 1);
}

using Progress = PlayerDataTest;

TEST_F(Progress, TheCalendarPricesMissedDaysAndStopsAtItsEnd)
{
    RewardCalendar calendar(
        {.rewards = {{}, {}}, .lateClaimCosts = {{1, {{"mojo", 50}}}, {2, {{"mojo", 100}}}, {4, {{"mojo", 200}}}}});
    // The price is that of the highest entry not above the number bought: 3 falls to entry 2 and
    // costs 100, and 9 falls to entry 4 and costs 200. With 0, below the first entry, the first
    // price applies.
    for (const auto& [bought, price] : {std::pair{0, 50}, {3, 100}, {9, 200}}) {
        calendar.UpdateData(0, 0, bought);
        EXPECT_EQ(calendar.GetLateClaimCost()[0].value, price);
        calendar.EndOfDay();
    }
    // Three days ended on a calendar of two rewards, so the step stops at 2.
    EXPECT_EQ(calendar.calendarStep, 2);
    EXPECT_TRUE(RewardCalendar({}).GetLateClaimCost().empty());
}

TEST_F(Progress, PointsGiveADivisionAndAddUpByLeagueType)
{
    GameUtility::AddLeague(
        {.guid = "duel", .type = "versus", .levels = {{.threshold = 0}, {.threshold = 100}, {.threshold = 300}}});
    Self().totalStarCount = 4;
    Self().SetLeagueData({{"duel", 150}, {"unlisted", 5}});
    const auto duel = Self().GetLeagueData("duel");
    // Reads through the shared pointer at each call, so it shows the effect of the UpdatePoints
    // calls below.
    const auto standing = [&] { return std::tuple(duel->currentDivision, duel->lastStepPoints, duel->nextStepPoints); };
    // Divisions count from 1: 150 points lie between 100 and 300, which is division 2.
    EXPECT_EQ(standing(), std::tuple(2, 100, 300));
    EXPECT_EQ(GameUtility::GetLeagueDivisonIndex("duel", 150), 2);
    // The league that isn't in the list counts as pve with its 5 points. The total is 150 + 5 and
    // the 4 stars, 159.
    EXPECT_EQ(Self().GetRankByLeagueType(LeagueData::EType::pve), 5u);
    EXPECT_EQ(Self().GetTotalLeaguesPoint(), 159u);

    // UpdatePoints adds to the points: 150 + 150 reaches 300, the top division, which has no next
    // step and keeps 100 as its last one. A loss larger than the points stops at 0.
    duel->UpdatePoints(150);
    EXPECT_EQ(standing(), std::tuple(3, 100, 0));
    duel->UpdatePoints(-500);
    EXPECT_EQ(standing(), std::tuple(1, 0, 100));
    EXPECT_EQ(duel->points, 0);
}

TEST_F(Progress, AnAdsPeriodOutlivesTheRun)
{
    Ad ad = FromJson<Ad>(R"({"name": "coins"})");
    ad.Cache();
    EXPECT_EQ(ad.AdsLeftCount(), 4);
    // A negative resetAt means that no period is running yet.
    EXPECT_LT(ad.resetAt, 0);
    ad.StartPeriod();
    ad.SetAdsLeftCount(3);
    EXPECT_EQ(Prefs().GetString("Ads_ResetAt_coins"), "638356256000000000");

    // Only the calendar moves, by 800 seconds. The second Cache reads the saved count and period
    // back instead of starting afresh with 4 ads.
    clock.SetCalendarMilliseconds(clock.CalendarMilliseconds() + 800'000);
    ad.Cache();
    EXPECT_EQ(ad.AdsLeftCount(), 3);
    EXPECT_EQ(ad.resetAt, 28000);
}

} // namespace

} // namespace cb
