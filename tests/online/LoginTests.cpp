/*
 * Takes the client through starting, logging in, losing the server and coming back, and judges it
 * mainly by the requests the server has logged. The fixture's helpers turn that log into lists of
 * operations. Tests that expect to get online use LogIn; those that expect the login to be held up
 * call Boot and BeginLogin and step the game themselves. Time is the test's own clock, moved by
 * stepping or advancing, except where real waiting on a socket is measured. The server keeps its
 * accounts and its request log across restarts of the client, so a test clears the log when it
 * wants to count afresh.
 */
#include "core/popups/PopUpPanel.h"
#include "core/startup/MaintenancePanel.h"
#include "engine/storage/Files.h"
#include "online/notifier/WebSocketManager.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/shop/ShopManager.h"
#include "playerdata/story/StoryManager.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/Eventually.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace cb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

struct Login : OnlineTest {
    std::vector<std::string> Operations() const
    {
        std::vector<std::string> operations;
        // Kept in a local because the loop reads from inside it, and the answer must live as long
        // as the loop.
        const Value requests = Server("requests");
        for (const Value& request : requests["all"].AsArray())
            operations.push_back(request["operation"].AsString());
        return operations;
    }

    std::vector<std::string> GamedataDownloads() const
    {
        auto operations = Operations();
        // Drops what is not a gamedata download: RetrieveGamedataHashes goes, as it fetches the
        // hashes and no content, while RetrieveGamedataCards stays.
        std::erase_if(operations, [](const std::string& a_name) {
            return !a_name.starts_with("RetrieveGamedata") || a_name.ends_with("Hashes");
        });
        return operations;
    }

    // The log is cleared between quitting and starting, so that Operations and Count afterwards
    // cover the new start alone.
    void LogInAgain()
    {
        Quit();
        Server("forgetRequests");
        LogIn();
    }

    static bool IsMaintenanceShown() { return core().maintenancePanel->GetNode().IsActive(); }
};

TEST_F(Login, AFirstStartCreatesTheAccountAndFetchesEverything)
{
    std::string log;
    // The sink writes into the string above, which is declared first and so outlives it. Being
    // optional, it can be removed right after the login.
    std::optional<LogSink> sink(std::in_place, [&](const LogEntry& a_entry) { log.append(a_entry.message); });
    LogIn();
    sink.reset();

    const auto operations = Operations();
    EXPECT_THAT(std::span(operations).first(2), ElementsAre("CreateUser", "RetrieveApiToken"));
    EXPECT_THAT(operations,
                IsSupersetOf({"RetrieveGamedataHashes", "RetrievePlayerCollections", "RetrievePlayerTimelines",
                              "RetrievePlayerRewardCalendar", "RetrievePlayerActiveHandIndex", "RetrieveGroupInfo",
                              "RetrieveShopProducts", "RetrievePlayerStoryProgression", "RetrievePlayerInfo",
                              "RetrievePlayerResources", "RetrieveAllMatchDetails"}));
    // The same number is checked against the cache files at the end: 11 downloads leave 11 files.
    EXPECT_EQ(GamedataDownloads().size(), 11u);
    // From the request for the notifier's address onwards no gamedata may be asked for, so the
    // gamedata has to be complete before the notifier is set up.
    EXPECT_THAT(std::span(std::ranges::find(operations, "RetrieveNotifierAddress"), operations.end()),
                testing::Each(Not(HasSubstr("Gamedata"))));
    EXPECT_EQ(storyEntries, 1);

    const Value books = Server("books");
    EXPECT_EQ(Self().Guid(), books["guid"].AsString());
    EXPECT_EQ(Self().Name(), books["nickname"].AsString());
    EXPECT_EQ(Self().level, 1u);
    EXPECT_TRUE(Self().frame && Self().portrait);
    EXPECT_EQ(core().inventoryManager->GetItem("Posse")->quantity, books["boosters"]["Posse"].AsInteger());
    EXPECT_EQ(core().cardManager->GetCurrentModeHands().GetActiveHand().GetCardInSlot(0)->name, "Deputy");
    EXPECT_EQ(core().cardManager->GetCardByName("Bison")->shopProduct->apiProduct.guid, "CardBison");
    EXPECT_EQ(core().storyManager->GetCurrentStep()->staticData.guid, "Flats_0");
    EXPECT_TRUE(core().tempStorage->matchRankReceived);
    for (const auto& card : core().cardManager->GetCardList())
        EXPECT_EQ(card->GetPortrait()->Name(), "Card_" + card->name);

    const std::string password = Self().Password();
    // Stops the test on a short password, because an empty one is found in every text and a very
    // short one could turn up by chance, which would make the searches below meaningless.
    ASSERT_GE(password.size(), 16u);
    EXPECT_THAT(log, Not(testing::AnyOf(HasSubstr(password), HasSubstr(Api().apiToken->fullTokenData))));
    // Quitting first means that files written on the way out are searched as well.
    Quit();
    int cacheFiles = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        // The comparison yields 0 or 1, so this counts the matching names.
        cacheFiles += file.path().filename().string().starts_with("RetrieveGamedata");
        EXPECT_FALSE(file.is_regular_file() && ReadFile(file).find(password) != std::string::npos) << file;
    }
    EXPECT_EQ(cacheFiles, 11);
}

TEST_F(Login, ALaterStartDownloadsOnlyWhatHasChangedOrIsDamaged)
{
    LogIn();
    // Copied, because the path is needed again after the restarts below.
    const auto folder = Storage::Current().folders.data;
    LogInAgain();
    EXPECT_EQ(Count("CreateUser"), 0);
    // No download and yet a filled card list: the cards must have come from the cache.
    EXPECT_THAT(GamedataDownloads(), IsEmpty());
    EXPECT_FALSE(core().cardManager->GetCardList().empty());

    Server("touchGamedata", R"({"kind": "cards"})");
    LogInAgain();
    EXPECT_THAT(GamedataDownloads(), ElementsAre("RetrieveGamedataCards"));

    Value cached = ParseJson(ReadFile(folder / "RetrieveGamedataStory.dat"));
    // Replaces the content with JSON that breaks off after an opening bracket, while the file
    // around it stays well formed. The damage therefore shows only when the content itself is
    // parsed, and only this one kind may be fetched again.
    cached.Set("data", "{\"worlds\": [");
    WriteFileAtomically(folder / "RetrieveGamedataStory.dat", WriteJson(cached));
    LogInAgain();
    EXPECT_THAT(GamedataDownloads(), ElementsAre("RetrieveGamedataStory"));
}

TEST_F(Login, AnEmptyListOfLeaguesReplacesTheLeaguesKnown)
{
    LogIn();
    // A reference held across the second download, so it sees the list that the progress holds at
    // the end.
    const auto& leagues = core().tempStorage->progress.leagues;
    EXPECT_FALSE(leagues.empty());
    const int64_t downloads = Count("RetrieveGamedataLeagues");

    Server("touchGamedata", R"({"kind": "leagues"})");
    // The hash has just been changed by the touch, which makes the client ask again; this answer
    // then takes the place of the real one once. A growth of exactly one download below shows that
    // an empty list is accepted and not asked for again, unlike empty data.
    Fault(RetrieveGamedataLeagues, 200, R"({"hash": "none", "data": "{\"leagues\": []}"})");
    Send(RetrieveGamedataHashes);
    Settle();
    EXPECT_EQ(Count("RetrieveGamedataLeagues"), downloads + 1);
    EXPECT_THAT(leagues, IsEmpty());
}

TEST_F(Login, EmptyGamedataIsAskedForAtTheSupervisorsPaceWhileAnswersAreHeld)
{
    // A count of -1 keeps the fault in force until clearFaults. With it the login cannot finish,
    // which is why Boot and BeginLogin are used here and not LogIn.
    Server(
        "fault",
        R"({"operation": "RetrieveGamedataAds", "status": 200, "body": "{\"hash\":\"h\",\"data\":\"\"}", "count": -1})");
    Boot();
    BeginLogin();
    Until([&] { return Count("RetrieveGamedataAds") == 1; });
    const double start = clock.RealSeconds();
    Until([&] { return Count("RetrieveGamedataAds") == 5; });
    // From the first to the fifth request there are four pauses, which together must take at least
    // 5 seconds. Asking again at once on each empty answer would fail here.
    EXPECT_GE(clock.RealSeconds() - start, 5);
    EXPECT_FALSE(Self().isResourcesInit);
    // The request is refused outright while the gamedata is incomplete. Send cannot be used, as it
    // expects the request to be accepted.
    EXPECT_FALSE(Api().RequestAPI(RetrievePlayerResources));
    EXPECT_EQ(storyEntries, 0);

    Server("clearFaults");
    WaitUntilOnline();
    EXPECT_TRUE(Self().isResourcesInit);
    // One request in total: the refused one above never reached the server, and the held resources
    // are not fetched twice.
    EXPECT_EQ(Count("RetrievePlayerResources"), 1);
}

TEST_F(Login, AnExpiredOrRefusedTokenIsRenewedAndEverythingFetchedAgain)
{
    LogIn();
    Server("arrange", R"({"thune": 1111})");
    // Moves the clock by exactly the lifetime that is left, up to the moment of expiry.
    clock.Advance(Api().apiToken->expireAt - clock.RealSeconds());
    Send(RetrieveMatchmakingMatchs);
    EXPECT_FALSE(core().tempStorage->matchmakingMatches.empty());
    // Only thune was changed on the server, and the match list does not carry it, so the new
    // balance shows that the renewal fetched the player's data too.
    EXPECT_EQ(Self().thune, 1111u);

    // A 401 with an unfamiliar body must not count as a refused token. The count stays at 2: one
    // token from the login and one from the expiry.
    Fault(RetrieveMatchmakingMatchs, 401, "SomethingElse");
    Send(RetrieveMatchmakingMatchs);
    EXPECT_EQ(Count("RetrieveApiToken"), 2);

    Server("arrange", R"({"thune": 2222})");
    Server("revokeTokens");
    Send(RetrieveMatchmakingMatchs);
    // The renewal and the fetching of everything follow the refusal, so the new balance is waited
    // for and not read at once.
    Until([] { return Self().thune == 2222; });
    EXPECT_EQ(Count("RetrieveApiToken"), 3);
    // Renewing the token happens in place and must not send the player through the story state
    // again.
    EXPECT_EQ(storyEntries, 1);
}

TEST_F(Login, ALostAccountIsReplacedOnlyOnThePlayersWord)
{
    LogIn();
    const std::string lost = Self().Guid();
    Quit();
    Server("deleteAccount");
    Boot();
    BeginLogin();
    // Cancel comes first and must lead to the same question again, since TakePopup hides the popup
    // and the second round waits for it to be shown anew. Valid then lets the new account be
    // created.
    for (const auto response : {PopUpPanel::EResponse::Cancel, PopUpPanel::EResponse::Valid}) {
        Until([&] { return TakePopup() == "KEY_OPTIONS_NO_ACCOUNT"; });
        Server("forgetRequests");
        // Five seconds without an answer from the player must bring no request at all, and the old
        // guid must still be there.
        Pass(5);
        EXPECT_THAT(Operations(), IsEmpty());
        EXPECT_EQ(Self().Guid(), lost);
        core().popupPanel->PopupAction(response);
    }
    WaitUntilOnline();
    EXPECT_NE(Self().Guid(), lost);
}

TEST_F(Login, APasswordThatCannotBeReadAsksTooAndAnEmptyIdentityReplacesNothing)
{
    LogIn();
    const std::string guid = Self().Guid();
    // The guid stays known while its password is gone, so the account cannot be used although the
    // server still has it.
    Storage::Current().protectedStore.DeleteKey("PlayerPassword");
    Boot();
    BeginLogin();
    Until([&] { return TakePopup() == "KEY_OPTIONS_NO_ACCOUNT"; });
    // The player agrees to a new account, but the answer carries no identity. The old guid must
    // survive this, and the maintenance panel takes over.
    Fault(CreateUser, 200, "{}");
    core().popupPanel->PopupAction(PopUpPanel::EResponse::Valid);
    Settle();
    EXPECT_EQ(Self().Guid(), guid);
    EXPECT_TRUE(IsMaintenanceShown());
}

TEST_F(Login, AMaintenanceIsAnnouncedCountedDownAndShown)
{
    LogIn();
    Server("maintenance", R"({"in": 600})");
    Until([] { return core().maintenancePanel->IsMaintenancePlanned(); });
    // Withdraws the plan received so far, so that the next request has to bring it back through
    // its own answer.
    core().maintenancePanel->SetMaintenanceActive(false);
    Send(RetrievePlayerResources);
    EXPECT_NEAR(core().maintenancePanel->maintenanceAt - clock.RealSeconds(), 600, 30);
    // 500 seconds leave about 100 of the 600, so nothing shows yet. The further 101 make 601 and
    // pass the planned moment.
    clock.Advance(500);
    Step();
    EXPECT_FALSE(IsMaintenanceShown());
    clock.Advance(101);
    Step();
    EXPECT_TRUE(IsMaintenanceShown());

    Server("clearFaults");
    Send(RetrievePlayerResources);
    EXPECT_FALSE(IsMaintenanceShown());
    // A 503 with this body shows the panel at once, without a plan before it.
    Fault(RetrievePlayerResources, 503, "Maintenance");
    Send(RetrievePlayerResources);
    EXPECT_TRUE(IsMaintenanceShown());
}

TEST_F(Login, AnOutageRaisesTheBannerSpacesTheAttemptsAndEndsUnaided)
{
    LogIn();
    // The first login leaves an account behind, so this start needs no new one. The server is
    // stopped before the login begins, so that the very first attempt fails.
    Boot();
    server.Stop();
    BeginLogin();

    // The clock stands still during each attempt, so that the pauses are the supervisor's alone.
    std::vector<long> pauses;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        // One failure alone raises no banner; it is up from the second attempt on.
        EXPECT_EQ(IsBannerShown(), attempt >= 2) << attempt;
        while (!Api().IsIdle())
            Application::Current().Step();
        const double failedAt = clock.RealSeconds();
        // Unlike the loop above, Step moves the clock, so the time until the next request is the
        // pause itself.
        while (Api().IsIdle())
            Step();
        pauses.push_back(std::lround(clock.RealSeconds() - failedAt));
    }
    EXPECT_LE(pauses.at(0), 1);
    // After the first quick retry the pauses grow by one second each: 3 after the second failure,
    // then 4, 5 and 6.
    EXPECT_THAT(std::span(pauses).subspan(1), ElementsAre(3, 4, 5, 6));

    server.Start();
    WaitUntilOnline();
    Pass(1.1);
    EXPECT_FALSE(IsBannerShown());
    // One entry for the login before the outage and one for the login after it; the counter is not
    // reset by Boot.
    EXPECT_EQ(storyEntries, 2);
}

TEST_F(Login, TheNotifierComesBackAfterALossAndAfterAPause)
{
    LogIn();
    Server("dropNotifier");
    Until([&] { return Count("RetrieveNotifierAddress") == 2; });
    WaitUntilOnline();

    Api().RequestApiIfNeverReceived(RetrievePlayerTimelines);
    // The timelines were received during login, so nothing is sent. After the pause the same call
    // does send, because what counts as received has been forgotten, and that makes the 2 below.
    EXPECT_TRUE(Api().IsIdle());
    core().ApplicationPause(true);
    EXPECT_EQ(core().webSocketManager->GetWebSocketStatus("notifier"), EWebSocketState::Closed);
    core().ApplicationPause(false);
    Api().RequestApiIfNeverReceived(RetrievePlayerTimelines);
    WaitUntilOnline();
    EXPECT_EQ(Count("RetrievePlayerTimelines"), 2);
}

// During play no frame waits for the server's answer; a pause or the quit waits a moment for it.
TEST_F(Login, TheNotifierTakesLeaveOfTheServerWithoutHoldingUpTheGame)
{
    using Clock = std::chrono::steady_clock;
    const auto pause = [&] { core().ApplicationPause(true); };
    const auto replace = [&] { core().webSocketManager->OpenWebSocket("notifier", "ws://127.0.0.1:1/"); };
    const auto close = [&] { core().webSocketManager->CloseWebSocket("notifier"); };
    const auto quit = [&] { Quit(); };
    // Each case gives its name, the way of leaving, whether the server is frozen and the time
    // allowed. During play the limit is half the closing wait even with a frozen server, so
    // waiting it out would fail; a pause or quit may take up to twice that wait if the server is
    // frozen.
    const struct {
        const char* when;
        std::function<void()> leave;
        bool isServerFrozen;
        Clock::duration longest;
    } kCases[] = {
        {"pause", pause, false, WebSocketManager::kCloseWait},
        {"quit", quit, false, WebSocketManager::kCloseWait},
        {"another address", replace, false, WebSocketManager::kCloseWait / 2},
        {"named", close, false, WebSocketManager::kCloseWait / 2},
        {"pause, server frozen", pause, true, 2 * WebSocketManager::kCloseWait},
        {"quit, server frozen", quit, true, 2 * WebSocketManager::kCloseWait},
        {"another address, server frozen", replace, true, WebSocketManager::kCloseWait / 2},
        {"named, server frozen", close, true, WebSocketManager::kCloseWait / 2},
    };
    for (const auto& [when, leave, isServerFrozen, longest] : kCases) {
        SCOPED_TRACE(when);
        LogIn();
        const auto countClosed = [&] { return Server("books")["closedByClients"].AsInteger(); };
        // The server counts closings over its whole run, so each case compares with the number
        // before it.
        const int64_t closed = countClosed();
        if (isServerFrozen)
            server.Pause();
        const Clock::time_point start = Clock::now();
        leave();
        EXPECT_LT(Clock::now() - start, longest);
        // Has to come before the next round, whose login needs an answering server.
        server.Resume();
        // A frozen server is not required to have noticed the goodbye, so the count is checked
        // only for a running one, with some time to arrive.
        if (!isServerFrozen) {
            EXPECT_TRUE(Eventually([&] { return countClosed() == closed + 1; }));
        }
    }
}

TEST_F(Login, ATokenLivesAsLongAsItsClaimsSayWhateverTheDate)
{
    Boot();
    // "iat" 1000 and "exp" 4600, unpadded, with both of the URL alphabet's own letters.
    const auto token = ApiToken::Parse("head.eyJpYXQiOjEwMDAsImV4cCI6NDYwMCwieCI6Ij8_Pz4-PiJ9IA.signature");
    ASSERT_TRUE(token);
    // The claims give a lifetime of 4600 - 1000 = 3600 seconds, counted from the moment of parsing
    // and not from the claims' own date. After 3599 seconds the token still holds; 1.001 more make
    // 3600.001 and end it.
    clock.Advance(3599);
    EXPECT_TRUE(token->IsValid());
    clock.Advance(1.001);
    EXPECT_FALSE(token->IsValid());
    // Among these are an empty text, too few and too many parts, and a payload with characters
    // outside base64. Parse must answer with nothing for them.
    for (const char* malformed : {"", "a.b", "a.b.c.d", "a.!!.c", "a.W10.c", "a.eyJ9eyJ9e.c"})
        EXPECT_FALSE(ApiToken::Parse(malformed)) << malformed;

    // A payload is read in either base64 alphabet, with or without its padding.
    for (const char* payload :
         {"eyJpYXQiOjEwMDAsImV4cCI6NDYwMCwieCI6Ij8/Pz4+PiJ9IA",
          "eyJpYXQiOjEwMDAsImV4cCI6NDYwMCwieCI6Ij8/Pz4+PiJ9IA==", "eyJpYXQiOjEwMDAsImV4cCI6NDYwMCwieCI6Ij8_Pz4+PiJ9IA",
          "eyJpYXQiOjEwMDAsImV4cCI6NDYwMCwieCI6Ij8/Pz4-PiJ9", "eyJpYXQiOjEwMDAsImV4cCI6NDYwMCwieCI6Ij8_Pz4-PiJ9IA=="}) {
        const auto parsed = ApiToken::Parse("head." + std::string(payload) + ".signature");
        EXPECT_TRUE(parsed && parsed->exp == 4600) << payload;
    }

    // The payload's claims are kept as they came.
    const auto claims =
        ApiToken::Parse("h.eyJuYmYiOjk5MCwiaWF0IjoxMDAwLCJpc3MiOiJjYiIsInN1YiI6InAxIiwiZXhwIjo0NjAwfQ.s");
    ASSERT_TRUE(claims);
    EXPECT_EQ(std::tie(claims->nbf, claims->iat, claims->exp), std::make_tuple(990, 1000, 4600));
    EXPECT_EQ(std::tie(claims->iss, claims->sub), std::make_tuple(std::string("cb"), std::string("p1")));
}

} // namespace

} // namespace cb
