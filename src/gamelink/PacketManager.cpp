/*
 * Dispatches packets by their first byte, the opcode, and passes outgoing ones to ServerManager.
 * Received packets come in through one signal, and OnPacketsTreated then runs the delayed actions
 * that are due, so an action that a packet adds for a tick already reached still runs in the same
 * pass.
 */
#include "gamelink/PacketManager.h"

#include "gamelink/ServerManager.h"

namespace cb {

PacketManager::PacketManager(ServerManager& a_servers) : m_servers(&a_servers)
{
    a_servers.OnPacketReceived.Connect(*this, &PacketManager::ReceivePacketData);
    a_servers.OnPacketsTreated.Connect(*this, &PacketManager::TreatDelayedActions);
}

bool PacketManager::ReceivePacketData(std::span<const uint8_t> a_packet, PeerId a_peer)
{
    return !a_packet.empty() && m_rows[a_packet.front()] && m_rows[a_packet.front()](a_packet, a_peer);
}

void PacketManager::Push(EServerType a_serverType, std::vector<uint8_t> a_packet, uint8_t a_channel,
                         EEnetPacketFlag a_flags)
{
    m_servers->PushSendPacketData(a_serverType, std::move(a_packet), a_channel, a_flags);
}

void PacketManager::AddDelayedAction(uint8_t a_tick, std::function<void()> a_action)
{
    // The byte is widened to a full tick first, so the map stays in order when ticks wrap from 255
    // to 0.
    m_delayedActions.emplace(m_servers->TickClock().GetRealTickFromTick(a_tick), std::move(a_action));
}

void PacketManager::TreatDelayedActions()
{
    // Each action leaves the table before it runs, since it may end the match and clear the table.
    const int64_t currentTick = m_servers->TickClock().GetCurrentRealTick();
    while (!m_delayedActions.empty() && m_delayedActions.begin()->first <= currentTick)
        Logger::CatchFailure(kHandlerBoundary, m_delayedActions.extract(m_delayedActions.begin()).mapped());
}

void PacketManager::ClearAllDelayedActions()
{
    m_delayedActions.clear();
}

} // namespace cb
