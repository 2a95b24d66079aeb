/*
 * Drives one server connection through its states, and handles its login and its ping. The host's
 * work happens in Connect() and Disconnect(), while Connected() and Disconnected() record what
 * came of it; packets for login and ping go out through the manager's send queue. A login runs
 * from SendAuth() to AuthentificationResult(), and ManagePing() stays idle until both the
 * connection and the login stand. Status, login flags and ping times are atomics, so the order in
 * which they are written matters to a reader on the other thread.
 */
#include "gamelink/ServerObject.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/ClientMessages.h"

#include <fmt/format.h>

namespace cb {

std::string_view ToString(EServerType)
{
    return "Game";
}

std::string_view ToString(EConnectionStatus a_status)
{
    // The names follow the order of EConnectionStatus, because the value is the index; at() throws
    // std::out_of_range for a value past the last name.
    constexpr std::array names{"RequestConnection", "Connecting",   "Connected", "RequestDisconnection",
                               "Disconnecting",     "Disconnected", "Null"};
    return names.at(static_cast<size_t>(a_status));
}

// Opens nothing yet: the record starts as RequestConnection. The time-out becomes a point in time,
// so 5 seconds given at 100 are stored as 105.
ServerObject::ServerObject(ServerManager& a_manager, EServerType a_serverType, std::string a_url, uint16_t a_port,
                           uint32_t a_channelCount, uint32_t a_data, double a_timeToConnect,
                           const ConnectionKeys& a_keys)
    : serverType(a_serverType), adress(std::move(a_url)), port(a_port),
      connectionTimeout(Time::RealSeconds() + a_timeToConnect), m_manager(a_manager), m_channelCount(a_channelCount),
      m_data(a_data), m_keys(a_keys)
{
    Log(ELogLevel::Info, "net", fmt::format("ServerObject \"{}\" Created.", ToString(serverType)));
}

void ServerObject::Connect(EnetHost& a_host)
{
    // Without an address or a free slot the record stays Connecting, until the supervisor's time-out ends it.
    if (const auto endpoint = Endpoint::Resolve(adress, port))
        m_peer = a_host.Connect(*endpoint, m_channelCount, m_data);
    if (PeerIsNull())
        Log(ELogLevel::Error, "ENetPeer", "Peer ptr have to be non null");
    // Written after m_peer, so a thread that reads Connecting finds the result of the attempt
    // already stored.
    m_connectionStatus = EConnectionStatus::Connecting;
    LogStep(fmt::format("Connect();   ({}:{})", adress, port));
}

bool ServerObject::Disconnect(EnetHost& a_host, uint32_t a_data, std::chrono::milliseconds a_patience)
{
    const bool isSayingFarewell = a_host.DisconnectGracefully(m_peer, a_data, a_patience);
    // Read before the status is overwritten: a Connected record goes to Disconnecting and waits
    // for Disconnected(), any other is Disconnected at once.
    const bool wasConnected = m_connectionStatus == EConnectionStatus::Connected;
    m_connectionStatus = wasConnected ? EConnectionStatus::Disconnecting : EConnectionStatus::Disconnected;
    LogStep(PeerIsNull() ? "Disconnect(); -> (peer.IsNull)" : "Disconnect(); -> (!peer.IsNull)");
    return isSayingFarewell;
}

void ServerObject::Connected()
{
    m_connectionStatus = EConnectionStatus::Connected;
    LogStep("Connected();");
}

void ServerObject::Disconnected(uint32_t a_reason)
{
    m_isAuth = false;
    m_connectionStatus = EConnectionStatus::Disconnected;
    LogStep(fmt::format("Disconnected(); (Reason: {})", a_reason));
}

void ServerObject::SendAuth(std::vector<uint8_t> a_packet)
{
    // Raised before the packet is queued; otherwise a quick answer could clear the flag first and
    // this line would set it again.
    m_waitingAuth = true;
    m_manager.PushSendPacketData(serverType, std::move(a_packet), kGameChannel, EEnetPacketFlag::Reliable);
}

void ServerObject::AuthentificationResult(bool a_value)
{
    // Both flags are settled before the event is emitted, so its handlers already see the outcome.
    m_waitingAuth = false;
    m_isAuth = a_value;
    (a_value ? m_manager.OnServerAuthSuccessAction : m_manager.OnServerAuthFailedAction).Emit(serverType);
    Log(ELogLevel::Info, "net",
        fmt::format("{}.AuthentificationResult(); -> {}", ToString(serverType), a_value ? "Success" : "Failed"));
}

void ServerObject::ManagePing()
{
    if (m_connectionStatus != EConnectionStatus::Connected || !m_isAuth || Time::RealSeconds() <= m_nextPingTime)
        return;

    // A ping that has had no answer for a second is given up: the round trip is measured from the latest one.
    m_manager.OnPingMeasured.Emit(m_pingPongDelta);
    SendPingRequest();
    // Counted from now and not from the previous due time, so a long pause is followed by one ping
    // instead of a burst.
    m_nextPingTime = Time::RealSeconds() + 1;
}

void ServerObject::SendPingRequest()
{
    // Stored before the packet is queued, so that the pong cannot arrive ahead of its starting
    // time.
    m_pingTime = Time::RealMilliseconds();
    m_manager.PushSendPacketData(serverType, EncodePacket(cts_Ping{}), kTimingChannel, EEnetPacketFlag::None);
}

void ServerObject::PingPongCalculation()
{
    // Taking and clearing the time in one step makes a second pong count for nothing. A ping at
    // 5000 answered at 5042 gives 42.
    if (const int64_t pingTime = m_pingTime.exchange(kNoPing); pingTime != kNoPing)
        m_pingPongDelta = static_cast<float>(Time::RealMilliseconds() - pingTime);
}

void ServerObject::ResetPing()
{
    // With the time cleared, a pong still under way is ignored and cannot overwrite the -1 set
    // below.
    m_pingTime = kNoPing;
    m_pingPongDelta = -1;
}

void ServerObject::LogStep(std::string_view a_step) const
{
    Log(ELogLevel::Info, "net", fmt::format("\"{}\".{}", ToString(serverType), a_step));
}

} // namespace cb
