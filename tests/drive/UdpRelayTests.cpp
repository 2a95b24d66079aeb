/*
 * Sends numbered datagrams between two loopback sockets through a UdpRelay and judges it by what
 * arrives, when, and from which port. The client sends to the relay, which asks a callback for the
 * port of its target, and the server answers to whichever port a datagram came from. The relay
 * works while the test sleeps or waits, so the checks use time limits and tolerances instead of
 * exact moments.
 */
#include "tools/relay/UdpRelay.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>

namespace cb::relay {
namespace {

using Clock = std::chrono::steady_clock;

// A UDP socket on a free port of 127.0.0.1.
struct Socket {
    Socket()
    {
        // Port 0 lets the system pick a free port, which Port() reads back later.
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    }
    ~Socket() { close(descriptor); }

    uint16_t Port() const
    {
        sockaddr_in local{};
        socklen_t size = sizeof local;
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size);
        return ntohs(local.sin_port);
    }

    void SendTo(uint16_t a_port, uint32_t a_number) const
    {
        const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(a_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // The number travels in the byte order of the machine, as both ends run on it. Ports and
        // addresses need network order.
        sendto(descriptor, &a_number, sizeof a_number, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    // The next number within the time, and the port it came from.
    std::optional<std::pair<uint32_t, uint16_t>> Receive(std::chrono::milliseconds a_wait) const
    {
        // Polling first keeps recvfrom from blocking when nothing has come. A wait of 0 just
        // looks, which lets a caller drain the socket in a loop.
        pollfd watched{descriptor, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(a_wait.count())) != 1)
            return std::nullopt;
        uint32_t number = 0;
        sockaddr_in from{};
        socklen_t size = sizeof from;
        // A datagram of another size ends here, and so does an error, as -1 differs from the size
        // too.
        if (recvfrom(descriptor, &number, sizeof number, 0, reinterpret_cast<sockaddr*>(&from), &size) != sizeof number)
            return std::nullopt;
        return std::pair(number, ntohs(from.sin_port));
    }

    // Opened by the member initialiser, which runs before the constructor's body, so bind already
    // has a valid descriptor to work on.
    int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

TEST(UdpRelay, DelaysDropsAndRepeatsBothWays)
{
    const Socket server;
    const Socket client;
    UdpRelay relay({.delay = 0.1, .jitter = 0.02, .loss = 0.2, .duplicate = 0.1, .seed = 3, .lifetime = 30},
                   [&] { return std::optional<uint16_t>(server.Port()); });

    // Each number goes through the relay, back from the server, and through the relay again. They are sent a little
    // apart, so that no socket's buffer overflows.
    constexpr uint32_t kCount = 400;
    std::map<uint32_t, Clock::time_point> sentAt;
    std::map<uint32_t, int> arrivals;
    auto quickest = std::chrono::milliseconds(1000);
    // At 2 ms or more a pass, sending 400 numbers takes at least 0.8 s. The loop goes on to 2.5 s
    // so that delayed answers still get in.
    for (const Clock::time_point end = Clock::now() + std::chrono::milliseconds(2500); Clock::now() < end;) {
        if (sentAt.size() < kCount) {
            // The size before the insertion is the key, so the numbers run from 0 to 399. After
            // it, size() - 1 gives the same number for sending.
            sentAt[static_cast<uint32_t>(sentAt.size())] = Clock::now();
            client.SendTo(relay.Port(), static_cast<uint32_t>(sentAt.size() - 1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Answers to the sender's port, which belongs to the relay and not to the client. Finding
        // the way back to the client is the relay's work.
        while (const auto echo = server.Receive(std::chrono::milliseconds(0)))
            server.SendTo(echo->second, echo->first);
        while (const auto back = client.Receive(std::chrono::milliseconds(0))) {
            // The client must see answers come from the very port it sends to.
            EXPECT_EQ(back->second, relay.Port());
            ++arrivals[back->first];
            quickest = std::min(
                quickest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sentAt[back->first]));
        }
    }

    // Two trips at 0.1 s less 0.02 s; about 0.8 of 0.8 of the numbers survive them, some twice.
    EXPECT_GE(quickest, std::chrono::milliseconds(160));
    // The map has one entry per number, so repeats do not raise its size. About 0.64 of 400, or
    // 256, are expected, and the limits are 220 and 300.
    EXPECT_THAT(arrivals.size(), testing::AllOf(testing::Gt(kCount * 0.55), testing::Lt(kCount * 0.75)));
    EXPECT_TRUE(std::ranges::any_of(arrivals, [](const auto& a_entry) { return a_entry.second > 1; }));
    const RelayFigures figures = relay.Figures();
    // Forwarded includes the repeats, so they are taken off to get the datagrams that came in.
    // With 20 dropped, 88 forwarded and 8 of those repeats, it is 20 / 100 = 0.2.
    EXPECT_NEAR(double(figures.dropped) / (figures.dropped + figures.forwarded - figures.duplicated), 0.2, 0.05);
}

TEST(UdpRelay, WaitsForItsTargetAndEndsByItself)
{
    const Socket server;
    const Socket client;
    // Atomic because the relay asks the callback while the test is waiting, so it is read on
    // another thread than the one that sets it.
    std::atomic<bool> isKnown = false;
    UdpRelay relay({.delay = 0, .jitter = 0, .loss = 0, .duplicate = 0, .lifetime = 0.6},
                   [&] { return isKnown ? std::optional<uint16_t>(server.Port()) : std::nullopt; });

    client.SendTo(relay.Port(), 1);
    EXPECT_FALSE(server.Receive(std::chrono::milliseconds(150)));
    isKnown = true;
    std::optional<std::pair<uint32_t, uint16_t>> arrival;
    // The relay may not notice the target at once, so up to 18 numbers are sent, with 50 ms for
    // each to arrive.
    for (uint32_t number = 2; !arrival && number < 20; ++number) {
        client.SendTo(relay.Port(), number);
        arrival = server.Receive(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(arrival);
    // Number 1 was sent while the target was unknown. It must have been discarded, as a relay that
    // stored it would deliver it first.
    EXPECT_GT(arrival->first, 1u);

    // This is longer than the lifetime of 0.6 s, so the relay has ended without being told to.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_FALSE(relay.IsRunning());
    client.SendTo(relay.Port(), 99);
    EXPECT_FALSE(server.Receive(std::chrono::milliseconds(100)));
}

} // namespace
} // namespace cb::relay
