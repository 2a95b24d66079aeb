// Whole matches over real sockets, on a clock turned by hand.
#include "tools/server/game/GameHost.h"

#include "engine/base/Clock.h"
#include "engine/base/Time.h"
#include "tests/server/game/ScriptedClient.h"
#include "tests/server/game/Seats.h"

#include <gtest/gtest.h>

#include <list>

namespace cb::server {
namespace {

// The fixture is itself the MatchLedger it passes to the host, so what the host credits or closes
// lands in results and closed, where the tests read it. Nothing moves between Run calls: time,
// host and clients advance together, step by step.
class Hosting : public testing::Test, public MatchLedger {
protected:
    // The body runs once the members exist, so clock is already built when Time is pointed at it.
    // The destructor body runs before they are destroyed, so Time lets go of clock while it is
    // still alive.
    Hosting() { Time::Reset(&clock); }
    ~Hosting() override { Time::Reset(nullptr); }

    bool SpendBooster(const std::string&, const std::string&) override { return true; }
    void OnMatchClosed(MatchId a_match) override { closed.push_back(a_match); }

    // Every credit is kept, even a second one for the same guid, so a double payment shows up in
    // the size of results. Paying the score back as thune lets a test follow that number into the
    // player's summary.
    SeatGains CreditResult(MatchId, const MatchSetup&, const SeatResult& a_result) override
    {
        results.emplace(a_result.guid, a_result);
        return {.thune = static_cast<uint16_t>(a_result.score)};
    }

    // The player must already have a seat in a match, since value() throws on an empty answer. The
    // client begins connecting at once but gets no further until Run polls it.
    ScriptedClient& Join(const std::string& a_guid, ETokenKind a_kind = ETokenKind::Player)
    {
        const MatchId match = host.FindMatchOf(a_guid).value();
        const auto token =
            a_kind == ETokenKind::Player ? host.IssueToken(match, a_guid) : host.IssueSpectatorToken(match, a_guid);
        return clients.emplace_back(token.value(), a_kind);
    }

    // One second is 20 steps of 50 ms, so Run(5) makes 100 of them. The host is polled before the
    // clients, so what a client sends in one step is read by the host in a later one.
    void Run(double a_seconds)
    {
        for (int step = 0; step < a_seconds * 20; ++step) {
            clock.Advance(0.05);
            host.Poll();
            for (ScriptedClient& client : clients)
                client.Poll();
        }
    }

    // The condition is tested before each step, so one that already holds costs no time, and once
    // more at the end, so one met in the last step still counts. The default of 30 seconds allows
    // 600 steps.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& a_condition, double a_seconds = 30)
    {
        for (int step = 0; step < a_seconds * 20 && !a_condition(); ++step)
            Run(0.05);
        return a_condition();
    }

    [[nodiscard]] bool RunUntil(const ScriptedClient& a_client, EMatchState a_state, double a_seconds = 30)
    {
        return RunUntil([&] { return a_client.state == a_state; }, a_seconds);
    }

    Value Control(const std::string& a_command, const std::string& a_guid, std::string_view a_arguments = "{}")
    {
        return host.Control("game." + a_command, a_guid, ParseJson(a_arguments));
    }

    ManualClock clock;
    GameHost host{GamedataFolder(), *this};
    // A list, because Join hands out references that must survive later joins. Being declared
    // after host, the clients are also destroyed before it.
    std::list<ScriptedClient> clients;
    std::multimap<std::string, SeatResult> results;
    std::vector<MatchId> closed;
};

const cts_SpawnCard kDeputy{.requestId = 7, .positions = {{-4.5f, 5.5f}}};

TEST_F(Hosting, TwoPeopleAndASpectatorSeeOneMatchThroughACutLink)
{
    host.CreateMatch(MakeSetup({MakeSeat("right", 1), MakeSeat("left", 0)}));
    ScriptedClient& left = Join("left");
    // One of the two seats is still empty, so ten seconds must not carry the match past the lobby.
    Run(10);
    EXPECT_EQ(left.state, EMatchState::Lobby);
    ScriptedClient& right = Join("right");
    ASSERT_TRUE(RunUntil(right, EMatchState::Cinematic));

    // The same player skipping twice counts as one vote: the other side hears of it once, and the
    // cinematic goes on until both have skipped. The spawn sent meanwhile is turned down because
    // play has not begun.
    left.Send(cts_SkipCinematic{});
    left.Send(cts_SkipCinematic{});
    left.Send(kDeputy);
    Run(1);
    EXPECT_EQ(right.Received<stc_SkipCinematicStatus>().size(), 1u);
    EXPECT_EQ(left.Received<stc_CardSpawnReject>().at(0).errorId, EErrorID::MatchNotStarted);
    right.Send(cts_SkipCinematic{});
    // 0.3 seconds is six steps, so it is the second vote that starts the match and not the
    // cinematic running out.
    ASSERT_TRUE(RunUntil(left, EMatchState::InProgress, 0.3));

    Control("autoplay", "left", R"({"difficulty": 4})");
    Control("autoplay", "right", R"({"difficulty": 0})");
    Run(30);
    // The spectator arrives 30 seconds into play and right comes back after ten seconds away.
    // Neither saw every change happen, so their maps can match left's only if the host tells a
    // newcomer the whole current world.
    ScriptedClient& spectator = Join("left", ETokenKind::Spectator);
    Control("cutLink", "right");
    ASSERT_TRUE(RunUntil([&] { return !right.isConnected; }));
    Run(10);
    right.Connect();
    Run(5);
    // Guards the two comparisons below, which would prove little on nearly empty maps.
    EXPECT_GT(left.healthById.size(), 4u);
    EXPECT_EQ(right.healthById, left.healthById);
    EXPECT_EQ(spectator.healthById, left.healthById);

    Control("setIncome", "left");
    // A spectator may ask but not act: its spawn must bring no success and its ping must not reach
    // left. The ping from right comes back to right but stays hidden from left, the opponent.
    spectator.Send(kDeputy);
    spectator.Send(cts_PingMapRequest{});
    right.Send(cts_PingMapRequest{});
    ASSERT_TRUE(RunUntil(spectator, EMatchState::Finished, 200));
    EXPECT_EQ(spectator.Received<stc_OptionUpdate>().back().options, EPlayerOption::Spectator);
    EXPECT_FALSE(spectator.Has<stc_CardSpawnSuccess>() || left.Has<stc_PingMap>());
    EXPECT_TRUE(right.Has<stc_PingMap>());

    // The stronger bot nearly always wins, but the seed is the match's own: what must hold is that the two agree.
    ASSERT_EQ(results.size(), 2u);
    const SeatResult& ours = results.find("left")->second;
    const EOutcome theirs = results.find("right")->second.outcome;
    EXPECT_EQ(theirs, ours.outcome == EOutcome::Win      ? EOutcome::Defeat
                      : ours.outcome == EOutcome::Defeat ? EOutcome::Win
                                                         : EOutcome::Draw);
    // CreditResult returned the score as thune, so this shows that the ledger's answer is what the
    // player is told.
    EXPECT_EQ(left.Received<stc_PlayerSummary>().at(0).thune, ours.score);
    if (theirs != EOutcome::Draw) {
        EXPECT_EQ(right.Received<stc_PlayerSummary>().at(0).endAnimMessage,
                  theirs == EOutcome::Win ? "KEY_BATTLE_VICTORY" : "KEY_BATTLE_DEFEAT");
    }
    // Comparing the encoded bytes covers every field of the summary at once.
    EXPECT_EQ(EncodePacket(left.Received<stc_MatchSummary>().at(0)),
              EncodePacket(right.Received<stc_MatchSummary>().at(0)));
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_FALSE(host.IssueToken(closed.at(0), "left"));
}

TEST_F(Hosting, TheTutorialWaitsForEachLineToBeRead)
{
    host.CreateMatch(MakeSetup({MakeSeat("novice", 0)}, "Tutorial"));
    ScriptedClient& client = Join("novice");
    ASSERT_TRUE(RunUntil(client, EMatchState::Cinematic));
    // Sent before any line waits, so it must not be saved up and used for the first one.
    client.Send(cts_Resume{}); // too early to count
    for (size_t line = 1; line <= 3; ++line) {
        // Twenty seconds without an answer must bring no further line: after the second wait, for
        // example, exactly two stc_WaitForResume have arrived. The third cts_Resume then lets play
        // start within two seconds.
        Run(20);
        EXPECT_EQ(client.Received<stc_WaitForResume>().size(), line);
        EXPECT_EQ(client.state, EMatchState::Cinematic);
        client.Send(cts_Resume{});
    }
    EXPECT_TRUE(RunUntil(client, EMatchState::InProgress, 2));
}

TEST_F(Hosting, TheControlInterfaceAndTheDeveloperToolsAreAnswered)
{
    // Has to come before CreateMatch. The set-up below asks for the default map Flats, yet the
    // match data must name Map_Canyon, and without lobby and cinematic play begins within a
    // second.
    Control("configure", "", R"({"lobby": false, "cinematic": false, "passiveBots": true, "map": "Canyon"})");
    host.CreateMatch(MakeSetup({MakeSeat("tester", 0), MakeSeat("bot", 1, 4)}));
    ScriptedClient& client = Join("tester");
    ASSERT_TRUE(RunUntil(client, EMatchState::InProgress, 1));
    EXPECT_EQ(client.Received<stc_MatchData>().at(0).mapTemplateName, "Map_Canyon");

    // Three equal spawns meet three treatments: the first gets no answer, the second a rejection,
    // and the third succeeds because "state" arms no fault. That leaves one reject, and the first
    // success belongs to the third spawn.
    for (const char* fault : {"ignoreNextSpawn", "rejectNextSpawn", "state"}) {
        Control(fault, "tester");
        client.Send(kDeputy);
        Run(1);
    }
    EXPECT_EQ(client.Received<stc_CardSpawnReject>().size(), 1u);
    const uint32_t deputy = client.Received<stc_CardSpawnSuccess>().at(0).entitiesId.at(0);
    EXPECT_TRUE(client.healthById.contains(deputy));

    // One debug option is switched on, so pathfinding updates must arrive while steering updates
    // stay away.
    client.Send(cts_PlayerOption{.enable = 1, .optionIndex = 1});
    client.Send(cts_DebugDrawPathfindingGrid{});
    client.Send(cts_DebugDrawColliders{});
    Run(1);
    EXPECT_FALSE(client.Has<stc_DebugSteeringUpdate>());
    EXPECT_GT(client.Received<stc_DebugPathfindingUpdate>().at(0).paths.at(0).path.size(), 2u);
    EXPECT_EQ(client.Received<stc_DebugDrawPathfindingGridResponse>().at(0).tiles.size(), 30u * 18);
    EXPECT_EQ(client.Received<stc_DebugDrawCollidersResponse>().at(0).circles.size(), 7u);

    client.Send(cts_Wipe{});
    Run(20);
    EXPECT_EQ(client.healthById.size(), 6u);

    // A match that breaks down tells its client, credits nobody and frees the player from it.
    Control("fatalError", "tester");
    Run(1);
    EXPECT_TRUE(client.Has<stc_FatalError>());
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(host.FindMatchOf("tester"));
}

TEST_F(Hosting, LeavingAMatchCountsOnceAsADefeat)
{
    const MatchId first = host.CreateMatch(MakeSetup({MakeSeat("restless", 0), MakeSeat("bot", 1, 0)}));
    ScriptedClient& client = Join("restless");
    ASSERT_TRUE(RunUntil(client, EMatchState::InProgress));

    // It leaves the first for a second, to which it never comes.
    const MatchId second = host.CreateMatch(MakeSetup({MakeSeat("restless", 0)}, "Defense"));
    // Creating the second match settles the first on the spot, before another step is run.
    EXPECT_EQ(results.size(), 1u);
    Run(300);
    EXPECT_TRUE(client.Has<stc_FatalError>());
    // Both matches close, in the order they were made, and each gives one result, so the first is
    // not credited again when it closes. The bot's seat adds no entry.
    EXPECT_EQ(closed, (std::vector{first, second}));
    ASSERT_EQ(results.size(), 2u);
    for (const auto& [guid, result] : results)
        EXPECT_TRUE(result.abandoned && result.outcome == EOutcome::Defeat);
}

TEST_F(Hosting, AnOpenMatchHoldsItsDescriptionUntilItsSeatsAreSettled)
{
    // The owner plays with bot a against bots b and c, all of difficulty 1.
    MatchSetup setup = MakeSetup({MakeSeat("owner", 0), MakeSeat("a", 0, 1), MakeSeat("b", 1, 1), MakeSeat("c", 1, 1)});
    setup.openFor = 10'000;
    const MatchId match = host.CreateMatch(setup);
    ScriptedClient& owner = Join("owner");
    Run(5);
    EXPECT_TRUE(host.TakeSeat(match, MakeSeat("guest", 1)));
    // The guest already sits in the match, so asking again is refused even though a bot is left on
    // that team.
    EXPECT_FALSE(host.TakeSeat(match, MakeSeat("guest", 1)));

    ASSERT_TRUE(RunUntil(owner, EMatchState::Lobby));
    // The guest has taken the first place of team 1, where bot b stood. The description is sent
    // after the seats are settled, so it can name the guest, and from then on latecomers are
    // refused.
    EXPECT_EQ(owner.Received<stc_MatchData>().at(0).teams.at(1).players.at(0).guid, "guest");
    EXPECT_FALSE(host.TakeSeat(match, MakeSeat("latecomer", 0)));
    EXPECT_TRUE(RunUntil(owner, EMatchState::InProgress)); // without the guest, who never connects

    // An unknown map must fail before the owner is taken out of the running match, unlike a valid
    // new match, which ends the old one.
    EXPECT_THROW(host.CreateMatch(MakeSetup({MakeSeat("owner", 0)}, "Duel", "Moon")), std::invalid_argument);
    EXPECT_EQ(host.FindMatchOf("owner"), match);
}

} // namespace
} // namespace cb::server
