/*
 * Follows a WebSocket through opening, messages, closing and failure against an EchoServer.
 * SocketProbe.Await polls the socket until the given number of events has come, so the counts
 * include "opened" and grow through a test. The server's special words make it close, send too
 * much or stall, and its list of closures shows how the same ending looked from the other side.
 */
#include "tests/net/EchoServer.h"
#include "tests/net/SocketProbe.h"

#include <gmock/gmock.h>

namespace cb {
namespace {

using testing::ElementsAre;

TEST(WebSocket, CarriesMessagesInOrderUntilEitherSideCloses)
{
    const EchoServer server;
    for (const bool serverCloses : {true, false}) {
        SocketProbe probe(server.Address("ws"));
        EXPECT_EQ(probe.socket.State(), EWebSocketState::Connecting);
        probe.Await(1);
        probe.socket.Send("one");
        probe.socket.Send("deux €");
        // Both echoes must be in before either side closes, so that the closing cannot overtake
        // them.
        probe.Await(3);
        serverCloses ? probe.socket.Send("bye") : probe.socket.Close();
        EXPECT_THAT(probe.Await(4), ElementsAre("opened", "one", "deux €", "closed"));
        EXPECT_EQ(probe.socket.State(), EWebSocketState::Closed);
    }
}

TEST(WebSocket, FailsOnWhatItCannotReachOrAccept)
{
    const EchoServer server;
    for (const std::string& url :
         {std::string("ws://127.0.0.1:1"), std::string("nonsense"), fmt::format("ws://0.0.0.0:{}", server.Port())})
        EXPECT_THAT(SocketProbe(url).Await(1), ElementsAre("failed")) << url;

    SocketProbe probe(server.Address("ws"));
    probe.Await(1);
    // The server answers with 2 MiB. The refusal counts as a failure, and no "closed" follows it.
    probe.socket.Send("flood");
    EXPECT_THAT(probe.Await(2), ElementsAre("opened", "failed"));
}

TEST(WebSocket, MayBeClosedWhileItConnects)
{
    const EchoServer server;
    SocketProbe probe(server.Address("ws"));
    probe.socket.Close();
    // Neither "opened" nor "failed" is reported for an attempt given up this early.
    EXPECT_THAT(probe.Await(1), ElementsAre("closed"));
}

TEST(WebSocket, TakesLeaveInOrderOnceThePeerHasAnsweredItsClose)
{
    using EClosure = server::Socket::EClosure;
    using Clock = std::chrono::steady_clock;
    const EchoServer server;
    for (const bool closes : {true, false}) {
        {
            SocketProbe probe(server.Address("ws"));
            probe.Await(1);
            // An empty time point has long passed, so this asks without waiting whether the socket
            // has ended.
            EXPECT_FALSE(probe.socket.AwaitEnd({}));
            if (closes) {
                probe.socket.Close();
                EXPECT_TRUE(probe.socket.AwaitEnd(Clock::now() + EchoServer::kStall));
            }
        }
        // The probe is gone by now, closed in the first round and just dropped in the second. The
        // server notes this on its own thread, so each round waits for its entry; that also fixes
        // the order of the list.
        EXPECT_TRUE(Eventually([&] { return server.Closures().size() == (closes ? 1u : 2u); }));
    }
    EXPECT_THAT(server.Closures(), ElementsAre(EClosure::ByPeer, EClosure::Dropped));
}

TEST(WebSocket, WaitsForAnAnswerToItsCloseNoLongerThanItIsTold)
{
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kWait{100};
    const EchoServer server;
    SocketProbe probe(server.Address("ws"));
    probe.Await(1);
    // Sent before the close, so the server is asleep for 1000 ms when the close arrives. The wait
    // of 100 ms must then run out, and end well before 500 ms.
    probe.socket.Send("stall");
    probe.socket.Close();
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(probe.socket.AwaitEnd(start + kWait));
    const Clock::duration waited = Clock::now() - start;
    EXPECT_GE(waited, kWait);
    EXPECT_LT(waited, EchoServer::kStall / 2);
    // The server answers once it comes back.
    EXPECT_TRUE(probe.socket.AwaitEnd(Clock::now() + 2 * EchoServer::kStall));
}

TEST(WebSocket, MayBeDestroyedByItsOwnHandler)
{
    const EchoServer server;
    std::unique_ptr<WebSocket> socket;
    int received = 0;
    const auto sendTwo = [&] {
        socket->Send("one");
        socket->Send("two");
    };
    const auto destroy = [&](const std::string&) {
        // The socket goes away inside its own Poll. "two" may already have arrived, but must not
        // be delivered any more, hence the count of one.
        socket.reset();
        ++received;
    };
    socket = std::make_unique<WebSocket>(server.Address("ws"), "", WebSocket::Handlers{sendTwo, destroy});

    EXPECT_TRUE(Eventually([&] {
        socket->Poll();
        // True as soon as the socket is gone, which also keeps Poll from being called on a null
        // pointer.
        return !socket;
    }));
    EXPECT_EQ(received, 1);
}

} // namespace
} // namespace cb
