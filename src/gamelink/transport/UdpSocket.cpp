/*
 * Opens one non-blocking UDP socket and converts between the kernel's socket addresses and
 * Endpoint, whose port is in host order. The constructor prefers an IPv6 socket that also carries
 * IPv4, and records the family it got. Send builds its addresses for that family, while Receive
 * and LocalPort turn the kernel's answer back into an Endpoint.
 */
#include "gamelink/transport/UdpSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace cb {
namespace {

// The four IPv4 bytes follow this prefix: 127, 0, 0, 1 end up at indices 12 to 15.
constexpr std::array<uint8_t, 12> kMappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

// Has room for either family; the family field, read through any, tells which member is filled.
union SocketAddress {
    sockaddr_in6 six;
    sockaddr_in four;
    sockaddr any;
};

Endpoint ToEndpoint(const SocketAddress& a_address)
{
    Endpoint endpoint;
    // On an IPv6 socket the kernel delivers IPv4 senders already mapped, so both branches give
    // equal endpoints for the same sender, and == can be relied on.
    if (a_address.any.sa_family == AF_INET6) {
        std::memcpy(endpoint.address.data(), &a_address.six.sin6_addr, 16);
        endpoint.port = ntohs(a_address.six.sin6_port);
    } else {
        std::ranges::copy(kMappedPrefix, endpoint.address.begin());
        std::memcpy(&endpoint.address[kMappedPrefix.size()], &a_address.four.sin_addr, 4);
        endpoint.port = ntohs(a_address.four.sin_port);
    }
    return endpoint;
}

SocketAddress ToSocketAddress(const Endpoint& a_endpoint, int a_family)
{
    SocketAddress address{};
    // An IPv6 socket takes the mapped form as it is. Only an IPv4 socket needs the four bytes cut
    // out.
    if (a_family == AF_INET6 || !a_endpoint.IsIPv4()) {
        address.six = {.sin6_family = AF_INET6, .sin6_port = htons(a_endpoint.port)};
        std::memcpy(&address.six.sin6_addr, a_endpoint.address.data(), 16);
    } else {
        address.four = {.sin_family = AF_INET, .sin_port = htons(a_endpoint.port)};
        std::memcpy(&address.four.sin_addr, &a_endpoint.address[kMappedPrefix.size()], 4);
    }
    return address;
}

} // namespace

std::optional<Endpoint> Endpoint::Resolve(const std::string& a_host, uint16_t a_port)
{
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(a_host.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;

    // Takes the first address found. The lookup was given no service, so the port is filled in
    // afterwards.
    SocketAddress address{};
    std::memcpy(&address, found->ai_addr, std::min<size_t>(found->ai_addrlen, sizeof address));
    freeaddrinfo(found);

    Endpoint endpoint = ToEndpoint(address);
    endpoint.port = a_port;
    return endpoint;
}

bool Endpoint::IsIPv4() const
{
    return std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), address.begin());
}

UdpSocket::UdpSocket(const std::optional<Endpoint>& a_local)
{
    const auto open = [this](int a_family) {
        m_family = a_family;
        m_descriptor = socket(a_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        return m_descriptor >= 0;
    };

    // One IPv6 socket reaches both families; a machine without IPv6 still has the other.
    if ((!a_local || !a_local->IsIPv4()) && open(AF_INET6)) {
        // Set explicitly, because the system's default may limit an IPv6 socket to IPv6.
        const int off = 0;
        setsockopt(m_descriptor, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    } else if (!open(AF_INET)) {
        throw std::system_error(errno, std::generic_category(), "Cannot open a UDP socket");
    }

    if (a_local) {
        const SocketAddress address = ToSocketAddress(*a_local, m_family);
        if (bind(m_descriptor, &address.any, sizeof address) != 0) {
            // close may change errno, so it is saved first. The descriptor is closed here because
            // the destructor does not run when a constructor throws.
            const int error = errno;
            close(m_descriptor);
            throw std::system_error(error, std::generic_category(), "Cannot bind a UDP socket");
        }
    }
}

UdpSocket::~UdpSocket()
{
    close(m_descriptor);
}

uint16_t UdpSocket::LocalPort() const
{
    SocketAddress address{};
    socklen_t size = sizeof address;
    getsockname(m_descriptor, &address.any, &size);
    return ToEndpoint(address).port;
}

void UdpSocket::Send(const Endpoint& a_to, std::span<const uint8_t> a_bytes) const
{
    const SocketAddress address = ToSocketAddress(a_to, m_family);
    sendto(m_descriptor, a_bytes.data(), a_bytes.size(), MSG_NOSIGNAL, &address.any, sizeof address);
}

std::optional<std::span<uint8_t>> UdpSocket::Receive(std::span<uint8_t> a_buffer, Endpoint& a_from) const
{
    SocketAddress address{};
    socklen_t size = sizeof address;
    const ssize_t received = recvfrom(m_descriptor, a_buffer.data(), a_buffer.size(), 0, &address.any, &size);
    // Any error counts as nothing waiting. An empty datagram is different: it gives an empty span,
    // and a_from is set.
    if (received < 0)
        return std::nullopt;
    a_from = ToEndpoint(address);
    return a_buffer.first(static_cast<size_t>(received));
}

} // namespace cb
