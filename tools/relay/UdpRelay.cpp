/*
 * Carries datagrams both ways between clients and one target port, on a single thread that runs
 * Run. Each client address gets an upstream socket of its own, so the server can tell clients
 * apart by port. Both directions pass through the same schedule step, which drops, repeats and
 * delays, and fills a queue that the loop empties as deliveries fall due. Other threads see only
 * the atomic counters and the end flag.
 */
#include "tools/relay/UdpRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <map>
#include <queue>
#include <random>
#include <system_error>
#include <vector>

namespace cb::relay {
namespace {

using Clock = std::chrono::steady_clock;

// More than a UDP datagram over IPv4 can carry, so none is cut short.
constexpr size_t kLargestDatagram = 65'536;
constexpr auto kResolveInterval = std::chrono::milliseconds(100);
// Bounds how long poll can keep the loop from noticing a stop request or the end of its lifetime.
constexpr auto kLongestWait = std::chrono::milliseconds(20);

// Port 0 lets the system choose. The socket must not block, since the receive loops read until
// recvfrom fails.
int OpenSocket(uint16_t a_port)
{
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(a_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (descriptor < 0 || bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        // Saved first, since close may change errno.
        const int cause = errno;
        if (descriptor >= 0)
            close(descriptor);
        throw std::system_error(cause, std::generic_category(), "cannot open the relay's socket");
    }
    return descriptor;
}

uint16_t PortOf(int a_socket)
{
    sockaddr_in local{};
    socklen_t size = sizeof local;
    getsockname(a_socket, reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

sockaddr_in Loopback(uint16_t a_port)
{
    return {.sin_family = AF_INET, .sin_port = htons(a_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// One client, with the socket through which the server sees it.
struct Link {
    sockaddr_in client{};
    int upstream = -1;
    uint16_t target = 0;
    Clock::time_point nextResolution{};
};

struct Delivery {
    Clock::time_point at;
    uint64_t order; // keeps equal times in the order in which they came
    int from;
    sockaddr_in to;
    std::vector<uint8_t> bytes;

    // Together with std::greater this puts the earliest delivery on top of the queue.
    bool operator>(const Delivery& a_other) const { return at != a_other.at ? at > a_other.at : order > a_other.order; }
};

} // namespace

UdpRelay::UdpRelay(const RelaySettings& a_settings, Resolver a_resolver)
    : m_settings(a_settings), m_resolver(std::move(a_resolver)), m_socket(OpenSocket(0)), m_port(PortOf(m_socket))
{
    m_thread = std::jthread([this](std::stop_token a_stop) { Run(a_stop); });
}

UdpRelay::~UdpRelay()
{
    // The thread uses the socket until Run returns, so it is joined before the socket is closed.
    m_thread.request_stop();
    m_thread.join();
    close(m_socket);
}

RelayFigures UdpRelay::Figures() const
{
    return {m_forwarded, m_dropped, m_duplicated};
}

void UdpRelay::Run(std::stop_token a_stop)
{
    std::mt19937_64 random(m_settings.seed);
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_real_distribution<double> jitter(-m_settings.jitter, m_settings.jitter);
    std::map<std::pair<uint32_t, uint16_t>, Link> links; // by the client's address and port
    std::priority_queue<Delivery, std::vector<Delivery>, std::greater<>> pending;
    uint64_t order = 0;
    std::vector<uint8_t> buffer(kLargestDatagram);

    const auto schedule = [&](int a_from, const sockaddr_in& a_to, std::span<const uint8_t> a_bytes) {
        // Loss is drawn first, so duplicates are a share of the survivors: of 100 datagrams, a
        // loss of 0.2 leaves 80 on average, and a duplicate share of 0.05 repeats 4 of them.
        if (chance(random) < m_settings.loss) {
            ++m_dropped;
            return;
        }
        const bool twice = chance(random) < m_settings.duplicate;
        m_duplicated += twice;
        for (int copy = 0; copy <= int(twice); ++copy) {
            // Each copy draws its own jitter, so datagrams can overtake each other. A delay of
            // 0.15 with jitter 0.05 gives 0.10 to 0.20 s; a negative sum counts as 0.
            const auto lateness = std::chrono::duration<double>(std::max(0.0, m_settings.delay + jitter(random)));
            pending.push({Clock::now() + std::chrono::duration_cast<Clock::duration>(lateness),
                          order++,
                          a_from,
                          a_to,
                          {a_bytes.begin(), a_bytes.end()}});
        }
    };
    const auto receive = [&](int a_socket, sockaddr_in& a_from) -> std::optional<std::span<const uint8_t>> {
        socklen_t size = sizeof a_from;
        const ssize_t count =
            recvfrom(a_socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&a_from), &size);
        if (count < 0)
            return std::nullopt;
        return std::span<const uint8_t>(buffer.data(), static_cast<size_t>(count));
    };

    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_settings.lifetime));
    while (!a_stop.stop_requested() && Clock::now() < end) {
        for (; !pending.empty() && pending.top().at <= Clock::now(); pending.pop()) {
            // The reference holds until the loop's pop, which comes after the send.
            const Delivery& delivery = pending.top();
            sendto(delivery.from, delivery.bytes.data(), delivery.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&delivery.to), sizeof delivery.to);
            ++m_forwarded;
        }

        std::vector<pollfd> watched{{m_socket, POLLIN, 0}};
        for (const auto& [key, link] : links)
            watched.push_back({link.upstream, POLLIN, 0});
        auto wait = kLongestWait;
        // Rounded up, since rounding down would wake poll before the delivery is due and spin
        // through the last millisecond.
        if (!pending.empty())
            wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(pending.top().at - Clock::now()));
        // A negative timeout would make poll wait without limit, so a delivery that is already
        // late gives 0.
        poll(watched.data(), watched.size(), static_cast<int>(std::max<int64_t>(wait.count(), 0)));

        sockaddr_in from{};
        // All reads share one buffer; schedule copies the bytes before the next read overwrites
        // them.
        while (const auto bytes = receive(m_socket, from)) {
            // A new address gets a default Link, whose upstream of -1 marks it as not opened yet.
            Link& link = links[{from.sin_addr.s_addr, from.sin_port}];
            if (link.upstream < 0) {
                link.client = from;
                link.upstream = OpenSocket(0);
            }
            // Once found, a target is kept for the link's life. Until then the resolver runs at
            // most once per interval for each link, on this thread.
            if (link.target == 0 && Clock::now() >= link.nextResolution) {
                link.target = m_resolver().value_or(0);
                link.nextResolution = Clock::now() + kResolveInterval;
            }
            if (link.target == 0)
                ++m_dropped;
            else
                schedule(link.upstream, Loopback(link.target), *bytes);
        }
        // Replies leave through the listening socket, so the client sees them come from the port
        // it wrote to.
        for (auto& [key, link] : links) {
            while (const auto bytes = receive(link.upstream, from))
                schedule(m_socket, link.client, *bytes);
        }
    }

    for (const auto& [key, link] : links)
        close(link.upstream);
    m_hasEnded = true;
}

} // namespace cb::relay
