/*
 * Plays matchmaking, groups, custom matches and match results with several accounts against one
 * server process. Requests go out through Ask, Send or Refusal, pushed messages are read with
 * Await, and Control moves the server's clock or settles a match without playing it. Await
 * discards the messages before the one it looks for, so a test must await them on each client in
 * the order they arrive. The fixture is built anew for each test, so no account or queue carries
 * over.
 */
#include "tests/server/rest/RestClient.h"
#include "tests/support/Eventually.h"

namespace cb::server {
namespace {

const HttpFields kRankedDuel = {{"ranked", "1"}, {"match", "Duel_Flats"}};

class Matchmaking : public testing::Test {
protected:
    Matchmaking()
    {
        // A wait this long keeps bots out of the ranked queue until a test advances the clock by
        // the same 1000.
        m_server.Control("configure", ParseJson(R"({"botWait": 1000})"));
        m_ada.GoOnline();
        m_bob.GoOnline();
    }

    static void Confirm(RestClient& a_player)
    {
        // The server must have asked before the confirmation is sent, so this wait comes first.
        a_player.Await("MATCHMAKING_CONFIRM");
        a_player.Ask("POST matchmaking/confirm");
    }

    // Declared before the clients because they are built from it and keep a reference to it.
    // Members are destroyed in reverse order, so the server outlives both.
    const harness::ServerProcess m_server;
    RestClient m_ada{m_server};
    RestClient m_bob{m_server};
};

TEST_F(Matchmaking, PairsTwoPeopleWithoutWaiting)
{
    const Value ticket = m_ada.Ask("POST matchmaking", kRankedDuel);
    // Send instead of Ask, which would throw on the 403 that a second request gets while the first
    // is open.
    EXPECT_EQ(m_ada.Send("POST matchmaking", kRankedDuel).status, 403);
    Confirm(m_ada);
    EXPECT_EQ(m_ada.Books()["playing"], false);

    m_bob.Ask("POST matchmaking", kRankedDuel);
    Confirm(m_bob);
    // The message names the ticket that the first request returned, which ties the match to that
    // request.
    EXPECT_EQ(m_ada.Await("MATCHMAKING_COMPLETED")["guid"], ticket);
    m_bob.Await("MATCHMAKING_COMPLETED");
}

TEST_F(Matchmaking, BringsABotAfterTheWaitButDropsWhoeverIsSilent)
{
    m_ada.Ask("POST matchmaking", kRankedDuel);
    Confirm(m_ada);
    // Bob queues but never calls Confirm, and that alone separates his outcome from Ada's below.
    m_bob.Ask("POST matchmaking", kRankedDuel);
    EXPECT_EQ(m_ada.Books()["confirmed"], true);
    EXPECT_EQ(m_bob.Books()["confirmed"], false);
    m_ada.Control("advance", R"({"seconds": 1000})");

    m_ada.Await("MATCHMAKING_COMPLETED");
    EXPECT_EQ(m_bob.Await("MATCHMAKING_FAILED")["reason"], "KEY_MATCHMAKING_NOT_CONFIRMED");
}

TEST_F(Matchmaking, TakesAGroupAndItsSpectatorIntoOneMatch)
{
    RestClient eve(m_server);
    eve.GoOnline();
    const Value codes = m_ada.Ask("POST user/@me/group", {{"selectedMatch", "Duel_Flats"}});
    m_ada.Ask("POST user/@me/group/invite", {{"targetGuid", m_bob.guid}});
    m_bob.Ask("PUT groups/invite/accept",
              {{"invitationCode", m_bob.Await("GROUP_INVITATION")["invitationCode"].AsString()}});
    eve.Ask("PUT groups/spectate", {{"spectatorCode", codes["spectatorCode"].AsString()}});

    // The group already has Duel_Flats, so the first choice changes nothing. Bob's first update
    // must name Rush_Canyon, which shows that repeating a choice sends him no update.
    for (const char* match : {"Duel_Flats", "Rush_Canyon"})
        m_ada.Ask("POST match/select", {{"matchName", match}});
    EXPECT_EQ(m_bob.Await("GROUP_DATA_UPDATE")["selectedMatch"], "Rush_Canyon");

    const HttpFields friendly = {{"ranked", "0"}, {"match", "Rush_Canyon"}};
    EXPECT_EQ(m_bob.Refusal("POST matchmaking", friendly), "400 NotGroupOwner");
    EXPECT_EQ(m_ada.Refusal("POST matchmaking", kRankedDuel), "400 InvalidGroupSize");
    const Value cancelled = m_ada.Ask("POST matchmaking", friendly);
    // A member who does not own the group can still cancel the owner's search, and both are told.
    m_bob.Ask("DELETE matchmaking");
    EXPECT_EQ(m_ada.Await("MATCHMAKING_CANCELLED")["guid"], cancelled);
    m_bob.Await("MATCHMAKING_CANCELLED");

    // The same request succeeds again, so the cancelled search has left nothing open.
    m_ada.Ask("POST matchmaking", friendly);
    m_bob.Await("GROUP_MATCHMAKING_STARTED");
    // Eve sends no confirmation: as a spectator she is taken along once both players have
    // confirmed.
    Confirm(m_ada);
    Confirm(m_bob);
    EXPECT_EQ(m_bob.Await("MATCHMAKING_COMPLETED")["isSpectator"], false);
    EXPECT_EQ(eve.Await("MATCHMAKING_COMPLETED")["isSpectator"], true);

    EXPECT_EQ(m_bob.Refusal("DELETE user/@me/group/member/" + m_ada.guid), "403 NotGroupOwner");
    // The owner leaves by removing herself, and the group passes to Bob. When he leaves too, the
    // group is deleted although Eve is still watching.
    m_ada.Ask("DELETE user/@me/group/member/" + m_ada.guid);
    EXPECT_EQ(m_bob.Await("GROUP_OWNER_UPDATE")["newOwnerGuid"], m_bob.guid);
    m_bob.Ask("DELETE user/@me/group/member/" + m_bob.guid);
    eve.Await("GROUP_DELETE");
    EXPECT_EQ(eve.Send("GET user/@me/group").body, "{}");
}

TEST_F(Matchmaking, SeatsPeopleInACustomMatchUntilItIsFull)
{
    m_ada.Ask("POST matchinstances", {{"match", "Duel_Flats"}, {"name", "Mine"}});
    // Asks the server anew on each call, so the player count read after the joins is current.
    const auto first = [&] { return m_bob.Ask("GET matchinstances")["instances"].AsArray().at(0); };
    EXPECT_EQ(first()["title"], "Mine");

    const HttpFields instance = {{"instance_id", first()["id"].AsString()}};
    // Each player must get a different answer. The order in which the two joins run is
    // unspecified, and the check does not depend on it.
    EXPECT_NE(m_ada.Ask("POST matchinstances/join", instance), m_bob.Ask("POST matchinstances/join", instance));
    EXPECT_EQ(first()["playerCount"], 2);
    EXPECT_EQ(RestClient(m_server).Refusal("POST matchinstances/join", instance), "403 InstanceIsFull");
}

TEST_F(Matchmaking, ALeagueBotGrowsWithThePlayersDivision)
{
    // 59 and 60 stand on either side of the first step up. 1000 shows that the difficulty stays at
    // 2 however many points follow.
    const struct {
        int points;
        int difficulty;
    } cases[] = {{0, 0}, {59, 0}, {60, 1}, {180, 2}, {1000, 2}};
    for (const auto& [points, difficulty] : cases) {
        SCOPED_TRACE(testing::Message() << points << " points");
        // Doubled braces are literal for fmt, so 60 points give {"leaguePoints": 60}.
        RestClient player(m_server, fmt::format(R"({{"leaguePoints": {}}})", points));
        player.GoOnline();
        player.Control("startMatch", R"({"match": "Rush_Canyon"})");
        Value state;
        // The match may not be up at once, so the state is polled until it has a phase. ASSERT
        // keeps a state without one from being compared.
        ASSERT_TRUE(Eventually([&] {
            state = player.Control("game.state");
            return state["phase"].AsString() != "None";
        }));
        EXPECT_EQ(WriteJson(state["botDifficulties"]), fmt::format("[{}]", difficulty));
    }
}

TEST_F(Matchmaking, AStoryDefeatCostsALifeThatComesBack)
{
    const HttpFields noBoosters = {{"boosters", R"({"boosters": []})"}};
    m_ada.Control("arrange", R"({"lives": 1})");
    // A score of 0 is a defeat and takes the only life, so the next play is refused.
    m_ada.Control("settleMatch", R"({"match": "Story_1", "score": 0})");
    EXPECT_EQ(m_ada.Refusal("POST story/play/Frontier/Flats/0", noBoosters), "403 NoRemainingLife");

    // From no lives, 1200 seconds bring back two.
    m_ada.Control("advance", R"({"seconds": 1200})");
    EXPECT_EQ(m_ada.Ask("GET user/@me/resources")["life"]["value"], 2);
    m_ada.Ask("POST story/play/Frontier/Flats/0", noBoosters);
    Confirm(m_ada);
    m_ada.Await("MATCHMAKING_COMPLETED");
}

TEST_F(Matchmaking, ABoosterIsUsedUpOnceAndTheClientIsTold)
{
    m_ada.Control("arrange", R"({"story": "Flats_4", "boosters": {"Income": 1}})");
    // Both plays ask for the booster but only one is owned. The second must still start, and the
    // count must end at 0, not -1.
    for (int match = 0; match < 2; ++match) {
        m_ada.Ask("POST story/play/Frontier/Flats/4", {{"boosters", R"({"boosters": [{"name": "Income"}]})"}});
        Confirm(m_ada);
        m_ada.Await("MATCHMAKING_COMPLETED");
    }
    const Value gain = m_ada.Ask("POST user/rewards/claim")["gains"].AsArray().at(0)["gains"].AsArray().at(0);
    // The value is JSON text inside a string and is compared letter by letter, so the order of its
    // keys matters.
    EXPECT_EQ(gain["value"], R"({"booster":"Income","value":-1})");
    EXPECT_EQ(m_ada.Books()["boosters"]["Income"], 0);
}

TEST_F(Matchmaking, ResultsPayTheFirstTimeRateOnceAndFillTheBoards)
{
    // The same match is settled twice before a single claim. The stars end at 2, so those of the
    // first result are not added on top of the second's.
    for (const int score : {100, 200})
        m_ada.Control("settleMatch", fmt::format(R"({{"match": "Story_1", "score": {}, "duration": 1000}})", score));
    m_ada.Ask("POST user/rewards/claim");
    EXPECT_EQ(m_ada.Count("thune"), 200 + 40 + 15 + 20);
    EXPECT_EQ(m_ada.Count("stars"), 2);
    EXPECT_EQ(m_ada.Ask("GET user/@me/slottable_chests")["chests"].AsArray().at(0)["state"], "unlockable");

    const Value board =
        m_ada.Ask("GET matches/Story_1/leaderboards/around_player", {{"leaderboardType", "time"}, {"radius", "2"}});
    // A radius of 2 reaches two places either way. Ada is first, with nobody above her, so the
    // board holds her and two others: three rows.
    ASSERT_EQ(board["leaderboard"].AsArray().size(), 3u);
    EXPECT_EQ(board["leaderboard"].AsArray()[0]["guid"], m_ada.guid);
    EXPECT_EQ(board["leaderboard"].AsArray()[0]["position"], 0);

    m_ada.Control("settleMatch", R"({"match": "Duel_Flats"})");
    m_ada.Ask("POST user/rewards/claim");
    m_ada.Control("settleMatch", R"({"match": "Duel_Flats", "score": 0})");
    // Await returns the oldest update in the inbox, so the 15 is checked against the first one
    // sent.
    EXPECT_EQ(m_ada.Await("LEAGUE_UPDATE")["newPoints"], 15);
}

} // namespace
} // namespace cb::server
