// A non-blocking UDP socket for both IPv4 and IPv6.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace cb {

struct Endpoint {
    std::array<uint8_t, 16> address{}; // network order; an IPv4 address is held mapped into IPv6
    uint16_t port = 0;

    static std::optional<Endpoint> Resolve(const std::string& a_host, uint16_t a_port);

    bool IsIPv4() const;
    bool operator==(const Endpoint&) const = default;
};

class UdpSocket {
public:
    // Listens on a_local (port 0 takes a free one); without it, only talks to others. Throws std::system_error.
    explicit UdpSocket(const std::optional<Endpoint>& a_local = std::nullopt);
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    uint16_t LocalPort() const;

    // A datagram that cannot be sent is lost, as it could be anywhere on its way.
    void Send(const Endpoint& a_to, std::span<const uint8_t> a_bytes) const;

    // The filled part of a_buffer, or nothing when no datagram waits.
    std::optional<std::span<uint8_t>> Receive(std::span<uint8_t> a_buffer, Endpoint& a_from) const;

private:
    int m_descriptor = -1;
    int m_family = 0;
};

} // namespace cb
