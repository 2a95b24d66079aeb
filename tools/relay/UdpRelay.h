// A bad network on loopback: a UDP relay that delays, jitters, drops and repeats datagrams between clients and a
// server. It runs on a thread of its own and ends by itself once its lifetime is over.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

namespace cb::relay {

struct RelaySettings {
    double delay = 0.15;     // s, each way
    double jitter = 0.05;    // s, at most this much earlier or later
    double loss = 0.2;       // the share of datagrams that is dropped
    double duplicate = 0.05; // the share of those left that arrives twice
    uint32_t seed = 1;
    double lifetime = 300; // s
};

struct RelayFigures {
    uint64_t forwarded = 0;
    uint64_t dropped = 0;
    uint64_t duplicated = 0;
};

class UdpRelay {
public:
    // The port on 127.0.0.1 that a new client's datagrams go on to; none while there is no such port yet, in which
    // case they are dropped and it is asked again for a later one.
    using Resolver = std::function<std::optional<uint16_t>()>;

    // Listens on a free port of 127.0.0.1. Throws std::system_error.
    UdpRelay(const RelaySettings& a_settings, Resolver a_resolver);
    UdpRelay(const UdpRelay&) = delete;
    UdpRelay& operator=(const UdpRelay&) = delete;
    ~UdpRelay();

    uint16_t Port() const { return m_port; }
    bool IsRunning() const { return !m_hasEnded; }
    RelayFigures Figures() const;

private:
    void Run(std::stop_token a_stop);

    const RelaySettings m_settings;
    const Resolver m_resolver;
    int m_socket = -1;
    uint16_t m_port = 0;
    std::atomic<uint64_t> m_forwarded = 0;
    std::atomic<uint64_t> m_dropped = 0;
    std::atomic<uint64_t> m_duplicated = 0;
    std::atomic<bool> m_hasEnded = false;
    std::jthread m_thread;
};

} // namespace cb::relay
