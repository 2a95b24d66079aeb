/*
 * Follows gains from their words to the screens that show them. TreatGains parses typed amounts,
 * changes the player or a manager, and records in TempStorage, under an origin, what is still to
 * be shown. DisplayGainNotification then works through what is pending, one panel at a time.
 * Releases reduce the amounts held back, and the tests pin down that they stop at zero.
 */
#include "playerdata/cards/CardManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/timeline/TimelineManager.h"
#include "playerdata/views/CollectionViews.h"
#include "tests/playerdata/PlayerDataTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace cb {
namespace {

using namespace GameUtility;
using testing::ElementsAre;

struct Gains : PlayerDataTest {
    Gains()
    {
        SetXpSteps({{0}, {100}, {300}});
        // Thune comes first: the sums below start from 10 thune and 20 mojo.
        Self().UpdatePlayerResources(10, 20);
        Self().UpdatePlayerExperience(30);
        core.cardManager->SetCards({{.name = "Bison"}});
    }

    // A chest carries its gains as JSON text in the data of an ordinary gain, so they have to be
    // parsed in turn.
    static JsonGains::Gain Chest(std::vector<JsonGains::Gain> a_gains)
    {
        return {"chest", ToJson(ChestGain{"Iron", std::move(a_gains)})};
    }

    TempStorage& pending = *core.tempStorage;
};

TEST(GainWords, AreExactButForTheirPrefixes)
{
    // Case counts: booster_ is known and Booster_ is not, while card pieces begin with a capital.
    EXPECT_EQ(ParseGainType("booster_Posse"), EGainType::Booster);
    EXPECT_EQ(ParseGainType("Booster_Posse"), EGainType::None);
    EXPECT_EQ(ParseGainType("CardPiece_Bison"), EGainType::CardPiece);
    EXPECT_EQ(ParseGainType("Thune"), EGainType::None);
    EXPECT_EQ(ParseGainOrigin("connectionReward_7"), EGainOrigin::ConnectionReward);
    EXPECT_EQ(ParseGainOrigin("starchest"), EGainOrigin::RewardChestStory);
}

TEST_F(Gains, ReachTheirManagersAndAreRecordedForShowing)
{
    // The booster and the tickets need an item and a timeline to go to, so these are created
    // first.
    core.inventoryManager->CreateItem("Posse");
    core.timelineManager->CreateTimeline("season");
    TreatGains({{{"thune", "5"},
                 {"xp", "80"},
                 {"level", "2"},
                 {"card", "Bison"},
                 {"frame", "Frame_Rope"},
                 {"ticket", "3"},
                 {"cardPiece", R"({"card":"Bison","value":4})"},
                 {"booster", R"({"booster":"Posse","value":2})"},
                 {"league", R"({"leagueGuid":"duel","points":30})"}},
                "match"});

    EXPECT_EQ(Self().thune, 15u);
    EXPECT_EQ(Self().level, 2u);
    EXPECT_EQ(core.cardManager->GetCardPieces("Bison"), 4);
    EXPECT_EQ(core.inventoryManager->GetItem("Posse")->quantity, 2);
    EXPECT_EQ(core.timelineManager->GetTimeline()->currentTickets, 3);
    EXPECT_EQ(pending.thuneToNotify.Get(EGainOrigin::Match), 5);
    EXPECT_EQ(pending.xpToNotify, 80u);
    EXPECT_EQ(pending.newLevelToNotify, 2u);
    EXPECT_EQ(pending.badgesToNotify.badges, 30);
    EXPECT_THAT(pending.newCardsUnlocked, ElementsAre("Bison"));
    EXPECT_THAT(pending.newFramesUnlocked, ElementsAre("Frame_Rope"));
}

TEST_F(Gains, OfAnUnknownOriginAreAppliedInSilence)
{
    // The origin decides what is held back for showing, not whether the gains count: mojo still
    // goes from 20 to 25.
    TreatGains({{{"mojo", "5"}, {"card", "Bison"}, {"newRewardCalendar", "KEY_NEXT"}}, "elsewhere"});
    EXPECT_EQ(Self().mojo, 25u);
    EXPECT_TRUE(core.cardManager->IsCardOwned("Bison"));
    EXPECT_EQ(pending.mojoToNotify.GetTotal(), 0);
    EXPECT_TRUE(pending.newCardsUnlocked.empty());
    EXPECT_THAT(requests, ElementsAre(EApiRequest::RetrievePlayerRewardCalendar));
}

TEST_F(Gains, AreNotAddedToTotalsThatCountThemEvenInsideAChest)
{
    // The totals passed in already include the gains: 67 thune is 10 + 50 + 7, and 39 experience
    // is 30 + 9. They replace the balances, while 57 thune are still recorded for showing.
    TreatGains({{{"thune", "50"}, Chest({{"thune", "7"}, {"xp", "9"}, {"life", "1"}})}, "levelUp"}, false,
               UpToDatePlayerInfo{.currentExp = 39, .mojo = 20, .thune = 67, .life = {60, 2}});
    EXPECT_EQ(Self().thune, 67u);
    EXPECT_EQ(Self().experience, 39u);
    EXPECT_EQ(core.inventoryManager->life, 2);
    EXPECT_EQ(pending.thuneToNotify.Get(EGainOrigin::LevelUp), 57);
}

TEST_F(Gains, AreHeldBackOnlyUnderTheOriginThatWillShowThem)
{
    core.timelineManager->CreateTimeline("season");
    // Left empty, shownAs lets the parsed origin decide, and None holds nothing back. Nor does an
    // unknown origin, even when Shop is named for showing.
    const struct {
        std::string origin;
        std::optional<EGainOrigin> shownAs;
        int32_t held; // Of each currency, under the origin shown.
    } kCases[] = {
        {"slottableChestStar", EGainOrigin::SlottableChests, 7},
        {"shop", std::nullopt, 7},
        {"shop", EGainOrigin::None, 0},
        {"elsewhere", EGainOrigin::Shop, 0},
        {"elsewhere", std::nullopt, 0},
    };
    for (const auto& [origin, shownAs, held] : kCases) {
        SCOPED_TRACE(origin);
        pending.thuneToNotify = {};
        pending.mojoToNotify = {};
        pending.ticketsToNotify = {};
        // The balance grows from case to case, so it is measured afresh.
        const uint32_t thune = Self().thune;
        TreatGains({{Chest({{"thune", "7"}, {"mojo", "7"}, {"ticket", "7"}})}, origin}, false, std::nullopt, shownAs);
        EXPECT_EQ(Self().thune, thune + 7);
        const EGainOrigin under = shownAs.value_or(ParseGainOrigin(origin));
        for (const auto* amounts : {&pending.thuneToNotify, &pending.mojoToNotify, &pending.ticketsToNotify}) {
            EXPECT_EQ(amounts->Get(under), held);
            EXPECT_EQ(amounts->GetTotal(), held);
        }
    }
}

// The currency bar shows the balance less what is pending: a release counted twice must not make it show more.
TEST_F(Gains, ThatAreReleasedTwiceAreNeverHeldBackBelowNothing)
{
    const std::pair<EGainType, const TempStorage::RewardToNotify*> kCurrencies[] = {
        {EGainType::Thune, &pending.thuneToNotify},
        {EGainType::Mojo, &pending.mojoToNotify},
        {EGainType::Ticket, &pending.ticketsToNotify},
    };
    for (const auto& [type, amounts] : kCurrencies) {
        SCOPED_TRACE(static_cast<int>(type));
        pending.AddRewardToNotify(type, EGainOrigin::Shop, 40);
        pending.AddRewardToNotify(type, EGainOrigin::Match, 5);
        pending.AddRewardToNotify(type, EGainOrigin::Story, -2);
        // The first release leaves Shop at 0 and the second finds nothing to take. With Match at 5
        // and Story at -2 the total is 3.
        for (int release = 0; release < 2; ++release)
            pending.RemoveRewardToNotify(type, EGainOrigin::Shop, 40);
        // Releasing a gain would push the loss from -2 to -3, away from zero, so it is ignored.
        pending.RemoveRewardToNotify(type, EGainOrigin::Story, 1);
        EXPECT_EQ(amounts->Get(EGainOrigin::Shop), 0);
        EXPECT_EQ(amounts->Get(EGainOrigin::Story), -2) << "nothing was pending there to release";
        EXPECT_EQ(amounts->GetTotal(), 3);
    }
    // Experience is held as one unsigned number; unless the second release stops at 0 it would
    // wrap to a huge value.
    pending.AddRewardToNotify(EGainType::Experience, EGainOrigin::Shop, 40);
    for (int release = 0; release < 2; ++release)
        pending.RemoveRewardToNotify(EGainType::Experience, EGainOrigin::Shop, 40);
    EXPECT_EQ(pending.xpToNotify, 0u);
}

// Each release moves what an origin holds back towards nothing and never past it, whichever the sign of the gains, so
// that a release counted twice changes nothing and every gain of the origin, released once, leaves nothing held back.
TEST_F(Gains, AReleaseNeverCarriesWhatIsHeldBackPastNothing)
{
    // After 40 and -10, 30 is held: releasing -10 would raise it, so 30 stays, and releasing 40
    // then stops at 0. After 10 and -40, -30 is held: releasing 10 would deepen it, so it stays
    // until -40 brings it to 0.
    const struct {
        const char* name;
        std::vector<int32_t> added;
        std::vector<int32_t> released; // in the order the reveal shows them
        std::vector<int32_t> held;     // after each release
    } kCases[] = {
        {"a loss released twice", {-500}, {-500, -500}, {0, 0}},
        {"a gain and a loss, the gain shown first", {40, -10}, {40, -10}, {0, 0}},
        {"a gain and a loss, the loss shown first", {40, -10}, {-10, 40}, {30, 0}},
        {"a loss larger than the gain", {10, -40}, {10, -40}, {-30, 0}},
    };
    for (const auto& [name, added, released, held] : kCases) {
        SCOPED_TRACE(name);
        pending.mojoToNotify = {};
        for (const int32_t amount : added)
            pending.AddRewardToNotify(EGainType::Mojo, EGainOrigin::Shop, amount);
        std::vector<int32_t> after;
        for (const int32_t amount : released) {
            pending.RemoveRewardToNotify(EGainType::Mojo, EGainOrigin::Shop, amount);
            after.push_back(pending.mojoToNotify.Get(EGainOrigin::Shop));
        }
        EXPECT_EQ(after, held);
    }
}

TEST_F(Gains, SkipWhatDoesNotParseAndStopAtZero)
{
    // The broken card piece, chest and amount are passed over without stopping the rest, so the
    // last gain still brings thune from 10 to 11. A loss of 500 empties mojo and experience rather
    // than going below 0.
    TreatGains(
        {{{"cardPiece", "{"}, {"chest", "[]"}, {"thune", "lots"}, {"mojo", "-500"}, {"xp", "-500"}, {"thune", "1"}},
         "shop"},
        true);
    EXPECT_EQ(Self().thune, 11u);
    EXPECT_EQ(Self().mojo, 0u);
    EXPECT_EQ(Self().experience, 0u);
}

TEST_F(Gains, LevelsFollowTheTable)
{
    // A step's own value belongs to the new level: 100 is already 2, and so is 299. Reaching the
    // last step, 300, gives 0 rather than 3, and level 3 likewise has no next step.
    for (const auto& [xp, level] : {std::pair{0u, 1u}, {50, 1}, {100, 2}, {299, 2}, {300, 0}})
        EXPECT_EQ(GetLevel(xp), level) << xp;
    EXPECT_EQ(GetPreviousXpStep(0), 0u);
    EXPECT_EQ(GetPreviousXpStep(2), 100u);
    EXPECT_EQ(GetNextXpStep(2), 300u);
    EXPECT_EQ(GetNextXpStep(3), 0u);
}

// Answers to all three views, so one class can serve under each of the three panel names. What a
// screen would show is written to the shared list as a line of text.
struct NoticePanel : UIPanel, DivisionView, LevelUpView, RewardRevealView {
    void OnCreate() override {}
    void SetData(int32_t a_badges, const std::string&) override
    {
        shown->push_back(fmt::format("badges {}", a_badges));
    }
    void SetNewLevel(uint32_t a_level) override
    {
        shown->push_back(fmt::format("level {}", a_level));
        // The view itself clears the pending level; otherwise the next DisplayGainNotification
        // would find it still waiting.
        Core::Instance().tempStorage->newLevelToNotify = 0;
    }
    void DisplayRewards(const std::vector<JsonGains::Gain>& a_gains, EGainOrigin, const std::string&, bool) override
    {
        shown->push_back(fmt::format("{} x{}", a_gains.at(0).type, a_gains.size()));
    }

    std::vector<std::string>* shown = nullptr;
};

TEST_F(Gains, AreShownOneScreenAtATime)
{
    std::vector<std::string> shown;
    for (const char* name : {"DivisionPanel", "PlayerLvlUpPanel", "RewardPanel"}) {
        auto& panel = stage.Scene().CreateChild(name).Add<NoticePanel>();
        panel.shown = &shown;
        core.uiManager->RegisterPanel(panel);
    }
    // Fires once nothing is left to show, which puts done last in the list.
    core.eventManager->RegisterEvent("CheckResourcesToNotify", *this, [&] { shown.push_back("done"); });
    pending.badgesToNotify = {30, "duel"};
    pending.newLevelToNotify = 2;
    // The two Timeline gains are gathered into one screen though a Shop gain comes between them,
    // hence mojo x2 before thune x1.
    AddNewGains({{"mojo", "1"}}, EGainOrigin::Timeline);
    AddNewGains({{"thune", "1"}}, EGainOrigin::Shop);
    AddNewGains({{"life", "1"}}, EGainOrigin::Timeline);

    DisplayGainNotification();
    // With a panel still open, the second call must show nothing more.
    DisplayGainNotification();
    EXPECT_THAT(shown, ElementsAre("badges 30"));
    // Each closing lets the next call bring up one screen or, at the end, the event. RewardPanel
    // is closed twice because it serves both origins in turn.
    for (const char* closing : {"DivisionPanel", "PlayerLvlUpPanel", "RewardPanel", "RewardPanel"}) {
        core.uiManager->HidePanel(closing);
        DisplayGainNotification();
    }
    EXPECT_THAT(shown, ElementsAre("badges 30", "level 2", "mojo x2", "thune x1", "done"));
}

} // namespace

} // namespace cb
