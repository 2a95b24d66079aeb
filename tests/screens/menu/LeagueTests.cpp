/*
 * Covers the league ladder, its rewards, the summary on the battle panel and the floating ladder
 * window. Leagues are built from bare thresholds and registered with GameUtility or handed to the
 * window, and the player's points are set on the profile. The views are then checked for fill,
 * badge, texts and positions. Several cases probe incomplete data: no league, no standing, a
 * single level, or more levels than there are badges.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/battle/BattlePanel.h"
#include "screens/menu/battle/BattleRules.h"
#include "screens/menu/leagues/LeagueDisplayer.h"
#include "screens/menu/leagues/LeagueInfoPanel.h"
#include "screens/menu/leagues/LeagueInfoPanel_Step.h"
#include "screens/menu/leagues/MainMenu_LeagueInfo.h"
#include "tests/screens/menu/MenuTest.h"

namespace cb {
namespace {

using Leagues = MenuTest;

// Makes one level for each threshold, each paying 5 thunes. The guid is the same every time, so a
// league added later takes the place of the one before.
JsonLeagues::League LeagueOf(const std::vector<int32_t>& a_thresholds)
{
    JsonLeagues::League league{.guid = kBattleLeagueGuid};
    for (const int32_t threshold : a_thresholds)
        league.levels.push_back({.rewards = {{"thune", 5}}, .threshold = threshold});
    return league;
}

TEST(LeagueLadderLine, IsFilledLevelByLevel)
{
    // Every level gets an equal share of the line, whatever its span in points. Five thresholds
    // make four shares of 0.25: 200 points fill the first share and half of the one from 100 to
    // 300, so 0.25 + 0.125 = 0.375. Points outside the range are held at 0 or 1, a single level is
    // either empty or full, and no levels give 0.
    const struct {
        std::vector<int32_t> thresholds;
        int32_t points;
        float fill;
    } cases[] = {
        {{0, 100, 300, 600, 1000}, 0, 0},
        {{0, 100, 300, 600, 1000}, 100, 0.25f},
        {{0, 100, 300, 600, 1000}, 200, 0.375f},
        {{0, 100, 300, 600, 1000}, 5000, 1},
        {{50, 100}, 20, 0},
        {{50}, 20, 0},
        {{50}, 50, 1},
        {{}, 10, 0},
    };
    for (const auto& test : cases)
        EXPECT_FLOAT_EQ(LeagueLadder::FillFor(test.thresholds, test.points), test.fill) << test.points;
}

TEST(LeagueRewards, AreWrittenByKindEachOnALineOfItsOwn)
{
    // The chest writes no line, not even an empty one, and the card shows only its count. The last
    // line ends in a line break too.
    EXPECT_EQ(LeagueInfoPanel_Step::RewardText({{"mojo", 3}, {"chest", 1}, {"xp", 50}, {"card", 1}}),
              "+3<sprite name=mojo>\n+50 XP\n+1\n");
    EXPECT_EQ(LeagueInfoPanel_Step::RewardText({{"chest", 1}}), "");
}

TEST_F(Leagues, TheSummaryFollowsThePointsAndSurvivesMissingData)
{
    core().uiManager->LoadPanel("LeagueInfoPanel");
    LeagueDisplayer& summary = *Open<BattlePanel>("BattlePanel").leagueDisplayer;
    // No league is known yet, so the request to show the ladder must be ignored.
    summary.DisplayLeagueInfo();
    EXPECT_FALSE(core().uiManager->IsPanelDisplayed("LeagueInfoPanel"));

    // A league without a standing for the player: points read as a dash, and the only step sits at
    // the bottom because there is no span to spread it over.
    GameUtility::AddLeague(LeagueOf({0}));
    summary.RefreshLeagueInfo();
    summary.DisplayLeagueInfo();
    EXPECT_EQ(TextAt("League/Points"), "-");
    EXPECT_EQ(AnchoredRect::Of(NodeAt("Step_0")).AnchorMin().y, 0);

    GameUtility::AddLeague(LeagueOf({0, 100, 300}));
    Self().SetLeagueData({{kBattleLeagueGuid, 50}});
    // Adds to the 50 points and does not replace them. The bar covers only the current division,
    // from 100 to 300, so 150 gives 50 / 200 = 0.25. The summary follows without being refreshed
    // by hand.
    Self().GetLeagueData(kBattleLeagueGuid)->UpdatePoints(100);
    EXPECT_EQ(TextAt("League/Points"), "150/300");
    EXPECT_FLOAT_EQ(summary.divisionBarValue->fillAmount, 0.25f);
    // Past the last threshold the text keeps the true points against 300, while the bar stops at
    // full.
    Self().SetLeagueData({{kBattleLeagueGuid, 340}});
    EXPECT_EQ(TextAt("League/Points"), "340/300");
    EXPECT_EQ(summary.divisionBarValue->fillAmount, 1);
}

// The division table has six entries; this league has seven levels.
TEST_F(Leagues, ADivisionBeyondTheTableShowsNoBadge)
{
    GameUtility::AddLeague(LeagueOf({5, 10, 20, 30, 40, 50, 60}));
    core().uiManager->LoadPanel("LeagueInfoPanel");
    LeagueDisplayer& summary = *Open<BattlePanel>("BattlePanel").leagueDisplayer;
    // Zero points lie below the first threshold of 5 and still count as the first division. 55 has
    // reached 50, the sixth level; 60 reaches the seventh, which has no badge. The case of 30
    // comes last to check that the badge returns after having been hidden.
    const struct {
        int32_t points;
        std::string badge; // none when empty
    } cases[] = {{0, "Division_1"}, {55, "Division_6"}, {60, ""}, {30, "Division_4"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.points);
        Self().SetLeagueData({{kBattleLeagueGuid, test.points}});
        EXPECT_EQ(summary.divisionIcon->IsEnabled(), !test.badge.empty());
        EXPECT_EQ(summary.divisionIcon->sprite ? summary.divisionIcon->sprite->Name() : "", test.badge);
    }

    summary.DisplayLeagueInfo();
    // Steps count from 0, so Step_5 holds the sixth badge and Step_6 is the first level without
    // one.
    const Image& lastInTable = *Require(NodeAt("Step_5").Get<LeagueInfoPanel_Step>()).stepIcon;
    const Image& beyond = *Require(NodeAt("Step_6").Get<LeagueInfoPanel_Step>()).stepIcon;
    EXPECT_TRUE(lastInTable.IsEnabled());
    EXPECT_EQ(lastInTable.sprite->Name(), "Division_6");
    EXPECT_FALSE(beyond.IsEnabled());
    EXPECT_EQ(beyond.sprite, nullptr);
    EXPECT_EQ(TextAt("Step_6/Name"), "");
}

TEST_F(Leagues, TheFloatingLadderOpensOnTheDivisionAndLetsPressesThroughOnceClosed)
{
    auto& window = Place<MainMenu_LeagueInfo>("FloatingLadder");
    EXPECT_FALSE(window.canvasGroup->blocksPointers);
    // 150 points lie in the second of three levels, which stands halfway up the ladder: hence the
    // highlight at 0.5 below.
    const LeagueData standing{.points = 150, .currentDivision = 2};
    window.SetData(LeagueOf({0, 100, 300}));
    window.SetValue(&standing, true);
    // Whatever point is given here, the window must come to rest at zero once its animation is
    // over.
    window.Display({40, 40});
    Pass(1);
    EXPECT_EQ(window.rtrsf->Position(), Vec2(0));
    EXPECT_EQ(window.canvasGroup->alpha, 1);
    EXPECT_EQ(window.ladder->highlight->AnchorMin().y, 0.5f);
    EXPECT_EQ(AnchoredRect::Of(NodeAt("Step_1/Pay")).Height(), 50);

    window.Hide();
    Pass(1);
    EXPECT_EQ(window.canvasGroup->alpha, 0);
    // An invisible window that still blocked pointers would swallow the presses meant for the menu
    // beneath it.
    EXPECT_FALSE(window.canvasGroup->blocksPointers);
}

} // namespace
} // namespace cb
