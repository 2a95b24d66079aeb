// Owns an ENet host, and carries its datagrams over a socket of our own, through a filter that may encrypt them.
//
// ENet itself has no such hook and knows only IPv4. EnetHost.cpp therefore defines the two functions through which
// the library sends and receives, and gives it a stand-in address for each real endpoint. One thread at a time.
#pragma once

#include "gamelink/transport/DatagramCipher.h"
#include "gamelink/transport/Peer.h"
#include "gamelink/transport/UdpSocket.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

// The library's own names for its host and peer, declared here so that its header stays out of ours.
struct _ENetHost; // NOLINT(bugprone-reserved-identifier)
struct _ENetPeer; // NOLINT(bugprone-reserved-identifier)

namespace cb {

// Sees every datagram whole. Each function returns the bytes that go on: its input, a part of a_buffer, or nothing.
class DatagramFilter {
public:
    virtual ~DatagramFilter() = default;
    virtual DatagramResult OnSend(PeerId a_to, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer) = 0;
    virtual DatagramResult OnReceive(PeerId a_from, std::span<const uint8_t> a_datagram,
                                     std::span<uint8_t> a_buffer) = 0;
};

struct EnetEvent {
    enum class EType { Connect, Disconnect, Receive };

    EType type = EType::Connect;
    PeerId peer = PeerId::None;
    uint32_t data = 0;
    std::vector<uint8_t> packet;
};

class EnetHost {
public:
    struct Settings {
        std::optional<Endpoint> listenOn; // none for a client, which hears only those it has called
        uint32_t peerCount = 3;
        uint32_t channelLimit = 2;
        uint32_t incomingBandwidth = 0; // bytes a second; 0 is unlimited
        uint32_t outgoingBandwidth = 0;
    };

    // Throws std::runtime_error.
    EnetHost(const Settings& a_settings, DatagramFilter& a_filter);
    ~EnetHost();

    uint16_t LocalPort() const { return m_socket.LocalPort(); }

    // None when no peer slot is free, even once a graceful disconnection has given up its own. A Connect event tells
    // when the other end has answered.
    PeerId Connect(const Endpoint& a_remote, uint32_t a_channelCount, uint32_t a_data);

    // Tells the other end once, and frees the slot at once. No event follows.
    void Disconnect(PeerId a_peer, uint32_t a_data);

    // Tells the other end, and again until it acknowledges or a_patience has passed; then a Disconnect event names the
    // peer. Until then the slot stays taken, and the filter is told a_peer for its datagrams. False for a peer that was
    // not connected: it was told once, if at all, and its slot is free at once, with no event.
    bool DisconnectGracefully(PeerId a_peer, uint32_t a_data, std::chrono::milliseconds a_patience);

    // Services the host until every graceful disconnection has been acknowledged, or a_bound has passed; then frees
    // the slots that still wait, sending nothing more. Gives the events of those slots and any others that came.
    std::vector<EnetEvent> FinishDisconnections(std::chrono::milliseconds a_bound);

    // False when the peer is not connected or lacks the channel.
    bool Send(PeerId a_peer, uint8_t a_channel, std::span<const uint8_t> a_packet, EEnetPacketFlag a_flags);

    // Sends what is queued, takes in what has arrived, and never waits.
    std::vector<EnetEvent> Service();
    void Flush();

    // Stops pacing what is sent to a peer by the bandwidth that it announced.
    void IgnoreBandwidthOf(PeerId a_peer);

    // The connection that the ENet header of a plain datagram names; None for a request to connect.
    PeerId AddresseeOf(std::span<const uint8_t> a_datagram) const;

private:
    friend struct SocketHook;

    struct HostDeleter {
        void operator()(_ENetHost* a_host) const;
    };

    using TimePoint = std::chrono::steady_clock::time_point;

    _ENetPeer* FindPeer(PeerId a_peer) const;
    size_t SlotOf(const _ENetPeer* a_peer) const;
    PeerId& IdOf(const _ENetPeer* a_peer) { return m_peerIds.at(SlotOf(a_peer)); }
    PeerId NewId() { return static_cast<PeerId>(++m_lastPeerId); }
    void NameCallers();
    PeerId PeerAt(const Endpoint& a_endpoint) const;
    uint32_t AliasOf(const Endpoint& a_endpoint);
    const Endpoint& EndpointOf(uint32_t a_alias) const { return m_endpoints.at(a_alias - 1); }
    bool IsSayingFarewell() const;
    void MakeRoomFor(const Endpoint& a_remote);
    void AbandonFarewells(TimePoint a_now);
    void AbandonFarewell(size_t a_slot);

    DatagramFilter& m_filter;
    UdpSocket m_socket;
    bool m_isListening;
    std::unique_ptr<_ENetHost, HostDeleter> m_host;
    std::vector<PeerId> m_peerIds;                        // by peer slot
    std::vector<std::optional<TimePoint>> m_farewellEnds; // by peer slot: when a graceful disconnection stops waiting
    std::vector<EnetEvent> m_abandoned;                   // the ends of disconnections cut short between two services
    std::vector<Endpoint> m_endpoints;                    // ENet knows each by its position here, plus one
    uint32_t m_lastPeerId = 0;
};

} // namespace cb
