/*
 * Follows the ways into a match, from matchmaking, story, tutorial and created instances, up to
 * the game token and the connection to the game server. Tests that start a match stop as soon as
 * the mode manager begins to change modes. The connection tests instead put a small stand-alone
 * mode into the scene, obtain a token by joining an instance and let the supervisor connect.
 * Results and leaderboards are read from what the recording panels were given.
 */
#include "core/modes/ModeManager.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"
#include "gamelink/PacketManager.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/ConnectionMessages.h"
#include "online/supervisor/NetDirector.h"
#include "tests/online/OnlineTest.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

using testing::ElementsAre;

// Known by its name alone.
struct GameMode : AbstractMode, AbandonableMatch {
    // Called on the mode when the match is given up, which the connection tests read as failure.
    void SetExitReasonToError() override { failed = true; }

    bool failed = false;
};

struct Matches : OnlineTest {
    // The test ends there, before the match's scene would load.
    void ExpectMatchToBegin()
    {
        Until([] { return core().modeManager->IsChanging(); });
        EXPECT_TRUE(Api().gameToken);
        EXPECT_FALSE(Api().isSpectatorToken);
    }

    // The order matters: the instance list has to be fetched after creating, since the join takes
    // its id from the first entry. The returned mode belongs to its scene node and is valid while
    // that node is.
    GameMode& EnterMatchWithToken()
    {
        LogInAs(R"({"level": 5})");
        Send(CreateMatchInstance, {}, {{"match", "Duel_Flats"}, {"name", "High noon"}});
        Send(RetrieveMatchInstances);
        auto& mode = Stage::Current().Scene().CreateChild("Match").Add<GameMode>();
        Send(JoinMatchInstance, {}, {{"instance_id", screens.instances.at(0).id}});
        return mode;
    }
};

TEST_F(Matches, MatchmakingIsCancelledOrConfirmedAndEndsInAToken)
{
    LogInAs(R"({"level": 5})");
    // With an hour before a bot steps in, the request stays waiting for as long as the test needs.
    Server("configure", R"({"botWait": 3600})");
    core().tempStorage->SetWaitingMatchmaking(true);
    Send(RequestMatchmaking, {}, {{"ranked", "1"}, {"match", "Duel_Flats"}});
    EXPECT_FALSE(core().tempStorage->matchmakingGuid.empty());
    // Asking again while already waiting must not end the waiting.
    Send(RequestMatchmaking, {}, {{"ranked", "1"}, {"match", "Duel_Flats"}});
    EXPECT_TRUE(core().tempStorage->WaitingMatchmaking());
    Send(CancelMatchmaking);
    EXPECT_FALSE(core().tempStorage->WaitingMatchmaking());

    Server("forgetRequests");
    Server("configure", R"({"botWait": 0})");
    // RequestAPI and not Send, which would go on stepping until the service is idle and could run
    // past the start of the mode change.
    Api().RequestAPI(RequestMatchmaking, {}, {{"ranked", "1"}, {"match", "Duel_Flats"}});
    ExpectMatchToBegin();
    EXPECT_EQ(Count("ConfirmMatchmaking"), 1);
}

TEST_F(Matches, AStoryMatchBegins)
{
    LogIn();
    Api().RequestAPI(PlayStoryMatch, {"Frontier", "Flats", "0"}, {{"boosters", ToJson(PlayStoryMatch_SendJson{})}});
    ExpectMatchToBegin();
}

TEST_F(Matches, TheTutorialBeginsOnlyWithASoundToken)
{
    LogIn();
    // The fault answers once with a token that cannot be used, so no match may begin. The request
    // after it gets the server's own answer.
    Fault(PlayTutorial, 200, R"({"token": "AAAA"})");
    Send(PlayTutorial);
    EXPECT_FALSE(core().modeManager->IsChanging());
    Api().RequestAPI(PlayTutorial);
    ExpectMatchToBegin();
}

TEST_F(Matches, ResultsLeaderboardsAndInstancesReachTheirScreens)
{
    LogInAs(R"({"level": 5, "clan": "Rustlers"})");
    Server("settleMatch", R"({"match": "Duel_Flats", "score": 250, "duration": 90000})");
    Send(RetrieveAllMatchDetails);
    Send(RetrieveMatchRanks, {"@me"});
    const auto duel = core().tempStorage->GetMatchInfo("Duel_Flats");
    EXPECT_EQ(duel->details.value().bestScore, 250);
    EXPECT_GT(duel->rank, 0);

    Send(RetrieveMatchPlayersLeaderboard, {"Duel_Flats"},
         {{"leaderboardType", "score"}, {"first", "0"}, {"count", "100"}});
    // Positions count from 0, so the best player's row has position 0.
    EXPECT_EQ(screens.leaderboard.at(0).position, 0);
    EXPECT_THAT(screens.leaderboard, testing::Contains(testing::Field(&LeaderboardRow::guid, Self().Guid())));
    // The residents of the server have played before anyone comes.
    EXPECT_THAT(screens.leaderboard, testing::Contains(testing::Field(&LeaderboardRow::nickname, "Calamity")));
    EXPECT_GE(screens.leaderboard.size(), 10u);
    for (const EApiRequest board : {RetrieveMatchAroundPlayerLeaderboard, RetrieveMatchClanLeaderboard}) {
        // Emptied before each board, so that the rows checked come from this request and not from
        // the one before.
        screens = {};
        Send(board, {"Duel_Flats"}, {{"leaderboardType", "score"}, {"radius", "20"}, {"clanGuid", Self().clanGuid}});
        EXPECT_THAT(screens.leaderboard, testing::Contains(testing::Field(&LeaderboardRow::value, 250)));
    }
    screens = {};
    // The rows arrive with position 2 before position 0 and must be shown in order of position,
    // which puts "a" first.
    Fault(RetrieveMatchClanLeaderboard, 200,
          R"({"leaderboard": [{"position": 2, "guid": "c"}, {"position": 0, "guid": "a"}]})");
    Send(RetrieveMatchClanLeaderboard, {"Duel_Flats"}, {{"leaderboardType", "time"}});
    EXPECT_EQ(screens.leaderboard.at(0).guid, "a");

    Send(RetrieveMatchCreationList);
    // The fault lasts for one request, so of the two attempts the first fails with 418 and the
    // second creates the instance. The call list below shows both outcomes in that order.
    Fault(CreateMatchInstance, 418);
    for (int attempt = 0; attempt < 2; ++attempt)
        Send(CreateMatchInstance, {}, {{"match", "Duel_Flats"}, {"name", "High noon"}});
    Send(RetrieveMatchInstances);
    EXPECT_THAT(screens.calls,
                ElementsAre("board 2", testing::StartsWith("can create "), "(418)Server error", "created"));
    EXPECT_EQ(screens.instances.at(0).title, "High noon");
}

TEST_F(Matches, TheSupervisorConnectsAndAuthenticatesToTheGameServer)
{
    GameMode& mode = EnterMatchWithToken();
    // Shared with the handler, which stays registered with the packet manager and may outlive this
    // function's locals.
    const auto accepted = std::make_shared<bool>(false);
    core().packetManager->SetHandler<stc_AuthSuccess>([accepted](const stc_AuthSuccess&) { *accepted = true; });
    core().netDirector->RequestGameConnection(true, true);
    // Frames of no length for the most part, so that the time to connect does not run out on a busy machine.
    Until([&] {
        for (int frame = 0; frame < 10; ++frame) {
            Application::Current().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *accepted;
    });
    EXPECT_FALSE(mode.failed);
    // Gives up the connection again, and the test waits until no server object is left.
    core().netDirector->RequestGameConnection(false, true);
    Until([] { return core().serverManager->GetServerObjectCount() == 0; });
}

TEST_F(Matches, AGameServerThatNeverAnswersEndsTheMatch)
{
    GameMode& mode = EnterMatchWithToken();
    // Changed before connecting, so that the supervisor tries a port other than the one the server
    // gave.
    Api().gameToken.value().serverPort = 1;
    const double start = clock.RealSeconds();
    core().netDirector->RequestGameConnection(true, true);
    Until([&] {
        // Each round adds 0.2 seconds to the clock, so the minute of waiting passes in about 300
        // rounds at most and not in real time.
        clock.Advance(0.2);
        return mode.failed;
    });
    EXPECT_GT(clock.RealSeconds() - start, 60);
    // Giving up also has to choose where the player lands: back in the story.
    EXPECT_EQ(core().modeManager->targetStateOnModeChange, "StoryState");
}

} // namespace

} // namespace cb
