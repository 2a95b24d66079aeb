/*
 * Lets one client at a time into a match over an encrypted ENet connection. The constructor opens
 * the host and makes the token with its keys; OnSend and OnReceive then encrypt and decrypt the
 * datagrams below ENet. Poll turns what arrives into events: a peer that is not the client can
 * only authenticate, timing requests are answered on the spot, and the client's other packets are
 * handed to the caller. A newcomer with the right token replaces the present client.
 */
#include "tools/server/game/Gate.h"

#include "engine/base/Time.h"
#include "gamelink/protocol/ClientMessages.h"
#include "gamelink/protocol/ConnectionMessages.h"
#include "gamelink/protocol/WireReader.h"

#include <sodium.h>

#include <utility>

namespace cb::server {
namespace {

constexpr uint64_t kProtocolId = 1;
constexpr uint64_t kTokenLifetime = 3600; // s
constexpr const char* kServerVersion = "dev 1.0.0";

// Room for reconnections while ENet still waits for the connections that they replace to time out.
constexpr uint32_t kPeerCount = 8;

uint64_t CalendarSeconds()
{
    return static_cast<uint64_t>(Time::CalendarMilliseconds() / 1000);
}

void FillAtRandom(std::span<uint8_t> a_bytes)
{
    randombytes_buf(a_bytes.data(), a_bytes.size());
}

} // namespace

// Port 0 lets the system choose a free port. The token is therefore filled in only after the host
// exists, as it must name the actual port. An address that cannot be resolved throws from value().
Gate::Gate(ETokenKind a_kind, const std::string& a_address)
    : m_kind(a_kind), m_host({.listenOn = Endpoint::Resolve(a_address, 0).value(), .peerCount = kPeerCount}, *this)
{
    // Must come before the random bytes below. A positive result only means that the library was
    // already initialised, so several gates can coexist.
    if (sodium_init() < 0)
        throw std::runtime_error("The encryption library could not be initialised");

    m_token = {.protocolId = kProtocolId,
               .creationTimestamp = CalendarSeconds(),
               .expirationTimestamp = CalendarSeconds() + kTokenLifetime,
               .ipVersion = static_cast<uint8_t>(a_address.find(':') == std::string::npos ? 4 : 6),
               .serverAdress = a_address,
               .serverPort = m_host.LocalPort()};
    // The process that makes the token also checks it, so its private data need only be impossible to guess.
    FillAtRandom(m_token.nonce);
    FillAtRandom(m_token.ptData);
    FillAtRandom(m_token.ctsKey);
    FillAtRandom(m_token.stcKey);
}

Gate::~Gate()
{
    Cut();
}

std::vector<Gate::Event> Gate::Poll(int64_t a_serverTime)
{
    // The client announces the bandwidth of a phone, by which ENet would hold back a crowded field even on loopback.
    m_host.IgnoreBandwidthOf(m_client);

    std::vector<Event> events;
    for (EnetEvent& event : m_host.Service()) {
        if (event.type == EnetEvent::EType::Disconnect) {
            // Forgotten on disconnect, because ENet reuses its peer slots and the next connection
            // in this one has to start plain again.
            m_encryptedPeers.erase(event.peer);
            // A peer that was replaced is no longer m_client, so its late disconnect does not
            // report the new client as gone.
            if (event.peer == m_client) {
                m_client = PeerId::None;
                events.push_back({Event::EType::Left});
            }
        } else if (event.type == EnetEvent::EType::Receive) {
            if (event.peer != m_client)
                Authenticate(event.peer, event.packet, events);
            else if (!AnswerTiming(event.packet, a_serverTime))
                events.push_back({Event::EType::Packet, std::move(event.packet)});
        }
    }
    return events;
}

void Gate::Authenticate(PeerId a_peer, const std::vector<uint8_t>& a_packet, std::vector<Event>& a_events)
{
    const uint8_t opcode = a_packet.front();
    // Before authentication, anything but a token message is dropped without an answer. An admin
    // token gets past this test but is not what either kind of gate expects, so it is answered
    // with a failure.
    if (opcode != cts_AuthWithGameToken::kOpcode && opcode != cts_AuthWithSpectatorToken::kOpcode &&
        opcode != cts_AuthWithAdminToken::kOpcode)
        return;

    const uint8_t expected =
        m_kind == ETokenKind::Player ? cts_AuthWithGameToken::kOpcode : cts_AuthWithSpectatorToken::kOpcode;
    const auto message = TryDecodePacket<AuthMessage>(a_packet);
    // The token alone is not enough: the peer must also have sent at least one datagram that
    // decrypted with the token's key.
    if (opcode != expected || !message || !IsOurs(*message) || !m_encryptedPeers.contains(a_peer)) {
        m_host.Send(a_peer, kGameChannel, EncodePacket(stc_AuthFailure{}), EEnetPacketFlag::Reliable);
        return;
    }

    // Cut resets m_client, so it has to run before the new peer is stored.
    Cut();
    m_client = a_peer;
    Send(stc_AuthSuccess{});
    Send(stc_Version{.version = kServerVersion});
    a_events.push_back({Event::EType::Joined});
}

bool Gate::IsOurs(const AuthMessage& a_message) const
{
    // A token made at second 1000 expires at 4600 and is refused from that second on.
    // sodium_memcmp takes the same time wherever the bytes differ.
    return a_message.expireTimestamp == m_token.expirationTimestamp && a_message.expireTimestamp > CalendarSeconds() &&
           a_message.nonce == m_token.nonce &&
           sodium_memcmp(a_message.tokenPrivateData.data(), m_token.ptData.data(), m_token.ptData.size()) == 0;
}

bool Gate::AnswerTiming(const std::vector<uint8_t>& a_packet, int64_t a_serverTime)
{
    const auto answer = [this](const auto& a_message) {
        m_host.Send(m_client, kTimingChannel, EncodePacket(a_message), EEnetPacketFlag::None);
        return true;
    };
    if (a_packet.front() == cts_Ping::kOpcode)
        return answer(stc_Pong{});
    if (a_packet.front() != cts_TimeSyncReq::kOpcode)
        return false;
    const auto request = TryDecodePacket<cts_TimeSyncReq>(a_packet);
    // True means that the packet is dealt with. A request that cannot be decoded counts as such
    // and gets no answer, so the caller does not see it as a game packet.
    return !request || answer(stc_TimeSyncResp{{}, request->requestId, static_cast<uint64_t>(a_serverTime)});
}

void Gate::SendPacket(std::span<const uint8_t> a_packet)
{
    m_host.Send(m_client, kGameChannel, a_packet, EEnetPacketFlag::Reliable);
}

void Gate::Cut()
{
    m_encryptedPeers.erase(m_client);
    m_host.Disconnect(std::exchange(m_client, PeerId::None), 0);
}

DatagramResult Gate::OnSend(PeerId, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer)
{
    // All peers share one key and therefore one counter, so that two datagrams do not go out under
    // the same number.
    return EncryptDatagram(a_datagram, m_nextSequence++, m_token.stcKey, a_buffer);
}

DatagramResult Gate::OnReceive(PeerId, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer)
{
    // Decryption is tried first; the first success marks the peer as encrypted, and from then on
    // its plain datagrams are dropped below. The addressee is read from the decrypted bytes, as
    // the encrypted ones do not show it.
    if (const DatagramResult plain = DecryptDatagram(a_datagram, m_token.ctsKey, a_buffer)) {
        if (const PeerId peer = m_host.AddresseeOf(*plain); peer != PeerId::None)
            m_encryptedPeers.insert(peer);
        return plain;
    }
    // Every connection starts plain, and none goes back to it.
    if (m_encryptedPeers.contains(m_host.AddresseeOf(a_datagram)))
        return std::nullopt;
    return a_datagram;
}

} // namespace cb::server
