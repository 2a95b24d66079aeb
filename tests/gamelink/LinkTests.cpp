/*
 * Drives the client's link against a gate through the fixture's relay and judges it by the
 * statuses and events that come out, the datagrams recorded on the way and what is logged. The
 * helpers open recorded datagrams with one token's key, so those that are plain or sealed for
 * another gate drop out. Tests that hold one side still call Relay, or nothing, in place of Step.
 * The last two tests use a bare ServerManager without the fixture.
 */
#include "tests/gamelink/LinkFixture.h"

#include "engine/base/Log.h"

#include <atomic>
#include <fmt/format.h>
#include <mutex>
#include <numeric>
#include <ranges>

namespace cb {
namespace {

// A datagram that opens has at least 24 bytes, so the eight read here exist. They are big-endian:
// 0 0 0 0 0 0 1 2 gives 258.
std::vector<uint64_t> SequencesUnder(const DatagramKey& a_key, const std::vector<std::vector<uint8_t>>& a_datagrams)
{
    std::vector<uint64_t> sequences;
    for (const auto& datagram : a_datagrams) {
        if (Open(datagram, a_key))
            sequences.push_back(std::accumulate(&datagram[0], &datagram[8], uint64_t{0},
                                                [](uint64_t a_high, uint8_t a_low) { return a_high << 8 | a_low; }));
    }
    return sequences;
}

// True for 0 1 2, false for 0 2, for 0 1 1 and for no numbers at all, so a check cannot pass
// because nothing was sealed.
bool CountsFromZero(const std::vector<uint64_t>& a_sequences)
{
    return !a_sequences.empty() &&
           std::ranges::equal(a_sequences, std::views::iota(uint64_t{0}, uint64_t{a_sequences.size()}));
}

// Whether no plain datagram follows the first sealed one.
bool StaysSealed(const DatagramKey& a_key, const std::vector<std::vector<uint8_t>>& a_datagrams)
{
    const auto isSealed = [&](const std::vector<uint8_t>& a_datagram) { return Open(a_datagram, a_key).has_value(); };
    const auto first = std::ranges::find_if(a_datagrams, isSealed);
    // All from the first sealed one on must open under this one key, so the record has to come
    // from a single gate.
    return first != a_datagrams.end() && std::all_of(first, a_datagrams.end(), isSealed);
}

size_t FarewellsUnder(const DatagramKey& a_key, const std::vector<std::vector<uint8_t>>& a_datagrams)
{
    return std::ranges::count_if(a_datagrams, [&](const std::vector<uint8_t>& a_datagram) {
        const auto plain = Open(a_datagram, a_key);
        return plain && IsFarewell(*plain);
    });
}

TEST_F(Link, StartsPlainThenEncryptsAndNeverRepeatsASequenceNumber)
{
    const GameToken token = gate->Token();
    size_t plainCount = 0;
    for (int connection = 0; connection < 2; ++connection) {
        const size_t first = fromClient.size();
        ASSERT_TRUE(Join());
        EXPECT_FALSE(RequestConnection());
        servers.RequestDisconnection(EServerType::Game);
        ASSERT_TRUE(RunUntil([&] { return gateEvents.back().type == server::Gate::Event::EType::Left; }));
        ASSERT_TRUE(RunUntil(EConnectionStatus::Null));

        // Only requests to connect are plain; their ENet header names no peer.
        EXPECT_FALSE(Open(fromClient.at(first), token.ctsKey));
        for (size_t i = first; !Open(fromClient.at(i), token.ctsKey); ++i, ++plainCount)
            EXPECT_EQ((fromClient[i][0] << 8 | fromClient[i][1]) & 0xfff, 0xfff);
    }

    // Both connections use the same token and so the same key. A count that began again with the
    // second would use a nonce twice, so the numbers must run on across the two.
    const std::vector<uint64_t> sequences = SequencesUnder(token.ctsKey, fromClient);
    EXPECT_TRUE(CountsFromZero(sequences));
    EXPECT_EQ(sequences.size() + plainCount, fromClient.size());
    EXPECT_EQ(SequencesUnder(token.stcKey, fromServer).size(), fromServer.size());

    // A new gate brings a new key, with which the count may return to zero. The older datagrams
    // are still in fromClient but do not open under it.
    gate.emplace(server::ETokenKind::Player);
    ASSERT_TRUE(Join());
    EXPECT_TRUE(CountsFromZero(SequencesUnder(gate->Token().ctsKey, fromClient)));
}

TEST_F(Link, AFlippedByteChangesNothing)
{
    // The network thread logs what it cannot open.
    std::mutex logMutex;
    std::vector<std::string> refusals;
    const LogSink sink([&](const LogEntry& a_entry) {
        const std::lock_guard lock(logMutex);
        if (a_entry.tag == "DecompressionCB")
            refusals.emplace_back(a_entry.message);
    });
    tamperWithServer = true;
    RequestConnection();
    // A second client datagram means that the request was repeated, as the damaged answer did not
    // count. Nothing is sealed yet, since the client has accepted nothing from the gate.
    ASSERT_TRUE(RunUntil([&] { return fromClient.size() >= 2 && !fromServer.empty(); }));
    EXPECT_EQ(servers.GetServerStatus(EServerType::Game), EConnectionStatus::Connecting);
    EXPECT_TRUE(SequencesUnder(gate->Token().ctsKey, fromClient).empty());

    tamperWithServer = false;
    ASSERT_TRUE(RunUntil(EConnectionStatus::Connected));
    ASSERT_TRUE(Authenticate());

    int versions = 0;
    packets.SetHandler<stc_Version>([&](const stc_Version& a_message) { versions += a_message.version == "x"; });
    tamperWithServer = true;
    gate->Send(stc_Version{.version = "x"});
    // Taken before the next step: Send alone records nothing here, as fromServer grows only in
    // Relay.
    const size_t sent = fromServer.size();
    ASSERT_TRUE(RunUntil([&] { return fromServer.size() >= sent + 2; }));
    EXPECT_EQ(versions, 0);
    tamperWithServer = false;
    // ENet repeats what was not acknowledged, so the message arrives after all, and once.
    EXPECT_TRUE(RunUntil([&] { return versions == 1; }));

    const std::lock_guard lock(logMutex);
    // Each refused datagram logs two lines, so four mean two datagrams. The loop goes pair by pair
    // and leaves out a last line whose partner has not been logged yet.
    ASSERT_GE(refusals.size(), 4u);
    for (size_t i = 0; i + 1 < refusals.size(); i += 2) {
        EXPECT_EQ(refusals[i], "crypto_aead_chacha20poly1305_ietf_decrypt failure : -1");
        EXPECT_TRUE(refusals[i + 1].starts_with("Decryption failure : ")) << refusals[i + 1];
    }
}

TEST_F(Link, TheServerTakesNoPlainDatagramOnceAConnectionIsEncrypted)
{
    ASSERT_TRUE(Join());

    // The client's farewell, caught on its way and sent on without its protection.
    servers.Exit();
    std::array<uint8_t, 4096> buffer;
    Endpoint from;
    Datagram farewell;
    // Each client datagram overwrites the one before, so the last remains, which is the farewell
    // sent by Exit.
    while (const auto bytes = relay.Receive(buffer, from)) {
        if (from == client)
            farewell.assign(bytes->begin(), bytes->end());
    }
    const Endpoint server = Endpoint::Resolve("127.0.0.1", gate->Token().serverPort).value();
    relay.Send(server, Open(farewell, gate->Token().ctsKey).value());
    EXPECT_TRUE(gate->Poll(0).empty());

    // The same farewell under seal brings its event, so the plain copy was refused for lacking the
    // seal and not for its content.
    relay.Send(server, farewell);
    EXPECT_EQ(gate->Poll(0).size(), 1u);
}

TEST_F(Link, AFarewellThatIsLostIsSentAgainUnderSeal)
{
    ASSERT_TRUE(Join());
    std::atomic<int> complaints = 0;
    const LogSink sink([&](const LogEntry& a_entry) { complaints += a_entry.level != ELogLevel::Info; });
    // As the match does when a fatal error ends it.
    packets.SetHandler<stc_FatalError>(
        [this](const stc_FatalError&) { servers.RequestDisconnection(EServerType::Game); });
    farewellsToDrop = 1;
    gate->Send(stc_FatalError{.error = "KEY_MATCH_STOPPED"});
    ASSERT_TRUE(RunUntil(EConnectionStatus::Null));
    const auto leftAt = std::chrono::steady_clock::now();

    // Else the server would hold the player's seat until its own time-out, five seconds at the least.
    ASSERT_TRUE(RunUntil([&] { return gateEvents.back().type == server::Gate::Event::EType::Left; }));
    EXPECT_LT(std::chrono::steady_clock::now() - leftAt, std::chrono::seconds(3));
    EXPECT_EQ(farewellsToDrop, 0);
    // One is the farewell dropped by Relay, which records before it drops, and another the repeat
    // that got through. The repeat must carry a number of its own, which the count below checks.
    EXPECT_GE(FarewellsUnder(gate->Token().ctsKey, fromClient), 2u);
    EXPECT_TRUE(StaysSealed(gate->Token().ctsKey, fromClient));
    EXPECT_TRUE(CountsFromZero(SequencesUnder(gate->Token().ctsKey, fromClient)));
    EXPECT_EQ(complaints, 0);
}

TEST_F(Link, QuittingWaitsOnlyBrieflyForAnAnswerToItsFarewell)
{
    ASSERT_TRUE(Join());

    // Nothing carries the farewell to the server while the link quits, so nothing answers it.
    const auto quitAt = std::chrono::steady_clock::now();
    // No Step runs during this call, so the farewell stays in the relay's socket until Relay
    // fetches and records it below.
    servers.Exit();
    EXPECT_LT(std::chrono::steady_clock::now() - quitAt, std::chrono::seconds(1));

    Relay();
    EXPECT_GE(FarewellsUnder(gate->Token().ctsKey, fromClient), 1u);
    EXPECT_TRUE(StaysSealed(gate->Token().ctsKey, fromClient));
    EXPECT_TRUE(CountsFromZero(SequencesUnder(gate->Token().ctsKey, fromClient)));
}

TEST_F(Link, AConnectionRightAfterLeavingDoesNotWaitForTheFarewell)
{
    ASSERT_TRUE(Join());
    std::atomic<int> complaints = 0;
    const LogSink sink([&](const LogEntry& a_entry) { complaints += a_entry.level != ELogLevel::Info; });
    farewellsToDrop = 1'000;
    servers.RequestDisconnection(EServerType::Game);
    ASSERT_TRUE(RunUntil(EConnectionStatus::Null));

    // The next match is at the same address, as where one port serves every match.
    ReplaceGateUnheard();
    // From here Relay opens with the new gate's key, so a late farewell to the old gate is no
    // longer dropped but passed on to the new one, which must not be disturbed by it.
    const auto joinAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(Join());
    EXPECT_LT(std::chrono::steady_clock::now() - joinAt, std::chrono::seconds(2));
    EXPECT_TRUE(CountsFromZero(SequencesUnder(gate->Token().ctsKey, fromClient)));
    EXPECT_EQ(complaints, 0);
}

TEST_F(Link, AFarewellGivesUpTheLastSlotToANewConnection)
{
    // The fixture has already entered, so the link is taken down first and Enter then makes a host
    // with a single slot.
    servers.Exit();
    servers.hostSettings.peerCount = 1;
    servers.Enter();
    ASSERT_TRUE(Join());
    farewellsToDrop = 1'000;
    servers.RequestDisconnection(EServerType::Game);
    ASSERT_TRUE(RunUntil(EConnectionStatus::Null));

    // Another server, called straight, while the one slot still waits for an answer from the first.
    ReplaceGateUnheard();
    // This goes past the relay, so nothing of the second connection is recorded or dropped.
    ASSERT_TRUE(RequestConnection("127.0.0.1", gate->LocalPort()));
    ASSERT_TRUE(RunUntil(EConnectionStatus::Connected));
    EXPECT_TRUE(Authenticate());
}

TEST_F(Link, OnlyTheRightTokenOfTheRightKindAuthenticates)
{
    RequestConnection();
    ASSERT_TRUE(RunUntil(EConnectionStatus::Connected));

    auto forged = gate->Token().MakeAuthMessage<cts_AuthWithGameToken>();
    // One flipped bit in the last byte; the rest is the valid message. The same connection serves
    // each further try, so a refusal must not close it.
    forged.tokenPrivateData.back() ^= 1;
    EXPECT_FALSE(Authenticate(forged));
    EXPECT_FALSE(Authenticate(gate->Token().MakeAuthMessage<cts_AuthWithSpectatorToken>()));
    packets.SendClientToServerInfo(EServerType::Game, cts_Ready{});
    EXPECT_FALSE(Authenticate(gate->Token().MakeAuthMessage<cts_AuthWithAdminToken>()));
    EXPECT_TRUE(gateEvents.empty());

    EXPECT_TRUE(Authenticate());
}

TEST_F(Link, SynchronisesPingsAndHearsOfACut)
{
    ASSERT_TRUE(Join());
    int finished = 0;
    servers.OnFinishSyncAction.Connect(packets, [&] { ++finished; });
    // The second start must not lead to a second finish; the pair at the end checks for exactly
    // one.
    servers.StartSyncServer(EServerType::Game);
    servers.StartSyncServer(EServerType::Game);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
    EXPECT_NEAR(servers.ServerTime(), kServerTime, 2000);

    const auto record = servers.GetServerObject(EServerType::Game);
    // The comma runs ManagePing on every look and lets only the delta decide, which is negative
    // until a ping has been answered.
    ASSERT_TRUE(RunUntil([&] { return record->ManagePing(), record->PingPongDelta() >= 0; }));

    int disconnections = 0;
    servers.OnServerDisconnectedAction.Connect(packets, [&] { ++disconnections; });
    gate->Cut();
    ASSERT_TRUE(RunUntil(EConnectionStatus::Null));
    EXPECT_FALSE(record->IsAuth());
    EXPECT_EQ(std::pair(finished, disconnections), std::pair(1, 1));
}

TEST_F(Link, StaleEventsLeaveANewerConnectionAlone)
{
    // The main thread looks away while the first connection is cut, given up, and replaced.
    ASSERT_TRUE(Join());
    gate->Cut();
    // Relay without Manage lets the cut reach the network thread, and the sleep gives it time to
    // queue the event. The main thread handles it only after the new request, whose connection it
    // must not end.
    Relay();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    servers.RequestDisconnection(EServerType::Game);
    while (!RequestConnection())
        std::this_thread::yield();

    EXPECT_TRUE(RunUntil(EConnectionStatus::Connected));
}

TEST_F(Link, AnAnswerToAnEarlierCallDoesNotEndTheNextOne)
{
    ASSERT_TRUE(RequestConnection());
    ASSERT_TRUE(RunUntil([&] { return !fromServer.empty(); }));
    const Datagram earlierAnswer = fromServer.front();
    servers.RequestDisconnection(EServerType::Game);
    ASSERT_TRUE(RunUntil(EConnectionStatus::Null));

    // The server goes on repeating its answer to the call that was given up, and one comes in mid-call.
    ASSERT_TRUE(RequestConnection());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Nothing is stepped while waiting, so the new request lies unanswered at the relay and the
    // old answer comes in first.
    while (servers.GetServerObjectStatus(EServerType::Game) != EConnectionStatus::Connecting &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    relay.Send(client, earlierAnswer);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // Waiting for the end of Connecting, not for Connected, shows a wrongly ended call at once
    // instead of after thirty seconds.
    ASSERT_TRUE(
        RunUntil([&] { return servers.GetServerObjectStatus(EServerType::Game) != EConnectionStatus::Connecting; }));
    EXPECT_EQ(servers.GetServerObjectStatus(EServerType::Game), EConnectionStatus::Connected);
}

TEST_F(Link, ATokenForTheIPv6LoopbackConnects)
{
    try {
        gate.emplace(server::ETokenKind::Player, "::1");
    } catch (const std::system_error&) {
        GTEST_SKIP() << "This machine has no IPv6 loopback";
    }
    // Address and port come from the token after a round trip through its text. The call goes
    // straight to the gate, because the relay listens on IPv4 only.
    const GameToken token = GameToken::Parse(gate->Token().ToText()).value();
    RequestConnection(token.serverAdress, token.serverPort);
    ASSERT_TRUE(RunUntil(EConnectionStatus::Connected));
    EXPECT_TRUE(Authenticate());
}

TEST(LinkWithoutARecord, ClosingEveryConnectionNamesEachKindThatHasNone)
{
    ServerManager servers;
    std::vector<std::string> logged;
    const LogSink sink([&](const LogEntry& a_entry) {
        logged.push_back(fmt::format("{} {} {}", static_cast<int>(a_entry.level), a_entry.tag, a_entry.message));
    });
    servers.CloseAllConnection();
    EXPECT_EQ(logged, std::vector<std::string>{"0 net Can't disconnect server Game, because it doesn't exist."});
}

// ENet refuses a host of more peers than its headers can name, which stands here for any host that cannot be made.
TEST(LinkWithoutAHost, SkipsEveryCallAndSaysSo)
{
    std::vector<std::string> complaints;
    const LogSink sink([&](const LogEntry& a_entry) {
        if (a_entry.level != ELogLevel::Info)
            complaints.emplace_back(a_entry.message);
    });
    ServerManager servers;
    // ENet's limit is 4095 peers, since a peer number has twelve bits.
    servers.hostSettings.peerCount = 100'000;
    servers.Enter();
    servers.ApplicationPause(true);
    servers.ApplicationPause(false);
    ASSERT_EQ(complaints.size(), 1u);

    // The request is accepted and leaves a record in Connecting even so. Sending and managing
    // after it only have to return.
    EXPECT_TRUE(servers.RequestConnection(EServerType::Game, "127.0.0.1", 1, 3, 0, 5, {}));
    EXPECT_EQ(complaints.size(), 2u);
    EXPECT_EQ(servers.GetServerObjectStatus(EServerType::Game), EConnectionStatus::Connecting);
    servers.PushSendPacketData(EServerType::Game, EncodePacket(cts_Ready{}), 0, EEnetPacketFlag::Reliable);
    servers.Manage();

    // Nothing would ever carry the request out, so the record goes at once.
    servers.RequestDisconnection(EServerType::Game);
    EXPECT_EQ(servers.GetServerObjectCount(), 0u);
    servers.Exit();
}

} // namespace
} // namespace cb
