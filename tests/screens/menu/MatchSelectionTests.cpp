/*
 * Tests how a match is chosen, queued for and described in the battle menus. The selected match,
 * the waiting flag and the lists of matches and queues live in shared storage, and the launch
 * buttons and panels act on them together with the group manager. The tests therefore set that
 * state first, trigger a click, a list update or the passing of time, and then check the
 * selection, the request to the server or the nodes shown.
 */
#include "core/EventManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/storage/Storage.h"
#include "engine/ui/AnchoredRect.h"
#include "match/hud/matchinfo/MatchInfoDisplayer.h"
#include "online/ApiManager.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/story/StoryRegion.h"
#include "screens/menu/battle/BattlePanel.h"
#include "screens/menu/battle/BattleRules.h"
#include "screens/menu/battle/FallbackMatchPopupPanel.h"
#include "screens/menu/battle/LaunchButton.h"
#include "screens/menu/battle/MainMenu_MatchItem.h"
#include "screens/menu/battle/MatchDetailPopupPanel_InfoPopup.h"
#include "screens/menu/battle/PvpPanel.h"
#include "screens/menu/battle/PvpPanel_Item.h"
#include "tests/screens/menu/MenuTest.h"

namespace cb {
namespace {

class MatchSelection : public MenuTest {
protected:
    // Signs the player in as "me", the name that the group cases compare with the leader. Three of
    // the four matches have criteria to queue by; Unlisted has none.
    MatchSelection()
    {
        Self().SetCredentials("me", "secret");
        storage().SetMatchmakingCriterias(
            {{"Solo", "", {1}, 1, 1}, {"Duel", "", {1, 1}, 1, 2}, {"Four", "", {2, 2}, 2, 4}});
        storage().SetMatches({Match("Solo"), Match("Duel"), Match("Four"), Match("Unlisted")});
    }

    // The name doubles as the key of the selection criteria, so a match can be queued for only if
    // criteria of the same name were set.
    static MatchRecord Match(const std::string& a_name)
    {
        return {.name = a_name, .selectionCriteria = a_name, .gifName = "Flats", .league = kBattleLeagueGuid};
    }

    static std::string Selected() { return storage().GetSelectedMatchName(EMatchType::Battle); }
};

TEST_F(MatchSelection, PlayQueuesOnlyAGroupThatFitsAndOnlyForItsLeader)
{
    // Each of the first six cases breaks one condition. Four with three members lacks 1, and Duel
    // takes 2 at most, so three are too many. The case that queues is last, because nothing here
    // clears its request before another case would check for one.
    const struct {
        const char* match;
        const char* leader;
        std::vector<std::string> members;
        std::vector<std::string> invited;
        bool queues;
        std::string message;
    } cases[] = {
        {"Gone", "me", {"me"}, {}, false, Loc("KEY_MATCH_NO_SELECTION_ERROR")},
        {"Unlisted", "me", {"me"}, {}, false, ""},
        {"Duel", "a", {"a", "me"}, {}, false, Loc("KEY_MATCH_NOT_GROUP_OWNER_MATCHMAKING_ERROR")},
        {"Four", "me", {"me"}, {"a"}, false, Loc("KEY_MATCHMAKING_WAITING_GROUP")},
        {"Four", "me", {"me", "a", "b"}, {}, false, Loc("KEY_MATCHMAKING_FRIENDLY_UNDERSIZED_GROUP", {"1"})},
        {"Duel", "me", {"me", "a", "b"}, {}, false, Loc("KEY_MATCHMAKING_OVERSIZED_GROUP", {"2"})},
        {"Duel", "me", {"me", "a"}, {}, true, ""},
    };
    core().uiManager->LoadPanel("MessagePanel");
    auto& button = Place<LaunchButton>("LaunchButton");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.match + test.message);
        storage().SetSelectedMatchName(test.match, EMatchType::Battle);
        core().groupManager->UpdateGroup(test.leader, "code", "code", test.members, test.invited);
        // The waiting button depends on the group's leader alone, whichever match is selected.
        EXPECT_EQ(button.waitLeaderButton->IsActive(), std::string_view(test.leader) != "me");
        button.OnLaunchClicked();
        EXPECT_EQ(Api().IsInFlight(EApiRequest::RequestMatchmaking), test.queues);
        EXPECT_EQ(button.cancelButton->IsActive(), test.queues);
        // An empty message skips this check; it does not claim that nothing was shown.
        EXPECT_TRUE(test.message.empty() || Shows("MessagePanel", test.message));
    }
}

// A wait that a refusal or another Play button ended has nothing to fall back from.
TEST_F(MatchSelection, TheFallbackIsOfferedOnlyWhileMatchmakingStillWaits)
{
    MatchRecord slow = Match("Duel");
    slow.fallbackMatch = "Solo";
    storage().SetMatches({Match("Solo"), slow});
    storage().SetSelectedMatchName("Duel", EMatchType::Battle);
    core().uiManager->LoadPanel("FallbackMatchPopupPanel");
    const Node& offer = NodeAt("FallbackMatchPopupPanel");
    auto& button = Place<LaunchButton>("LaunchButton");
    // The ended wait goes first: it leaves the player out of the queue, so the second round can
    // launch again.
    for (const bool stillWaits : {false, true}) {
        SCOPED_TRACE(stillWaits);
        button.OnLaunchClicked();
        ASSERT_TRUE(storage().WaitingMatchmaking());
        // The flag changes halfway through the delay, and the second half then runs 1 s past the
        // deadline. The offer has to look at the flag when the time is up, not when the wait
        // began.
        Pass(button.matchFallbackTiming / 2);
        storage().SetWaitingMatchmaking(stillWaits);
        Pass(button.matchFallbackTiming / 2 + 1);
        EXPECT_EQ(offer.IsActive(), stillWaits);
    }
}

// The detail pop-up's button is cancelled and another wait starts from a second one, within the delay of the first.
TEST_F(MatchSelection, AnOfferBelongsToTheWaitThatStartedIt)
{
    MatchRecord duel = Match("Duel");
    duel.fallbackMatch = "Solo";
    MatchRecord four = Match("Four");
    four.fallbackMatch = "Duel";
    storage().SetMatches({Match("Solo"), duel, four});
    core().uiManager->LoadPanel("FallbackMatchPopupPanel");
    const auto& offer = Require(core().uiManager->GetPanel<FallbackMatchPopupPanel>("FallbackMatchPopupPanel"));
    auto& first = Place<LaunchButton>("LaunchButton");
    auto& second = Place<LaunchButton>("LaunchButton");
    const double delay = first.matchFallbackTiming;

    storage().SetSelectedMatchName("Duel", EMatchType::Battle);
    first.OnLaunchClicked();
    Pass(delay / 2);
    // The wait was started by the first button and is cancelled through the second, so the first
    // must learn of it by the event and not by its own click.
    second.OnCancelMatchmakingClicked();
    storage().SetWaitingMatchmaking(false); // the server's word on the cancellation
    core().eventManager->FireEvent("MatchCancelled");
    storage().SetSelectedMatchName("Four", EMatchType::Battle);
    second.OnLaunchClicked();
    ASSERT_TRUE(storage().WaitingMatchmaking());

    // The first wait would have ended at one full delay, and the second, begun at half, ends at
    // one and a half. This moment is 1 s past the first deadline and still before the second.
    Pass(delay / 2 + 1);
    EXPECT_FALSE(offer.GetNode().IsActive()) << "the first wait's deadline has gone with it";
    Pass(delay / 2);
    ASSERT_TRUE(offer.GetNode().IsActive());
    // Four falls back to Duel, whereas the first wait would have offered Solo.
    EXPECT_EQ(offer.matchItem->matchInfo->info.name, "Duel");
}

TEST_F(MatchSelection, TheBattleListReplacesAStaleChoiceButNeverTheLeaders)
{
    storage().SetSelectedMatchName("Gone", EMatchType::Battle);
    auto& panel = Open<BattlePanel>("BattlePanel");
    // Gone is not in the list, so the first match of the battle league takes its place.
    EXPECT_EQ(Selected(), "Solo");

    // With "a" leading the group, the choice is no longer the player's. Neither reloading the list
    // nor pressing a match may replace it, even though the list does not contain it.
    core().groupManager->UpdateGroup("a", "code", "code", {"a", "me"}, {});
    storage().SetSelectedMatchName("OfAnotherLeague", EMatchType::Battle);
    panel.LoadMatches();
    panel.OnMatchSelected("Duel");
    EXPECT_EQ(Selected(), "OfAnotherLeague");

    // The list is refreshed in three steps: all rows are switched off, those still wanted are
    // added back, and the rest are destroyed. Destroying before adding would remove Duel as well.
    panel.DesactivateAll();
    panel.AddMatch(storage().GetMatchInfo("Duel"));
    panel.DestroyAllDesactivatedMatch();
    EXPECT_NE(panel.GetMatch("Duel"), nullptr);
    EXPECT_EQ(panel.GetMatch("Solo"), nullptr);
}

TEST_F(MatchSelection, TheListOfQueuesSkipsUnknownMatchesAndIgnoresAStaleSlot)
{
    auto& panel = Open<PvpPanel>("PvpPanel");
    // The loading sign stays until a list of queues has arrived.
    EXPECT_TRUE(panel.loadingObj->IsActive());

    // The stored slot counts the rows shown, not the names sent: with Gone skipped, slot 2 is
    // Four. Counted among the names it would be Duel.
    Prefs().SetInt("SelectedmatchmakingMatchIndex", 2);
    storage().SetMatchmakingMatches({"Solo", "Gone", "Duel", "Four"});
    EXPECT_EQ(CountShown(*panel.matchesContainer, "Match"), 3);
    EXPECT_EQ(Selected(), "Four");

    storage().SetSelectedMatchName("Duel", EMatchType::Battle);
    // The list is now shorter than the stored slot. The current choice is kept, and its row is not
    // marked as selected.
    storage().SetMatchmakingMatches({"Solo", "Duel"});
    EXPECT_EQ(Selected(), "Duel");
    EXPECT_FALSE(panel.matchItems[1]->selectionObj->IsActive());

    storage().SetWaitingMatchmaking(true);
    // While the player waits in a queue, pressing a row changes nothing.
    panel.MatchSelected(0);
    EXPECT_EQ(Selected(), "Duel");
}

TEST_F(MatchSelection, TheInformationBlockFillsItsSlotsAndFollowsTheTiers)
{
    const auto match = storage().GetMatchInfo("Duel");
    // Three entries are meant for the pop-up and one for the page. The block shows two of them,
    // while the bubble at the end shows all three of the pop-up's.
    for (const char* location : {"POPUP", "PAGE", "POPUP", "POPUP"})
        match->info.infoJson.push_back({.content = "words", .title = location, .location = location});
    // There are more tiers than are to be displayed, so the width is shared by the 4 displayed and
    // not by all 5: the pin's anchor ends at 1 / 4 = 0.25.
    match->info.tiers.resize(5);
    match->info.tiersToDisplay = 4;
    StoryRegion region;
    StoryStep step(region);
    step.staticData.progression = 12;
    step.staticData.difficulty = 2;

    auto& view = Place<MatchInfoDisplayer>("MatchInfoView");
    const AnchoredRect& pin = AnchoredRect::Of(NodeAt("Tiers/Pin"));
    view.SetData(match, &step);
    EXPECT_EQ(TextAt("StepNumber"), "12\nVery hard");
    EXPECT_EQ(CountShown(NodeAt("Rules"), "Info"), 2);
    EXPECT_EQ(CountShown(NodeAt("Rules"), "Note"), 0);
    EXPECT_FLOAT_EQ(pin.AnchorMax().x, 0.25f);

    // A difficulty far outside the known ones must be survived; the step's text is not compared
    // again.
    step.staticData.difficulty = 99;
    // The note under the rules depends on the details being present, so it appears only from here
    // on.
    match->details.emplace();
    match->info.tiersToDisplay = 2;
    view.SetData(match, &step);
    Step();
    EXPECT_EQ(CountShown(NodeAt("Rules"), "Note"), 1);
    EXPECT_EQ(CountShown(NodeAt("Steps"), "Tier"), 2);
    EXPECT_EQ(NodeAt("Steps").Children().back()->ChildCount(), 2);
    EXPECT_FALSE(pin.Stretches(kAxisX));

    // No tiers hides the whole section, and a match without a story step is accepted.
    match->info.tiersToDisplay = 0;
    view.SetData(match, nullptr);
    EXPECT_FALSE(NodeAt("Tiers").IsActive());

    auto& bubble = Place<MatchDetailPopupPanel_InfoPopup>("MatchInfoBubble");
    bubble.SetData(match->info);
    EXPECT_EQ(CountShown(bubble.GetNode(), "Info"), 3);
}

// The place is written as the server gives it; the two leagues without a board show none.
TEST_F(MatchSelection, AMatchRowShowsThePlayersPlaceOnlyForALeagueWithABoard)
{
    const struct {
        std::string league;
        bool isRanked;
    } cases[] = {
        {kBattleLeagueGuid, true},
        {"d6927319-90a3-407d-a3a5-4c12f8f0d808", false},
        {"e3af0bbe-2702-4a58-9b26-bbf3906414f3", false},
    };
    // The same row shows all three leagues, with the ranked one first, so the others also check
    // that a place already written is hidden again.
    auto& row = Place<MainMenu_MatchItem>("MatchItem");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.league);
        const auto match = std::make_shared<TempStorage::MatchInfo>(TempStorage::MatchInfo{.rank = 23});
        match->info = Match("Duel");
        match->info.league = test.league;
        row.Show(match);
        EXPECT_EQ(row.rankObj->IsActive(), test.isRanked);
        if (test.isRanked) {
            EXPECT_EQ(row.rank->GetText(), "23");
        }
    }
}

} // namespace
} // namespace cb
