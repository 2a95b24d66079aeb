// The client's end of the game-server link: the table of connections, the network thread and the server's clock.
#pragma once

#include "core/Manager.h"
#include "engine/base/Signal.h"
#include "gamelink/ServerClock.h"
#include "gamelink/ServerObject.h"
#include "gamelink/transport/EnetHost.h"

#include <thread>

namespace cb {

// Every signal is raised on the main thread. The table and PushSendPacketData may be used from any thread.
class ServerManager : public Manager, private DatagramFilter {
public:
    ~ServerManager() override;

    // Creates the host and starts the network thread.
    void Enter() override;
    // Applies the connection events, hands on the received packets, and takes the synchronisation one step further.
    void Manage() override;
    void ApplicationPause(bool a_pause) override;
    void Exit() override;

    // False, and nothing changes, while that server still has a record.
    bool RequestConnection(EServerType a_serverType, const std::string& a_url, uint16_t a_port, uint32_t a_channelCount,
                           uint32_t a_data, double a_timeToConnect, const ConnectionKeys& a_keys);
    void RequestDisconnection(EServerType a_serverType);
    void CloseAllConnection();

    std::shared_ptr<ServerObject> GetServerObject(EServerType a_serverType) const;
    std::shared_ptr<ServerObject> GetServerObject(PeerId a_peer) const;
    std::vector<std::shared_ptr<ServerObject>> GetAllServerObjects() const;
    size_t GetServerObjectCount() const;
    // Without a record, these give Null, Disconnected and false.
    EConnectionStatus GetServerObjectStatus(EServerType a_serverType) const;
    EConnectionStatus GetServerStatus(EServerType a_serverType) const;
    bool GetServerObjectAuth(EServerType a_serverType) const;

    void PushSendPacketData(EServerType a_serverType, std::vector<uint8_t> a_packet, uint8_t a_channel,
                            EEnetPacketFlag a_flags);

    // Sets the clock by five round trips, then raises OnFinishSyncAction.
    void StartSyncServer(EServerType a_serverType);
    void ResetServerTime();

    ServerClock& TickClock() { return m_clock; }
    bool ServerTimeInitialized() const { return m_clock.IsInitialized(); }
    int64_t ServerTime() const { return m_clock.ServerTime(); }
    int64_t ServerTimeWithPing() const { return m_clock.ServerTimeWithPing(); }
    void SetTickDuration(uint16_t a_tickDuration) { m_clock.SetTickDuration(a_tickDuration); }
    int64_t GetServerTimeFromTick(uint8_t a_tick) const;

    EnetHost::Settings hostSettings{
        .peerCount = 3, .channelLimit = 2, .incomingBandwidth = 7200, .outgoingBandwidth = 1800};

    Signal<EServerType> OnServerConnectedAction;
    Signal<EServerType> OnServerDisconnectedAction;
    Signal<EServerType> OnServerAuthSuccessAction;
    Signal<EServerType> OnServerAuthFailedAction;
    Signal<ServerObject&> OnServerStatusChanged;
    Signal<> OnFinishSyncAction;
    Signal<float> OnPingMeasured; // ms; -1 before the first pong

    // For the packet manager: each packet of a frame in its order of arrival, then the end of them.
    Signal<std::span<const uint8_t>, PeerId> OnPacketReceived;
    Signal<> OnPacketsTreated;

private:
    struct ConnectionEvent {
        enum class EType { Connected, Lost, Closed };

        EType type;
        std::shared_ptr<ServerObject> record;
        uint32_t data = 0;
    };

    struct ReceivedPacket {
        std::shared_ptr<ServerObject> record;
        std::vector<uint8_t> bytes;
    };

    struct OutgoingPacket {
        EServerType serverType;
        std::vector<uint8_t> bytes;
        uint8_t channel;
        EEnetPacketFlag flags;
    };

    // On the main thread.
    void StartThread();
    void JoinThread();
    void TreatReceivedPacket();
    void ApplyEvent(const ConnectionEvent& a_event);
    void StepSync();

    // False when the record has already left the table, where a newer one may stand in its place.
    bool RemoveServerObj(ServerObject& a_record, uint32_t a_reason);

    // On the network thread.
    void EnetThread();
    void CheckServerObjectStatusUpdate();
    void HostService();
    // A failure while one event is treated is logged, and the next one is treated.
    void TreatHostEvents(std::vector<EnetEvent> a_events);
    void TreatHostEvent(EnetEvent a_event);
    void QueueEvent(ConnectionEvent a_event);
    void ReceivePacket(std::shared_ptr<ServerObject> a_record, std::vector<uint8_t> a_bytes);
    void SendQueuedPackets();
    std::shared_ptr<ServerObject> SealerOf(PeerId a_peer) const;
    DatagramResult OnSend(PeerId a_to, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer) override;
    DatagramResult OnReceive(PeerId a_from, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer) override;

    std::unique_ptr<EnetHost> m_host;
    std::thread m_enetThread;
    std::atomic<bool> m_runThread = false;

    // Also guards the records' changes of status. Re-entrant, because disconnecting may send a datagram at once.
    mutable std::recursive_mutex m_tableMutex;
    std::map<EServerType, std::shared_ptr<ServerObject>> m_servers;

    // Held only to add to the queues or to take them whole, so that a slow handler never stalls the network thread.
    std::mutex m_queueMutex;
    std::vector<ConnectionEvent> m_events;
    std::vector<ReceivedPacket> m_received;
    std::vector<OutgoingPacket> m_outgoing;

    // Records that have left the table while ENet still repeats their farewell, by peer. On the network thread.
    std::map<PeerId, std::shared_ptr<ServerObject>> m_closing;

    // By key rather than by connection: a reconnection with the same token must not use a nonce again.
    std::map<DatagramKey, uint64_t> m_nextSequence;

    ServerClock m_clock;
    std::optional<EServerType> m_syncingServer;
};

} // namespace cb
