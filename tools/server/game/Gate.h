// The UDP port that belongs to one game token: its encryption, its authentication, its pings and its clock.
//
// A client drops whatever it cannot decrypt, so even the first reply must be encrypted, before the client has said who
// it is. The port on which a datagram arrives is what tells the server which keys to use.
#pragma once

#include "gamelink/GameToken.h"
#include "gamelink/protocol/WireWriter.h"
#include "gamelink/transport/EnetHost.h"

#include <set>

namespace cb {
struct AuthMessage;
}

namespace cb::server {

enum class ETokenKind { Player, Spectator };

class Gate : private DatagramFilter {
public:
    struct Event {
        enum class EType { Joined, Left, Packet };

        EType type;
        std::vector<uint8_t> packet;
    };

    // Opens a free port on a loopback address, and makes the token for it.
    explicit Gate(ETokenKind a_kind, const std::string& a_address = "127.0.0.1");
    ~Gate() override;

    const GameToken& Token() const { return m_token; }
    // The port that the gate listens on, which its token names unless a relay stands in between.
    uint16_t LocalPort() const { return m_host.LocalPort(); }
    void NameInToken(uint16_t a_port) { m_token.serverPort = a_port; }

    // What the authenticated client has done. A client that authenticates takes the place of the one before it.
    std::vector<Event> Poll(int64_t a_serverTime);

    // Reliably, to the authenticated client if there is one.
    void SendPacket(std::span<const uint8_t> a_packet);
    void Send(const auto& a_message) { SendPacket(EncodePacket(a_message)); }
    void Flush() { m_host.Flush(); }

    // Ends the connection; the token stays good for another.
    void Cut();

private:
    void Authenticate(PeerId a_peer, const std::vector<uint8_t>& a_packet, std::vector<Event>& a_events);
    bool IsOurs(const AuthMessage& a_message) const;
    bool AnswerTiming(const std::vector<uint8_t>& a_packet, int64_t a_serverTime);

    DatagramResult OnSend(PeerId a_to, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer) override;
    DatagramResult OnReceive(PeerId a_from, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer) override;

    const ETokenKind m_kind;
    EnetHost m_host;
    GameToken m_token;
    uint64_t m_nextSequence = 0;
    std::set<PeerId> m_encryptedPeers;
    PeerId m_client = PeerId::None;
};

} // namespace cb::server
