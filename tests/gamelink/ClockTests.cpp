// The server's clock and the dispatch that follows it, on a clock turned by hand.
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "gamelink/PacketManager.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/EntityMessages.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace cb {
namespace {

using testing::ElementsAre;

class TickClock : public testing::Test {
protected:
    TickClock() { Time::Reset(&time); }
    // Runs before the members are destroyed, so Time has let go of the manual clock by the time it
    // goes.
    ~TickClock() override { Time::Reset(nullptr); }

    void Pass(int a_milliseconds) { time.Advance(a_milliseconds / 1000.0); }

    // The clock runs kDelayedTickCount ticks behind the time it is given, so that delay is added
    // first. With three ticks of delay, tick 1000 needs (1000 + 3) * 50 = 50150 ms.
    void GoToTick(int64_t a_tick)
    {
        clock.SetTickDuration(50);
        clock.RunLocally((a_tick + ServerClock::kDelayedTickCount) * 50);
    }

    ManualClock time;
    ServerManager servers;
    // A reference into servers, which must therefore be declared first; packets needs it too.
    ServerClock& clock = servers.TickClock();
    PacketManager packets{servers};
};

TEST_F(TickClock, FiveRoundTripsSetItEvenAfterWeeks)
{
    // Forty days are 3,456,000,000 ms, more than a signed 32-bit count holds, and the server time
    // below exceeds an unsigned one, so a narrowed value would show.
    time.Advance(40 * 86400.0);
    constexpr int64_t serverTime = 5'000'000'001;
    clock.BeginSync();
    // The trips average 50 ms, so the answer is taken to be 25 ms old on arrival. Until the fifth
    // answer the server time stays 0.
    for (const int roundTrip : {40, 50, 60, 50, 50}) {
        EXPECT_EQ(clock.ServerTime(), 0);
        const uint16_t id = clock.NextSyncRequest().value();
        Pass(roundTrip);
        EXPECT_FALSE(clock.NextSyncRequest());
        clock.OnSyncPacketReceive(serverTime, id);
        // The same answer again must not count: if it did, five would be reached in the third
        // round and the fourth would no longer start at 0.
        clock.OnSyncPacketReceive(serverTime, id);
    }
    EXPECT_EQ(clock.ServerTime(), serverTime + 25);

    clock.SetTickDuration(50);
    Pass(1);
    // Once the tick duration is known, the time falls back by three ticks of 50 ms. The time with
    // ping also leaves out the 25 ms of the one-way trip.
    EXPECT_EQ(clock.ServerTime(), serverTime + 25 - 150 + 1);
    EXPECT_EQ(clock.ServerTimeWithPing(), serverTime - 150 + 1);

    servers.ResetServerTime();
    EXPECT_EQ(clock.GetCurrentRealTick(), 0);
}

TEST_F(TickClock, AnUnansweredRequestIsRepeatedAndItsLateAnswerCounts)
{
    clock.BeginSync();
    const uint16_t lost = clock.NextSyncRequest().value();
    // Long enough for the unanswered request to be given up as pending, so that NextSyncRequest
    // offers another.
    Pass(1500);
    for (int i = 0; i < 4; ++i)
        clock.OnSyncPacketReceive(9000, clock.NextSyncRequest().value());
    // An answer to an id that was not asked for leaves the count at four.
    clock.OnSyncPacketReceive(9000, 77);
    EXPECT_FALSE(clock.IsInitialized());

    clock.OnSyncPacketReceive(9000, lost);
    // The late answer took 1500 ms and the other four none: the mean is 300 ms, and half of it is
    // 150. A median would give 0.
    EXPECT_EQ(clock.ServerTime(), 9000 + 150);
}

TEST_F(TickClock, TicksWidenOnBothSidesOfAWrap)
{
    EXPECT_EQ(clock.GetRealTickFromTick(9), 0);
    // The low byte widens to the nearest tick that ends in it. 1000 is 232 past a multiple of 256,
    // so 5 lies 29 ahead, at 1029, and not 227 behind; 1030 is 6 past one, so 250 lies 12 behind,
    // at 1018.
    const std::tuple<int64_t, uint8_t, int64_t> cases[]{{1000, 5, 1029},  {1030, 250, 1018}, {1000, 240, 1008},
                                                        {1000, 128, 896}, {1030, 128, 1152}, {1023, 0, 1024}};
    for (const auto& [current, received, widened] : cases) {
        GoToTick(current);
        EXPECT_EQ(servers.GetServerTimeFromTick(received), widened * 50) << current << " " << +received;
    }
}

TEST_F(TickClock, HeldMessagesRunByTickThenByArrivalAndSurviveAFailure)
{
    std::vector<uint32_t> applied;
    packets.SetDelayedHandler<stc_SetRallyPoint>([&](const stc_SetRallyPoint& a_message) {
        applied.push_back(a_message.entityId);
        if (a_message.entityId == 2)
            throw std::runtime_error("no such entity");
        if (a_message.entityId == 5)
            packets.ClearAllDelayedActions();
    });

    GoToTick(254);
    // Seen from tick 254, the bytes 1 and 2 mean 257 and 258, and 250 is already past. The ids
    // give the order expected, not the order of arrival.
    for (const auto& [tick, id] : {std::pair<uint8_t, uint32_t>{1, 4}, {255, 2}, {255, 3}, {250, 1}, {2, 5}, {2, 6}})
        EXPECT_TRUE(packets.ReceivePacketData(EncodePacket(stc_SetRallyPoint{{}, tick, id})));
    servers.Manage();
    EXPECT_THAT(applied, ElementsAre(1));

    // 149 ms is just short of three ticks, so 256 is reached and 257 is not. Message 2 throws, yet
    // 3, held for the same tick, still runs.
    Pass(149);
    servers.Manage();
    EXPECT_THAT(applied, ElementsAre(1, 2, 3));

    Pass(1000);
    servers.Manage();
    // Message 5 clears the queue from inside its own handler, so 6, due at the same tick, never
    // runs.
    EXPECT_THAT(applied, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(TickClock, APacketThatCannotBeReadReachesNoHandler)
{
    int calls = 0;
    // A handler may take the PeerId as well, as here, or the message alone.
    packets.SetHandler<stc_DeleteEntities>([&](const stc_DeleteEntities&, PeerId) { ++calls; });
    for (const std::vector<uint8_t>& packet : {std::vector<uint8_t>{}, {199}, {51, 0, 2, 1, 0x80}})
        EXPECT_FALSE(packets.ReceivePacketData(packet));
    EXPECT_EQ(calls, 0);
}

TEST_F(TickClock, EachFailureIsLoggedInItsOwnWords)
{
    // A handler's failure is logged twice, at level 2 with the type of the exception and at level
    // 3 without it; a packet that cannot be read is logged once.
    packets.SetHandler<stc_DeleteEntities>(
        [](const stc_DeleteEntities&) { throw std::runtime_error("no such entity"); });
    packets.SetDelayedHandler<stc_SetRallyPoint>([](const stc_SetRallyPoint&) { throw std::out_of_range("no team"); });

    struct Case {
        const char* name;
        std::function<void()> cause;
        std::vector<std::string> logged; // each as its level, its tag and its text
    };
    const std::vector<Case> cases{
        {"a handler that throws",
         [&] { packets.ReceivePacketData(EncodePacket(stc_DeleteEntities{.ids = {1}})); },
         {"2 Packet failure no such entity\n------------\nstd::runtime_error", "3 Packet failure no such entity"}},
        {"a delayed one",
         [&] {
             // Makes the message due at once, so that the single Manage below runs it.
             GoToTick(10);
             packets.ReceivePacketData(EncodePacket(stc_SetRallyPoint{{}, 10, 1}));
             servers.Manage();
         },
         {"2 Packet failure no team\n------------\nstd::out_of_range", "3 Packet failure no team"}},
        {"a packet that ends too early",
         [&] {
             packets.ReceivePacketData(std::vector<uint8_t>{stc_DeleteEntities::kOpcode, 5});
         },
         {"2 net Fail to read packet !\nThe message ends too early"}},
    };
    for (const Case& test : cases) {
        std::vector<std::string> logged;
        {
            // The sink lives only in this block, so it gathers the entries of one cause.
            const LogSink sink([&](const LogEntry& a_entry) {
                logged.push_back(
                    fmt::format("{} {} {}", static_cast<int>(a_entry.level), a_entry.tag, a_entry.message));
            });
            test.cause();
        }
        EXPECT_EQ(logged, test.logged) << test.name;
    }
}

TEST_F(TickClock, APongIsTimedFromItsPingAndIgnoredWithoutOne)
{
    ServerObject record(servers, EServerType::Game, "::1", 1, 3, 0, 5, {});
    record.PingPongCalculation();
    EXPECT_EQ(record.PingPongDelta(), -1);

    record.SendPingRequest();
    Pass(42);
    record.PingPongCalculation();
    // A second pong with no new ping must leave 42 in place, and not give 542.
    Pass(500);
    record.PingPongCalculation();
    EXPECT_EQ(record.PingPongDelta(), 42);
}

} // namespace
} // namespace cb
