/*
 * Checks that currencies, cards, chests and rewards change by the right amounts, and not at all
 * when a request is refused. Each test gets its own server and a player with 200 thune and 50
 * mojo, and uses arrange to set up the rest. Books and Count read the player's state back, so the
 * sums are checked against the account and not just the answer. Waiting times pass by moving the
 * server's clock.
 */
#include "tests/server/rest/RestClient.h"

namespace cb::server {
namespace {

class Economy : public testing::Test {
protected:
    void Advance(int a_seconds) { m_server.Control("advance", Value::MakeObject({{"seconds", a_seconds}})); }

    const harness::ServerProcess m_server;
    RestClient m_ada{m_server, R"({"thune": 200, "mojo": 50})"};
};

TEST_F(Economy, RefusalsLeaveTheBooksAsTheyWere)
{
    // Chosen so that each refusal has one cause. An upgrade of Deputy takes 50 thune and 4 pieces,
    // as the next test shows: 9 pieces are enough and 10 thune are not, so money is what fails.
    m_ada.Control("arrange", R"({"thune": 10, "pieces": {"Deputy": 9}, "story": "Springs_3", "level": 4})");
    // Asked before the snapshot, so anything this request itself changes is already part of it.
    m_ada.Ask("GET user/@me/slottable_chests");
    const Value before = m_ada.Books();
    const std::vector<std::tuple<std::string, HttpFields, std::string>> cases = {
        {"POST card/Deputy/upgrade", {}, "400 NotEnoughCurrency"},
        {"POST card/Blaster/upgrade", {}, "400 NotEnoughPieces"},
        {"POST card/Bison/upgrade", {}, "403 NotOwned"},
        {"POST products/buy", {{"productGuid", "IronChest"}, {"currency", "thune"}}, "400 NotEnoughCurrency"},
        {"POST products/buy",
         {{"productGuid", "MojoBarrel"}, {"currency", "free"}},
         "400 InvalidCurrencyForThisProduct"},
        {"POST products/buy", {{"productGuid", "FrameTurquoise"}, {"currency", "thune"}}, "400 NotAvailable"},
        {"POST products/process/google", {{"receipt", "{}"}, {"transactionId", "1"}}, "402 InvalidReceipt"},
        {"PUT user/avatar", {{"portrait", "Portrait_Bison"}, {"frame", "Frame_Normal"}}, "403 NotOwned"},
        {"PUT user/@me/active_hand_index/3", {}, "400 InvalidHand"},
        {"PUT user/@me/hand/0",
         {{"cards", R"({"cards": ["Deputy", "Deputy", "Jackals", "Blaster", "Ironback", "PowderKeg"]})"}},
         "400 RepeatedCategory"},
        {"POST user/@me/slottable_chests/unlock/0", {}, "400 NotEnoughStars"},
        {"POST user/@me/slottable_chests/claim/-1", {}, "400 InvalidSlotId"},
        {"POST story/pay/Frontier/Springs/3", {}, "400 NotEnoughCurrency"},
        {"POST story/claim/Frontier/Springs/6", {}, "403 StepIsLocked"},
        {"POST story/claim/Frontier/Flats/1", {}, "400 AlreadyCompleted"},
        {"POST user/timelines/season-0/claim", {}, "400 NothingToClaim"},
        {"GET leagues/4d3c48b6-dbaf-4dc6-9ef0-e0418376f325/rewards", {}, "400 MustWait"},
        {"POST user/code/redeem/goldrush", {}, "400 Expired"},
        {"POST user/code/redeem/centennial", {}, "400 NotActiveYet"},
    };
    for (const auto& [line, fields, refusal] : cases)
        EXPECT_EQ(m_ada.Refusal(line, fields), refusal) << line;
    // Compared once after all the cases: a refusal that still took or gave something would show
    // here, though not which one it was.
    EXPECT_EQ(m_ada.Books(), before);
}

TEST_F(Economy, AnUpgradeIsChargedAndCanRaiseThePlayersLevel)
{
    m_ada.Control("arrange", R"({"xp": 30, "pieces": {"Deputy": 5}})");
    // The 8 xp on top of the arranged 30 make 38, enough for level 2, so one upgrade reports two
    // gains.
    EXPECT_EQ(m_ada.Ask("POST card/Deputy/upgrade")["gains"],
              ParseJson(R"([{"type": "xp", "value": "8"}, {"type": "level", "value": "2"}])"));
    const Value books = m_ada.Books();
    // The price was 50 thune, from 200 to 150, and 4 pieces, from 5 to 1.
    EXPECT_EQ(books["thune"], 150);
    EXPECT_EQ(books["pieces"]["Deputy"], 1);
    EXPECT_EQ(books["cards"]["Deputy"], 1);

    EXPECT_EQ(m_ada.Ask("POST user/level_rewards/claim")["newRewardExp"], 15);
    EXPECT_EQ(m_ada.Refusal("POST user/level_rewards/claim"), "400 NothingToClaim");
}

TEST_F(Economy, WhatComesBackWithTimeIsGivenOnceUntilThen)
{
    // Makes the league reward due now; otherwise its first claim would be refused with MustWait.
    m_ada.Control("arrange", R"({"leagueRewardIn": 0})");
    const std::vector<std::pair<std::string, HttpFields>> claims = {
        {"POST products/buy", {{"productGuid", "DailyThune"}, {"currency", "free"}}},
        {"POST user/events/claim/share", {}},
        {"POST user/@me/reward_calendars/claim", {}},
        {"GET leagues/4d3c48b6-dbaf-4dc6-9ef0-e0418376f325/rewards", {}},
    };
    // On each day every claim works once and its repeat is refused. Moving on by 86400 seconds, a
    // full day, opens them all again.
    for (int day = 0; day < 2; ++day) {
        for (const auto& [line, fields] : claims) {
            EXPECT_EQ(m_ada.Send(line, fields).status, 200) << line;
            EXPECT_EQ(m_ada.Refusal(line, fields), "400 MustWait") << line;
        }
        Advance(86400);
    }
    // The start of 200, twice the 210 in brackets, and 100 more make 720.
    EXPECT_EQ(m_ada.Count("thune"), 200 + 2 * (50 + 100 + 60) + 100);
}

TEST_F(Economy, AReceiptIsCreditedOnce)
{
    const HttpFields purchase = {
        {"receipt", R"({"store": "sandbox", "productId": "mojo_small", "transactionId": "7"})"},
        {"transactionId", "7"}};
    EXPECT_EQ(m_ada.Ask("POST products/process/google", purchase)["gains"].AsArray().size(), 1u);
    // Sending the same receipt again is not an error, which lets a client repeat a request whose
    // answer it lost. It just gains nothing, and mojo rises once, from 50 to 150.
    EXPECT_EQ(m_ada.Ask("POST products/process/google", purchase)["gains"].AsArray().size(), 0u);
    EXPECT_EQ(m_ada.Count("mojo"), 150);
}

TEST_F(Economy, ChestsUnlockOneAtATimeAndTheRowMovesUp)
{
    m_ada.Control("arrange", R"({"chests": [{"type": "Wooden"}, {"type": "Brass"}, {"type": "Iron", "stars": 1}]})");
    const std::string slots = "POST user/@me/slottable_chests/";
    // The middle chest is opened on purpose, so that its removal leaves neighbours on both sides.
    EXPECT_EQ(m_ada.Ask(slots + "unlock/1")["unlockedIn"], 1800);
    EXPECT_EQ(m_ada.Refusal(slots + "unlock/0"), "400 AnotherChestUnlocking");
    EXPECT_EQ(m_ada.Refusal(slots + "claim/1"), "400 ChestUnlocking");

    // 1000 of the 1800 seconds pass, and the 800 that remain are bought off for 5.
    Advance(1000);
    const Value bought = m_ada.Ask(slots + "buy_claim/1");
    EXPECT_EQ(bought["viverCost"], 5);
    const Value row = m_ada.Ask("GET user/@me/slottable_chests")["chests"];
    // With slot 1 emptied, Wooden stays at 0 and can be unlocked again, Iron moves from 2 to 1,
    // and the chest the purchase announced stands at index 3.
    EXPECT_EQ(row.AsArray().at(0)["state"], "unlockable");
    EXPECT_EQ(row.AsArray().at(1)["type"], "Iron");
    EXPECT_EQ(row.AsArray().at(3), bought["nextChest"]);

    // Counted after the bought chest was paid out, so the difference is this chest's thune alone.
    const int64_t before = m_ada.Count("thune");
    m_ada.Ask(slots + "unlock/0");
    Advance(15);
    const Value gains = m_ada.Ask(slots + "claim/0")["gainNotification"]["gains"];
    // The gain's value is itself JSON text and has to be parsed a second time to reach the amounts
    // inside.
    const Value thune = ParseJson(gains.AsArray().at(0)["value"].AsString())["gains"].AsArray().at(0);
    EXPECT_EQ(m_ada.Count("thune"), before + std::stoi(thune["value"].AsString()));
}

TEST_F(Economy, MissedCalendarDaysCostMoreAndMore)
{
    const std::string calendar = "POST user/@me/reward_calendars/";
    Advance(2 * 86400);
    EXPECT_EQ(m_ada.Ask(calendar + "claim")["lastReward"], 0);
    // Two days went by before the first claim, so two can be caught up, the second at twice the
    // price; a third attempt finds nothing missing.
    for (const int price : {5, 10})
        EXPECT_EQ(m_ada.Ask(calendar + "catchup")["cost"].AsArray().at(0)["value"], price);
    EXPECT_EQ(m_ada.Refusal(calendar + "catchup"), "400 UpToDate");
    // The catch-ups cost 5 + 10 = 15 mojo and the rewards brought 10, which leaves 45.
    EXPECT_EQ(m_ada.Count("mojo"), 50 - 15 + 10);

    // Seven days in all since the start: the next calendar is in place, with -1 for nothing
    // claimed yet and its first reward ready.
    Advance(5 * 86400);
    const Value next = m_ada.Ask("GET user/@me/reward_calendars");
    EXPECT_EQ(next["guid"], "calendar-1");
    EXPECT_EQ(next["lastReward"], -1);
    EXPECT_EQ(next["nextClaimIn"], 0);
}

TEST_F(Economy, AnEndedSeasonPaysItsUnclaimedStages)
{
    m_ada.Control("arrange", R"({"tickets": 22})");
    m_ada.Ask("POST user/timelines/season-0/claim");
    EXPECT_EQ(m_ada.Ask("GET user/timelines")["timelines"].AsArray().at(0)["lastClaimedStage"], 1);

    // After 28 days the season is over. The next look at the timelines pays what was left
    // unclaimed, here 10 mojo, and shows the new season at zero.
    Advance(28 * 86400);
    const Value answer = m_ada.Ask("GET user/timelines");
    EXPECT_EQ(answer["previousSeasonGains"]["gains"], ParseJson(R"([{"type": "mojo", "value": "10"}])"));
    EXPECT_EQ(answer["timelines"].AsArray().at(0)["progress"], 0);
}

TEST_F(Economy, HeldRewardsEnterTheBooksWhenClaimed)
{
    m_ada.GoOnline();
    m_ada.Control("hold", R"({"rewards": {"thune": 25}})");
    m_ada.Await("NEW_PENDING_GAINS");
    // Held rewards are announced but not yet counted: 200 stays 200 until the claim makes it 225.
    // A second claim succeeds with an empty list.
    EXPECT_EQ(m_ada.Ask("GET user/@me/resources")["thune"], 200);
    EXPECT_EQ(m_ada.Ask("POST user/rewards/claim")["upToDatePlayerInfo"]["thune"], 225);
    EXPECT_EQ(m_ada.Ask("POST user/rewards/claim")["gains"], Value::MakeArray());
}

} // namespace
} // namespace cb::server
