/*
 * Buys, claims and upgrades against the test server, then compares the client's balances with the
 * server's books. A test arranges the account, logs in and sends requests; the answers change the
 * managers' state, and the recorded screen calls tell what was shown. ExpectRevealed checks a
 * claim's reveal and its held-back amounts, then hands over to ExpectBooksAgree. An arrangement
 * made before login is loaded by the login itself, whereas a later one changes the server's side
 * and reaches the client with a following request.
 */
#include "core/panels/UIManager.h"
#include "playerdata/calendar/RewardCalendarManager.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/shop/ShopManager.h"
#include "playerdata/story/StoryManager.h"
#include "playerdata/timeline/TimelineManager.h"
#include "tests/online/OnlineTest.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Economy : OnlineTest {
    // What the client has worked out from the answers alone must be what the server has in its books.
    void ExpectBooksAgree()
    {
        // Fetched once, so that the comparisons below are against the same state of the server.
        const Value books = Server("books");
        EXPECT_EQ(Self().thune, books["thune"].AsInteger());
        EXPECT_EQ(Self().mojo, books["mojo"].AsInteger());
        EXPECT_EQ(Self().experience, books["xp"].AsInteger());
        EXPECT_EQ(core().inventoryManager->life, books["lives"].AsInteger());
        EXPECT_EQ(core().timelineManager->GetTimeline()->currentTickets, books["tickets"].AsInteger());
        // The server's list drives this loop. Ownership is checked before the level, so a level
        // reported for a card that is not owned cannot pass.
        for (const auto& [name, level] : books["cards"].AsObject())
            EXPECT_TRUE(core().cardManager->IsCardOwned(name) &&
                        core().cardManager->GetCardLevel(name) == level.AsInteger())
                << name;
        for (const auto& [name, count] : books["pieces"].AsObject())
            EXPECT_EQ(core().cardManager->GetCardPieces(name), count.AsInteger()) << name;
        for (const auto& [name, count] : books["boosters"].AsObject())
            EXPECT_EQ(core().inventoryManager->GetItem(name)->quantity, count.AsInteger()) << name;
    }

    // Also that what is held back from the currency bar is held under the origin that reveals it.
    void ExpectRevealed(EGainOrigin a_origin)
    {
        // Adds the origin to failure messages, since one test calls this helper for several
        // origins.
        SCOPED_TRACE(EnumName(a_origin));
        EXPECT_THAT(screens.calls, Contains("reveal " + std::string(EnumName(a_origin))));
        for (auto* held : {&core().tempStorage->thuneToNotify, &core().tempStorage->mojoToNotify}) {
            // Total and origin's share are equal only if the other origins together hold nothing.
            // Clearing afterwards is needed for the next call: 30 thune left under Shop would make
            // the total exceed the share of LevelReward by 30.
            EXPECT_EQ(held->GetTotal(), held->Get(a_origin));
            held->Clear();
        }
        ExpectBooksAgree();
    }
};

TEST_F(Economy, ShopPurchasesAndUpgradesMoveTheBalancesOnce)
{
    LogInAs(R"({"thune": 5000, "mojo": 500, "lives": 2, "pieces": {"Deputy": 50}})");
    // The first entry spells out std::pair because the element type is deduced from it; the braced
    // entries after it are converted to that type.
    for (const auto& [product, currency] :
         {std::pair{"IronChest", "thune"}, {"StarterPack", "mojo"}, {"Lives1", "mojo"}, {"DailyThune", "thune"}}) {
        core().shopManager->BuyItem(product, currency);
        // BuyItem is called directly instead of through Send, so the wait for the answer has to be
        // done here.
        Settle();
        ExpectRevealed(EGainOrigin::Shop);
    }
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_TRUE(core().shopManager->GetShopProduct("StarterPack")->owned);
    EXPECT_GT(core().shopManager->GetShopProduct("DailyThune")->availableAt, clock.RealSeconds() + 3600);

    // The 50 pieces arranged at the start are there for this upgrade. It is followed by
    // ExpectBooksAgree alone, because an upgrade is not a gain with an origin to reveal.
    Send(UpgradeCard, {"Deputy"});
    EXPECT_EQ(core().cardManager->GetCardLevel("Deputy"), 1);
    EXPECT_THAT(screens.calls, Contains("upgrade with xp"));
    ExpectBooksAgree();
}

TEST_F(Economy, ChestsAreUnlockedClaimedAndBought)
{
    LogInAs(R"({"mojo": 500, "chests": [{"type": "Iron"}, {"type": "Brass"}]})");
    core().tempStorage->oldStarCounts = {3, 3};
    Send(RetrieveSlottableChests);
    Send(ClaimSlottableChestUnlock, {"0"});
    // The exact list works because LogIn empties the record once it is online, so calls made while
    // logging in do not appear here.
    EXPECT_THAT(TakeCalls(), ElementsAre("first chest Iron", "chest 0 unlocking"));
    Send(ClaimBuySlottableChests, {"0"});
    // Star counts are kept by slot: buying the chest in slot 0 resets the first 3 to 0 and must
    // leave the 3 of slot 1 alone.
    EXPECT_THAT(core().tempStorage->oldStarCounts, ElementsAre(0, 3));
    ExpectRevealed(EGainOrigin::SlottableChests);

    Server("arrange", R"({"chests": [{"type": "Iron"}, {"type": "Brass", "opensIn": 1}]})");
    // The Brass chest opens in 1 second and the server is moved on by 2, so the claim below comes
    // after the opening without a real wait.
    Server("advance", R"({"seconds": 2})");
    Send(ClaimSlottableChest, {"1"});
    EXPECT_THAT(screens.calls, Contains("chest 1 claimed"));
    ExpectRevealed(EGainOrigin::SlottableChests);
}

TEST_F(Economy, EachClaimIsCreditedOnceAndRevealedUnderItsOrigin)
{
    LogInAs(
        R"({"level": 4, "tickets": 500, "calendarDay": 1, "leaguePoints": 70, "leagueRewardIn": 0, "story": "Canyon_2"})");
    Send(ClaimCalendarRewards);
    ExpectRevealed(EGainOrigin::RewardCalendar);
    // The free claim has taken day 0 with nothing bought. This one takes day 1 and counts one
    // purchase, which is what the two recorded calls below say.
    Send(ClaimCalendarRewardsWithPayment);
    ExpectRevealed(EGainOrigin::RewardCalendar);
    EXPECT_THAT(screens.calls, testing::IsSupersetOf({"day 0, 0 bought", "day 1, 1 bought"}));

    Send(ClaimTimelineRewards, {core().timelineManager->GetTimeline()->guid});
    EXPECT_THAT(screens.calls, Contains("stage claimed"));
    ExpectRevealed(EGainOrigin::Timeline);

    // The pointer is taken before the claim and read after it, so the claim has to update this
    // same league object and not put a new one in its place.
    const auto league = Self().leaguesData.at(0);
    EXPECT_EQ(league->currentDivision, 2);
    Send(ClaimLeagueRewards, {league->guid});
    EXPECT_GT(league->rewardAvailableAt, clock.RealSeconds());
    ExpectRevealed(EGainOrigin::Leagues);

    // Sets back the experience already rewarded, so that a level 4 account has something to claim.
    // The client's own figure must then follow the server's new one.
    Server("arrange", R"({"rewardedXp": 0})");
    Send(ClaimMidLevelRewards);
    EXPECT_EQ(GameUtility::CurrentRewardExp(), Server("books")["rewardedXp"].AsInteger());
    ExpectRevealed(EGainOrigin::LevelReward);

    Send(ClaimEventRewards, {"easteregg_zeppelin"});
    EXPECT_EQ(Prefs().GetInt("Zeppelin"), 1);
    // An event's reward has no origin of its own here and is revealed under Shop, like a purchase.
    ExpectRevealed(EGainOrigin::Shop);
    Send(RedeemCode, {"howdy"});
    ExpectRevealed(EGainOrigin::RedeemedCode);
    Send(ClaimStarChestRewards);
    ExpectRevealed(EGainOrigin::RewardChestStory);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(Economy, PendingGainsComeOnTheNotifiersWord)
{
    LogIn();
    Server("hold", R"({"origin": "levelUp", "rewards": {"xp": 20, "chest": "Iron", "thune": 30, "ticket": 4}})");
    // Nothing is sent by the test after the hold: the client has to ask for the gains by itself.
    // Experience serves as the sign that they have arrived.
    Until([] { return Self().experience > 0; });
    ExpectRevealed(EGainOrigin::LevelUp);

    // No screen shows this origin, so nothing may stay missing from the currency bar.
    Server("hold", R"({"origin": "share", "rewards": {"mojo": 7, "xp": 1}})");
    // The first hold brought 20 experience and this one adds 1, so a value above 20 shows that the
    // second answer has been applied.
    Until([] { return Self().experience > 20; });
    EXPECT_EQ(core().tempStorage->mojoToNotify.GetTotal(), 0);
    // The 7 mojo must still be credited; not being held back does not mean being dropped.
    ExpectBooksAgree();

    // An answer without totals is not one whose totals are 0.
    const uint32_t before = Self().thune;
    // The gain of 5 has to be added to the balance known before. Reading the absent total as 0
    // would wipe out the balance. The books are not compared afterwards, since the server never
    // granted these 5.
    Fault(ClaimPendingRewards, 200, R"({"gains": [{"origin": "match", "gains": [{"type": "thune", "value": "5"}]}]})");
    Send(ClaimPendingRewards);
    EXPECT_EQ(Self().thune, before + 5);
}

TEST_F(Economy, StoryRewardsAndTollsReachTheMap)
{
    LogInAs(R"({"story": "Flats_1", "thune": 1000})");
    Send(ClaimStoryRewards, {"Frontier", "Flats", "1"});
    EXPECT_TRUE(core().cardManager->IsCardOwned("Wrangler"));
    // Repeating the claim must lead to a different screen call from the first, which is why both
    // calls are checked together and in order.
    Send(ClaimStoryRewards, {"Frontier", "Flats", "1"});
    EXPECT_THAT(TakeCalls(), ElementsAre("story card", "claim again"));

    StoryRegion& canyon = *core().storyManager->GetRegion("Canyon");
    int toll = 0;
    // The toll's index is searched for instead of written down, so the test keeps working if the
    // toll moves within the region.
    while (Require(canyon.GetStep(toll)).type != StoryStep::EType::toll)
        ++toll;
    // Built as a Value because the step's guid is known only at run time. It places the player at
    // the toll, so that the payment is due.
    server.Control("arrange", Value::MakeObject({{"story", canyon.GetStep(toll)->staticData.guid}}));
    Send(StoryTollPayment, {"Frontier", "Canyon", std::to_string(toll)});
    EXPECT_THAT(TakeCalls(), ElementsAre("toll paid"));
    // The progression is fetched again so that the step's status and the star total reflect the
    // server's state after the payment.
    Send(RetrievePlayerStoryProgression);
    EXPECT_EQ(canyon.GetStep(toll)->Status(), StoryStep::EStatus::complete);
    EXPECT_EQ(core().storyManager->totalStars, Server("books")["stars"].AsInteger());
}

TEST_F(Economy, ProfileAndHandChangesAreThereAtTheNextStart)
{
    LogInAs(R"({"cards": {"Bison": 2}})");
    Send(UpdateNickname, {}, {{"nickname", "Ada"}});
    Send(UpdateAvatar, {}, {{"portrait", "Portrait_Deputy"}, {"frame", "Frame_Normal"}});
    EXPECT_EQ(Self().Name(), "Ada");
    EXPECT_EQ(Self().portrait->Name(), "Portrait_Deputy");
    Send(UpdateHand, {"1"},
         {{"cards", ToJson(HandRecord{{"Bison", "Deputy", "Ironback", "Jackals", "Blaster", "Watchtower"}})}});
    Send(UpdateActiveHandIndex, {"1"});

    // LogIn boots again, so the values below have been loaded afresh and are not left over from
    // the updates above. Bison's level 2 comes from the arrangement, not from the saved hand.
    LogIn();
    const Hand& hand = core().cardManager->GetCurrentModeHands().GetActiveHand();
    EXPECT_EQ(hand.GetCardInSlot(0)->name, "Bison");
    EXPECT_EQ(hand.GetCardInSlotLevel(0), 2);
    EXPECT_EQ(Self().Name(), "Ada");
}

TEST_F(Economy, ATrackThatTheServerNoLongerHasGoesAway)
{
    LogIn();
    ASSERT_TRUE(core().rewardCalendarManager->GetCalendar());
    // A 404 here means that there is no calendar, so the client must let go of the one it holds
    // and not keep showing it.
    Fault(RetrievePlayerRewardCalendar, 404);
    Send(RetrievePlayerRewardCalendar);
    EXPECT_FALSE(core().rewardCalendarManager->GetCalendar());

    Fault(
        RetrievePlayerTimelines, 200,
        R"({"timelines": [{"guid": "next", "progress": 9}], "previousSeasonGains": {"origin": "timeline", "gains": [{"type": "mojo", "value": "3"}]}})");
    Send(RetrievePlayerTimelines);
    // The answer names one timeline, and a count of 1 shows that it replaced the old one instead
    // of joining it. Its progress of 9 becomes the tickets last seen, and the previous season's
    // gains are queued as one entry to notify.
    EXPECT_EQ(core().timelineManager->GetTimelineCount(), 1);
    EXPECT_EQ(core().timelineManager->GetTimeline("next")->lastSeenTickets, 9);
    EXPECT_EQ(core().tempStorage->previousTimelineRewardsToNotify.size(), 1u);
}

} // namespace

} // namespace cb
