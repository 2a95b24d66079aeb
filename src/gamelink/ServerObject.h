// One connection to a game server: where it goes, how far it has come, and its ping.
#pragma once

#include "gamelink/GameToken.h"
#include "gamelink/protocol/WireWriter.h"
#include "gamelink/transport/Peer.h"

#include <array>
#include <atomic>
#include <chrono>

namespace cb {

class EnetHost;
class ServerManager;

enum class EServerType { Game };
inline constexpr std::array kServerTypes{EServerType::Game};

// Null is never a record's own: it is reported for a server that has none.
enum class EConnectionStatus {
    RequestConnection,
    Connecting,
    Connected,
    RequestDisconnection,
    Disconnecting,
    Disconnected,
    Null,
};

std::string_view ToString(EServerType a_type);
std::string_view ToString(EConnectionStatus a_status);

// Shared between the main thread and the network thread; everything that changes is atomic or belongs to one of them.
class ServerObject {
public:
    ServerObject(ServerManager& a_manager, EServerType a_serverType, std::string a_url, uint16_t a_port,
                 uint32_t a_channelCount, uint32_t a_data, double a_timeToConnect, const ConnectionKeys& a_keys);

    EConnectionStatus ConnectionStatus() const { return m_connectionStatus; }
    void UpdateConnectionStatus(EConnectionStatus a_status) { m_connectionStatus = a_status; }
    PeerId Peer() const { return m_peer; }
    bool PeerIsNull() const { return m_peer == PeerId::None; }
    bool WaitingAuth() const { return m_waitingAuth; }
    bool IsAuth() const { return m_isAuth; }

    // Takes a cts_AuthWithGameToken or a cts_AuthWithSpectatorToken.
    template <class Message>
    void RequestAuth(const Message& a_message)
    {
        SendAuth(EncodePacket(a_message));
    }

    void AuthentificationResult(bool a_value);

    // Once a second while authenticated: reports the last round trip and sends the next ping.
    void ManagePing();
    void SendPingRequest();
    void PingPongCalculation();
    void ResetPing();

    // In milliseconds; -1 until the first pong.
    float PingPongDelta() const { return m_pingPongDelta; }

    const EServerType serverType;
    const std::string adress;
    const uint16_t port;
    const double connectionTimeout; // real seconds by which it should be connected; the supervisor enforces it

private:
    friend class ServerManager;

    static constexpr int64_t kNoPing = -1;

    void Connect(EnetHost& a_host);
    // True while ENet still repeats the farewell, whose datagrams are to be sealed all the same.
    bool Disconnect(EnetHost& a_host, uint32_t a_data, std::chrono::milliseconds a_patience);
    void Connected();
    void Disconnected(uint32_t a_reason);
    void SendAuth(std::vector<uint8_t> a_packet);
    void LogStep(std::string_view a_step) const;

    ServerManager& m_manager;
    const uint32_t m_channelCount;
    const uint32_t m_data;
    const ConnectionKeys m_keys;
    std::atomic<EConnectionStatus> m_connectionStatus = EConnectionStatus::RequestConnection;
    std::atomic<PeerId> m_peer = PeerId::None;
    std::atomic<bool> m_waitingAuth = false;
    std::atomic<bool> m_isAuth = false;
    std::atomic<int64_t> m_pingTime = kNoPing; // real ms
    std::atomic<float> m_pingPongDelta = -1;
    double m_nextPingTime = 0;       // main thread
    bool m_encryptionActive = false; // network thread
};

} // namespace cb
