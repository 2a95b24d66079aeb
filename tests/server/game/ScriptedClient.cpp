/*
 * Plays the client's side of the protocol and folds what the host sends into a small model of the
 * world. Poll services the transport, signs in with the token on each connection and hands
 * received packets to Apply, which stores them and gives the replies that loading waits for.
 * Datagrams pass through OnSend and OnReceive, which use the token's two keys, one for each
 * direction. Apply is also a check: an entity created twice or deleted while unknown fails the
 * running test.
 */
#include "tests/server/game/ScriptedClient.h"

#include <gtest/gtest.h>

namespace cb::server {
namespace {

// The first byte of a packet is its opcode, so a packet must not be empty. Decoding happens only
// on a match, which lets Apply try one type after another.
template <class Message>
std::optional<Message> As(const std::vector<uint8_t>& a_packet)
{
    return a_packet.front() == Message::kOpcode ? std::optional(DecodePacket<Message>(a_packet)) : std::nullopt;
}

} // namespace

ScriptedClient::ScriptedClient(const std::string& a_token, ETokenKind a_kind)
    : m_token(GameToken::Parse(a_token).value()), m_kind(a_kind), m_host({}, *this)
{
    Connect();
}

void ScriptedClient::Connect()
{
    m_peer = m_host.Connect(Endpoint::Resolve(m_token.serverAdress, m_token.serverPort).value(), 3, 0);
}

void ScriptedClient::Poll()
{
    for (const EnetEvent& event : m_host.Service()) {
        isConnected = event.type != EnetEvent::EType::Disconnect;
        if (event.type == EnetEvent::EType::Receive)
            Apply(event.packet);
        else if (isConnected && m_kind == ETokenKind::Player)
            Send(m_token.MakeAuthMessage<cts_AuthWithGameToken>());
        else if (isConnected)
            Send(m_token.MakeAuthMessage<cts_AuthWithSpectatorToken>());
    }
}

void ScriptedClient::Apply(const std::vector<uint8_t>& a_packet)
{
    m_packets.push_back(a_packet);
    m_opcodes.insert(a_packet.front());

    // A new sign-in starts a new account of the world. Without clearing the map, the entities sent
    // again after a reconnection would count as created twice.
    if (As<stc_AuthSuccess>(a_packet)) {
        healthById.clear();
        state.reset();
        Send(cts_TimeSyncFinished{});
    } else if (const auto match = As<stc_MatchData>(a_packet)) {
        m_visualCount = match->visualIds.size();
    } else if (As<stc_WaitForReady>(a_packet)) {
        Send(cts_Ready{});
    } else if (const auto update = As<stc_MatchStateUpdate>(a_packet)) {
        state = update->state;
    } else if (const auto creation = As<stc_CreateEntities>(a_packet)) {
        for (const auto& entity : creation->entities) {
            EXPECT_LT(entity.visualId, m_visualCount);
            EXPECT_TRUE(healthById.emplace(entity.id, entity.health).second) << "created twice: " << entity.id;
        }
    } else if (const auto deletion = As<stc_DeleteEntities>(a_packet)) {
        for (const uint32_t id : deletion->ids)
            EXPECT_EQ(healthById.erase(id), 1u) << "deleted but unknown: " << id;
    } else if (const auto health = As<stc_HealthUpdate>(a_packet)) {
        for (const auto& change : health->health)
            healthById.at(change.id) = change.health;
    }
}

DatagramResult ScriptedClient::OnSend(PeerId, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer)
{
    // The sequence runs on across reconnections, so no two datagrams sent under this key share a
    // number.
    return EncryptDatagram(a_datagram, m_sequence++, m_token.ctsKey, a_buffer);
}

DatagramResult ScriptedClient::OnReceive(PeerId, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer)
{
    return DecryptDatagram(a_datagram, m_token.stcKey, a_buffer);
}

} // namespace cb::server
