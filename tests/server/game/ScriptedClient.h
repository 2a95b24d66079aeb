// A client of the bare protocol, without a thread or a screen, that keeps a strict account of the world it is told of.
#pragma once

#include "gamelink/GameToken.h"
#include "gamelink/protocol/Messages.h"
#include "gamelink/protocol/WireReader.h"
#include "gamelink/transport/EnetHost.h"
#include "tools/server/game/Gate.h"

#include <map>

namespace cb::server {

// The client is the filter of its own EnetHost; private inheritance keeps that role out of the
// tests' reach.
class ScriptedClient : private DatagramFilter {
public:
    ScriptedClient(const std::string& a_token, ETokenKind a_kind);

    void Connect();
    void Poll();

    // Flushed at once, so the message is on its way before the host's next poll instead of waiting
    // for this client's.
    void Send(const auto& a_message)
    {
        m_host.Send(m_peer, kGameChannel, EncodePacket(a_message), EEnetPacketFlag::Reliable);
        m_host.Flush();
    }

    // Goes through all packets since construction in order of arrival. A reconnection does not
    // empty the store, so at(0) is the first message of its kind ever received.
    template <class Message>
    std::vector<Message> Received() const
    {
        std::vector<Message> messages;
        for (const auto& packet : m_packets) {
            if (packet.front() == Message::kOpcode)
                messages.push_back(DecodePacket<Message>(packet));
        }
        return messages;
    }

    template <class Message>
    bool Has() const
    {
        return m_opcodes.contains(Message::kOpcode);
    }

    bool isConnected = false;
    // Empty from sign-in until the first state update, so it equals no state before then.
    std::optional<EMatchState> state;
    std::map<uint32_t, uint32_t> healthById;

private:
    void Apply(const std::vector<uint8_t>& a_packet);
    DatagramResult OnSend(PeerId, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer) override;
    DatagramResult OnReceive(PeerId, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer) override;

    GameToken m_token;
    ETokenKind m_kind;
    EnetHost m_host;
    PeerId m_peer = PeerId::None;
    uint64_t m_sequence = 0;
    // Zero until the match data arrives, so any entity created earlier fails the check on its
    // visualId.
    size_t m_visualCount = 0;
    std::vector<std::vector<uint8_t>> m_packets;
    std::set<uint8_t> m_opcodes;
};

} // namespace cb::server
