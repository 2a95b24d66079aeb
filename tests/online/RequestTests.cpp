/*
 * Checks how requests leave the client and what their answers do, against the running server. A
 * test logs in, queues a Fault where it wants a particular answer, makes the call with Send, then
 * reads three places: the server's own list of requests, the calls noted by the recording panel,
 * and the messages and pop-ups shown. Faults and request lists live in the server and outlast a
 * single call, so the tests that loop over tables clear them between rows. Those tables name the
 * failing row through SCOPED_TRACE.
 */
#include "core/localization/LocalizationManager.h"
#include "core/popups/PopUpPanel.h"
#include "tests/online/OnlineTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sstream>

namespace cb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum EApiRequest;

// One row of the protocol table. A row that leaves out the fields gets an empty string, and so
// sends none.
struct Operation {
    EApiRequest kind;
    std::string line; // With the path parameters a, b and c.
    // Names parted by spaces, in the order in which the server is expected to list them.
    std::string fields;
};

// One row for each request kind, written for version 2 of the API. A line without a, b or c
// belongs to a kind that takes no path parameter, although the test passes three to each kind;
// "@me" is part of the fixed path. A new kind needs a row here, or the size check below fails.
const Operation kProtocol[] = {
    {AcceptGroupInvitation, "PUT /v2/groups/invite/accept", "invitationCode"},
    {BuyProduct, "POST /v2/products/buy", "productGuid currency"},
    {CancelGroupInvitation, "DELETE /v2/user/@me/group/invite/a"},
    {CancelMatchmaking, "DELETE /v2/matchmaking"},
    {ClaimBuySlottableChests, "POST /v2/user/@me/slottable_chests/buy_claim/a"},
    {ClaimCalendarRewards, "POST /v2/user/@me/reward_calendars/claim"},
    {ClaimCalendarRewardsWithPayment, "POST /v2/user/@me/reward_calendars/catchup"},
    {ClaimEventRewards, "POST /v2/user/events/claim/a"},
    {ClaimLeagueRewards, "GET /v2/leagues/a/rewards"},
    {ClaimMidLevelRewards, "POST /v2/user/level_rewards/claim"},
    {ClaimPendingRewards, "POST /v2/user/rewards/claim"},
    {ClaimSlottableChest, "POST /v2/user/@me/slottable_chests/claim/a"},
    {ClaimSlottableChestUnlock, "POST /v2/user/@me/slottable_chests/unlock/a"},
    {ClaimStarChestRewards, "POST /v2/user/@me/star_chest/claim"},
    {ClaimStoryRewards, "POST /v2/story/claim/a/b/c"},
    {ClaimTimelineRewards, "POST /v2/user/timelines/a/claim"},
    {ConfirmMatchmaking, "POST /v2/matchmaking/confirm"},
    {CreateClan, "POST /v2/clans", "name minLevel localization isPrivate blazon maxPlayer"},
    {CreateGroup, "POST /v2/user/@me/group", "selectedMatch"},
    {CreateMatchInstance, "POST /v2/matchinstances", "match name"},
    {CreateUser, "POST /v2/user/create"},
    {DeleteClanMember, "DELETE /v2/user/a/clan"},
    {DeleteGroupMember, "DELETE /v2/user/@me/group/member/a"},
    {InvitePlayerInGroup, "POST /v2/user/@me/group/invite", "targetGuid"},
    {JoinClan, "POST /v2/user/@me/clan", "clanGuid"},
    {JoinGroupAsSpectator, "PUT /v2/groups/spectate", "spectatorCode"},
    {JoinMatchInstance, "POST /v2/matchinstances/join", "instance_id"},
    {LinkStoreAccount, "POST /v2/user/@me/storeid", "googleToken"},
    {PlayStoryMatch, "POST /v2/story/play/a/b/c", "boosters"},
    {PlayTutorial, "POST /v2/tutorial/intro"},
    {ProcessProductIAP, "POST /v2/products/process/a", "receipt transactionId"},
    {RedeemCode, "POST /v2/user/code/redeem/a"},
    {RequestMatchmaking, "POST /v2/matchmaking", "ranked match"},
    {RetrieveAllMatchDetails, "GET /v2/match_details"},
    {RetrieveApiToken, "POST /v2/user/connect", "guid password googleToken"},
    {RetrieveChatHistory, "GET /v2/clan/chat"},
    {RetrieveClanInfo, "GET /v2/clan/a"},
    {RetrieveClans, "GET /v2/clans", "clanCount name minLevel"},
    {RetrieveGamedataAds, "GET /v2/gamedata/ads"},
    {RetrieveGamedataBoosters, "GET /v2/gamedata/boosters"},
    {RetrieveGamedataCards, "GET /v2/gamedata/cards"},
    {RetrieveGamedataGamemodes, "GET /v2/gamedata/gamemodes"},
    {RetrieveGamedataHashes, "GET /v2/gamedata"},
    {RetrieveGamedataLeagues, "GET /v2/gamedata/leagues"},
    {RetrieveGamedataLevels, "GET /v2/gamedata/levels"},
    {RetrieveGamedataLocalization, "GET /v2/gamedata/localization"},
    {RetrieveGamedataMatchCriterias, "GET /v2/gamedata/matchcriterias"},
    {RetrieveGamedataMatches, "GET /v2/gamedata/matches"},
    {RetrieveGamedataChests, "GET /v2/gamedata/chests"},
    {RetrieveGamedataStory, "GET /v2/gamedata/story"},
    {RetrieveGroupInfo, "GET /v2/user/@me/group"},
    {RetrieveMatchPlayersLeaderboard, "GET /v2/matches/a/leaderboards/players", "leaderboardType first count"},
    {RetrieveMatchClanLeaderboard, "GET /v2/matches/a/leaderboards/clan", "leaderboardType clanGuid"},
    {RetrieveMatchAroundPlayerLeaderboard, "GET /v2/matches/a/leaderboards/around_player", "leaderboardType radius"},
    {RetrieveMatchCreationList, "GET /v2/matchinstances/matches"},
    {RetrieveMatchInstances, "GET /v2/matchinstances"},
    {RetrieveMatchmakingMatchs, "GET /v2/matchmaking/matches"},
    {RetrieveMatchRanks, "GET /v2/user/a/match_ranks"},
    {RetrieveNotifierAddress, "POST /v2/notifier"},
    {RetrievePlayerActiveHandIndex, "GET /v2/user/a/active_hand_index"},
    {RetrievePlayerCollections, "GET /v2/user/@me/collections"},
    {RetrievePlayerHands, "GET /v2/user/a/hands"},
    {RetrievePlayerInfo, "GET /v2/user/a/info"},
    {RetrievePlayerLeagues, "GET /v2/user/a/leagues"},
    {RetrievePlayerResources, "GET /v2/user/@me/resources"},
    {RetrievePlayerRewardCalendar, "GET /v2/user/@me/reward_calendars"},
    {RetrievePlayerStoryProgression, "GET /v2/user/@me/story"},
    {RetrievePlayerTimelines, "GET /v2/user/timelines"},
    {RetrieveShopProducts, "GET /v2/products"},
    {RetrieveSlottableChests, "GET /v2/user/@me/slottable_chests"},
    {RetrieveUserAccount, "GET /v2/user", "googleToken"},
    {SendBugReport, "POST /v2/bugs", "matchGuid description"},
    {SendChatMessage, "POST /v2/clan/chat", "message"},
    {StoryTollPayment, "POST /v2/story/pay/a/b/c"},
    {UpdateActiveHandIndex, "PUT /v2/user/@me/active_hand_index/a"},
    {UpdateAvatar, "PUT /v2/user/avatar", "portrait frame"},
    {UpdateClan, "PUT /v2/clan/a", "localization minLevel blazon isPrivate"},
    {UpdateClanLeader, "PUT /v2/clan/leader/a"},
    {UpdateClanRole, "PUT /v2/user/clan/role/a", "newClanRole"},
    {UpdateGroupOwner, "PUT /v2/user/@me/group/owner"},
    {UpdateGroupInviteCode, "POST /v2/user/@me/group/code"},
    {UpdateHand, "PUT /v2/user/@me/hand/a", "cards"},
    {UpdateNickname, "PUT /v2/user/nickname", "nickname"},
    {UpdateSelectedMatch, "POST /v2/match/select", "matchName"},
    {UpgradeCard, "POST /v2/card/a/upgrade"},
};

using Requests = OnlineTest;

TEST_F(Requests, EveryOperationTravelsAsTheProtocolSaysAndSurvivesAnyAnswer)
{
    // The table's lines start with /v2/, while tests that leave this setting alone see /v1/.
    config.apiVersion = 2;
    LogIn();
    // Compares the number of rows with the last kind's value plus one. It relies on UpgradeCard
    // staying last in the enum: a kind added after it would not be missed here. It counts rows
    // only, so a kind listed twice could hide one left out.
    ASSERT_EQ(std::size(kProtocol), static_cast<size_t>(UpgradeCard) + 1);
    for (const auto& [kind, line, names] : kProtocol) {
        SCOPED_TRACE(line);
        ApiFields fields;
        std::string expected = line;
        std::istringstream words(names);
        for (std::string name; words >> name;) {
            // The value holds a space, a non-ASCII letter and the signs that part fields in a
            // query or form, so it comes back whole only if it was escaped on the way.
            fields.push_back({name, "é &=+?"});
            // The server's list hides passwords. RetrieveApiToken is thus expected as "POST
            // /v2/user/connect guid=é &=+? password=(hidden) googleToken=é &=+?".
            expected += ' ' + name + (name == "password" ? "=(hidden)" : "=é &=+?");
        }

        // Empties the list so that its first entry belongs to this row and not to the row before.
        Server("forgetRequests");
        // A server error with no body, then a success whose body cannot be parsed. Nothing is
        // asserted about either result; the client merely has to carry on to the next row.
        for (const auto& [status, body] : {std::pair{500, ""}, {200, "not JSON"}}) {
            // A fault answers a single request, so each Send needs its own, set beforehand.
            Fault(kind, status, body);
            Send(kind, {"a", "b", "c"}, fields);
        }
        // Takes the first entry and not the last, because an answer may set off further requests
        // that are listed after it.
        const Value first = Server("requests")["all"].AsArray().at(0);
        EXPECT_EQ(Describe(first), expected);
        // Creating a user and connecting come before there is a token to send; the other kinds
        // must carry one.
        EXPECT_EQ(first["hasToken"].AsBool(), kind != CreateUser && kind != RetrieveApiToken);
    }
}

TEST_F(Requests, AParameterStaysOnePartOfThePath)
{
    LogIn();
    Server("forgetRequests");
    // An empty part would vanish from the path, and "." and ".." are path steps that URL handling
    // may resolve, so each could address another operation. They must be stopped before sending.
    for (const char* code : {"", ".", ".."})
        Send(RedeemCode, {code});
    // This kind's path has three parameters, so two are not enough and it is not sent either.
    Send(ClaimStoryRewards, {"too", "few"});
    EXPECT_EQ(Server("requests")["count"].AsInteger(), 0);
    // A story claim that never left still tells its screen, which makes the button usable again;
    // the three codes leave no call.
    EXPECT_THAT(TakeCalls(), ElementsAre("claim again"));

    // The space, slash, question mark and hash become %20, %2F, %3F and %23, so the code stays one
    // path segment.
    Send(RedeemCode, {"AB 12/x?#"});
    EXPECT_EQ(Describe(Server("requests")["last"]), "POST /v1/user/code/redeem/AB%2012%2Fx%3F%23");
}

TEST_F(Requests, OnlySomeKindsMayRunTwiceAtOnce)
{
    LogIn();
    // No Settle may come between the two passes: the second must find the first pass's requests
    // still in flight. Then the resources are refused and the player's info is accepted again.
    for (const bool isFirst : {true, false}) {
        EXPECT_EQ(Api().RequestAPI(RetrievePlayerResources), isFirst);
        EXPECT_TRUE(Api().RequestAPI(RetrievePlayerInfo, {"@me"}));
    }
    Settle();
    // Once the first has been answered, the same kind may be sent again.
    Send(RetrievePlayerResources);
    // One from the log-in, one from the loop's first pass and one from the Send above; the refused
    // call never reached the server. The info also comes to three, with one from the log-in and
    // two from the loop.
    EXPECT_EQ(Count("RetrievePlayerResources"), 3);
    EXPECT_EQ(Count("RetrievePlayerInfo"), 3);
}

TEST_F(Requests, AListNeverReceivedIsAskedForAsOftenAsItsKindMayRun)
{
    LogIn();
    const struct {
        EApiRequest kind;
        std::string name;
        ApiPath path;
        int64_t sent; // For two asks in the same frame.
    } kCases[] = {
        {RetrievePlayerTimelines, "RetrievePlayerTimelines", {}, 1},
        {RetrievePlayerHands, "RetrievePlayerHands", {"@me"}, 2},
        {RetrievePlayerActiveHandIndex, "RetrievePlayerActiveHandIndex", {"@me"}, 2},
    };
    for (const auto& [kind, name, path, sent] : kCases) {
        SCOPED_TRACE(name);
        // Forgets what the log-in has received; otherwise these lists could count as received and
        // not be asked for at all.
        Api().ResetSuccessfullRequestTracker();
        // Counts run on from the log-in, so the case compares the difference.
        const int64_t before = Count(name);
        // Both asks come before Settle, when nothing has been received yet. What decides is
        // whether the kind may run twice at once: timelines go out once, hands twice.
        Api().RequestApiIfNeverReceived(kind, path);
        Api().RequestApiIfNeverReceived(kind, path);
        Settle();
        EXPECT_EQ(Count(name) - before, sent);

        // Once received, never again until the next pause.
        Api().RequestApiIfNeverReceived(kind, path);
        EXPECT_TRUE(Api().IsIdle());
    }
}

TEST_F(Requests, ARateLimitIsWaitedOutAndTheCallbackRunsOnce)
{
    LogIn();
    // The first refusal names its wait in a header; the second, set below, has none and must be
    // retried all the same.
    Server("fault", R"({"operation": "ClaimTimelineRewards", "status": 429, "headers": {"x-ratelimit-reset": "40"}})");
    Fault(ClaimTimelineRewards, 429);
    const double start = clock.RealSeconds();
    Send(ClaimTimelineRewards, {"none"});
    // The 40 seconds of the header, and at least one more over the two retries.
    EXPECT_GE(clock.RealSeconds() - start, 41);
    // Two refusals and the request that the server answers itself. The screen hears of the last
    // result alone, hence the single "stage refused".
    EXPECT_EQ(Count("ClaimTimelineRewards"), 3);
    EXPECT_THAT(TakeCalls(), ElementsAre("stage refused"));
}

TEST_F(Requests, EachRefusalShowsItsOwnMessageOrNone)
{
    // The word is the body of the answer. An empty messageKey means that no floating message may
    // appear, and an empty popupKey that no pop-up may.
    struct Refusal {
        EApiRequest kind;
        int status;
        std::string word;
        std::string messageKey;
        std::string popupKey;
    };
    const std::string generic = "KEY_GENERIC_ERROR_OCCURED";
    // The same status can end differently by kind and by word: RedeemCode with 400 shows a message
    // for "Expired" and nothing for "Novel", while ClaimCalendarRewards is silent for "TryAgain"
    // and shows the generic text for "Novel". Status 0 cuts the connection.
    const Refusal refusals[] = {
        {BuyProduct, 400, "NotEnoughCurrency", "KEY_SHOP_FORBIDDEN_ACTION_NOT_ENOUGH_RESOURCE"},
        {BuyProduct, 400, "InvalidCurrencyForThisProduct", "The purchase failed (A400)."},
        {BuyProduct, 200, "<html>", generic},
        {BuyProduct, 0},
        {ClaimSlottableChestUnlock, 404, "", "KEY_SLOTTABLE_CHEST_ALREADY_UNLOCKED"},
        {ClaimSlottableChestUnlock, 400, "InvalidSlotId"},
        {ClaimBuySlottableChests, 400, "NotEnoughCurrency", "KEY_ERROR_NOT_ENOUGHT_RESOURCES"},
        {ClaimBuySlottableChests, 500},
        {StoryTollPayment, 403, "", "KEY_STEP_IS_LOCKED_ERROR"},
        {StoryTollPayment, 400, "", "KEY_ALREADY_PAID_ERROR"},
        {ClaimCalendarRewards, 400, "TryAgain"},
        {ClaimCalendarRewards, 400, "Novel", generic},
        {ClaimCalendarRewards, 500},
        {ClaimLeagueRewards, 400, "MustWait"},
        {RedeemCode, 400, "Expired", "KEY_REDEEM_CODE_EXPIRED"},
        {RedeemCode, 400, "Novel"},
        {RequestMatchmaking, 404, "", "KEY_MATCH_ERROR_MATCH_NOT_FOUND"},
        {AcceptGroupInvitation, 403, "", "KEY_GROUP_FORBIDDEN_ACTION_GROUP_IN_MATCH"},
        {JoinGroupAsSpectator, 400, "AlreadySpectating", "KEY_GROUP_FORBIDDEN_ACTION_ALREADY_SPECTATING"},
        {JoinClan, 403, "PlayerLevelTooLow", "", "KEY_CLAN_FORBIDDEN_PRIVATE_CLAN"},
        {JoinClan, 0},
        {DeleteClanMember, 403, "PlayerIsLeader", "", "KEY_CLAN_NEW_LEADER_REQUIRED"},
        {RetrieveClans, 202, "{}", "", generic},
        {RetrieveMatchAroundPlayerLeaderboard, 0, "", "", generic},
    };
    LogIn();
    for (const auto& [kind, status, word, messageKey, popupKey] : refusals) {
        SCOPED_TRACE(fmt::format("{} {} {}", static_cast<int>(kind), status, word));
        Fault(kind, status, word);
        Send(kind, {"a", "b", "c"});
        // Several rows share a kind, so a fault left unused must not answer a later row.
        Server("clearFaults");
        // Messages are compared as localised text, the pop-up below by its key. Taking both also
        // empties them for the next row.
        EXPECT_EQ(TakeMessages(), messageKey.empty() ? std::vector<std::string>() : std::vector{Loc(messageKey)});
        EXPECT_EQ(TakePopup(), popupKey);
    }
}

TEST_F(Requests, FailuresAndTheChestSlotsAreLoggedInTheirOwnWords)
{
    // Status 0 differs here from the table of refusals: no fault is set, so the connection is not
    // cut.
    struct Case {
        EApiRequest kind;
        int status; // 0 for the server's own answer
        std::string body;
        std::string logged; // as its level and its text
    };
    const std::vector<Case> cases{
        {SendBugReport, 500, "", "0 (#500) Internal Server Error"},
        {SendBugReport, 404, "", "0 (#404) Not Found"},
        {ProcessProductIAP, 402, "ReceiptRefused",
         "2 (APIManager) - \"ProcessProductIAP_Callback\" -> StatusCode: 402 / ReceiptRefused"},
        {RetrieveSlottableChests, 0, "", "0 {\"chests\":"},
    };
    LogIn();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.logged);
        if (test.status != 0)
            Fault(test.kind, test.status, test.body);
        std::vector<std::string> logged;
        {
            // Lives for this block alone, so that it collects what Send causes and not the
            // clean-up after it. Other tags are passed over.
            const LogSink sink([&](const LogEntry& a_entry) {
                if (a_entry.tag == "General")
                    logged.push_back(fmt::format("{} {}", static_cast<int>(a_entry.level), a_entry.message));
            });
            // The receipt fields are meant for ProcessProductIAP, and the other rows send them
            // along.
            Send(test.kind, {"a"}, {{"receipt", "r"}, {"transactionId", "t"}});
        }
        Server("clearFaults");
        TakeMessages();
        TakePopup();
        // A prefix among possibly other lines is enough, since the chest slots are logged as JSON
        // whose contents vary.
        EXPECT_THAT(logged, Contains(testing::StartsWith(test.logged)));
    }
}

TEST_F(Requests, ALongBugReportIsSentAgainWhole)
{
    LogIn();
    const std::string description(300, 'x');
    // Good for one request: the first report fails, and the one sent from the pop-up gets the
    // server's own answer.
    Fault(SendBugReport, 500);
    Send(SendBugReport, {}, {{"matchGuid", "m"}, {"description", description}});
    EXPECT_EQ(TakePopup(), "KEY_BUG_REPORT_FAIL");
    // Confirming the failure pop-up sends the report again without the test passing the text a
    // second time, so the client must have kept all 300 characters.
    core().popupPanel->PopupAction(PopUpPanel::EResponse::Valid);
    Settle();
    EXPECT_EQ(TakePopup(), "KEY_BUG_REPORT_SENT");
    EXPECT_EQ(Describe(Server("requests")["last"]), "POST /v1/bugs matchGuid=m description=" + description);
}

} // namespace

} // namespace cb
