/*
 * Keeps the table of connection records that the main thread and the network thread share. With a
 * host, requests only add a record or change its status; the network thread acts on that and
 * queues events and packets in return. Manage applies the events, hands out the packets, signals
 * their end and steps the clock synchronisation, in that order. Packets to send go the other way
 * through m_outgoing. One mutex guards the table, another the queues.
 */
#include "gamelink/ServerManager.h"

#include "engine/base/Log.h"
#include "gamelink/protocol/ClientMessages.h"

#include <fmt/format.h>

#include <utility>

namespace cb {

ServerManager::~ServerManager()
{
    // The thread has to be joined before the members it uses are destroyed, and destroying a
    // joinable std::thread would end the program.
    ServerManager::Exit();
}

void ServerManager::Enter()
{
    // The network thread uses m_host without testing it, so it starts only once the host exists.
    if (Guarded("EnetThread",
                [this] { m_host = std::make_unique<EnetHost>(hostSettings, *static_cast<DatagramFilter*>(this)); }))
        StartThread();
}

void ServerManager::Manage()
{
    Guarded("TreatReceivedPacket", [this] {
        TreatReceivedPacket();
        OnPacketsTreated.Emit();
        StepSync();
    });
}

void ServerManager::ApplicationPause(bool a_pause)
{
    if (a_pause) {
        CloseAllConnection();
        // Clearing the flag without joining keeps the pause from waiting. The thread's last pass
        // still carries out the disconnections requested just before.
        m_runThread = false;
    } else if (!m_runThread && m_host) {
        StartThread();
    }
}

void ServerManager::Exit()
{
    // The order matters: the thread's final pass acts on these requests and still needs the host,
    // which therefore goes last.
    CloseAllConnection();
    JoinThread();
    m_host.reset();
}

void ServerManager::StartThread()
{
    // After a pause the old thread is still unjoined, and assigning over a joinable std::thread
    // would end the program.
    JoinThread();
    m_runThread = true;
    m_enetThread = std::thread(&ServerManager::EnetThread, this);
}

void ServerManager::JoinThread()
{
    m_runThread = false;
    if (m_enetThread.joinable())
        m_enetThread.join();
}

bool ServerManager::RequestConnection(EServerType a_serverType, const std::string& a_url, uint16_t a_port,
                                      uint32_t a_channelCount, uint32_t a_data, double a_timeToConnect,
                                      const ConnectionKeys& a_keys)
{
    // Held from the status test to the insertion, so that two callers cannot both create a record
    // for one server. The calls inside lock the same mutex again, which needs it to be recursive.
    const std::lock_guard lock(m_tableMutex);
    if (const EConnectionStatus status = GetServerObjectStatus(a_serverType); status != EConnectionStatus::Null) {
        Log(ELogLevel::Warning, "net",
            fmt::format("Can't connect to server {}, currently {}", ToString(a_serverType), ToString(status)));
        return false;
    }
    if (!m_host)
        Log(ELogLevel::Error, "net", "There is no network host to connect with");

    m_servers[a_serverType] = std::make_shared<ServerObject>(*this, a_serverType, a_url, a_port, a_channelCount, a_data,
                                                             a_timeToConnect, a_keys);
    // Without a host no thread will take the request up; the record can only wait for its time-out.
    if (!m_host)
        m_servers[a_serverType]->UpdateConnectionStatus(EConnectionStatus::Connecting);
    return true;
}

void ServerManager::RequestDisconnection(EServerType a_serverType)
{
    const std::lock_guard lock(m_tableMutex);
    const auto record = GetServerObject(a_serverType);
    if (!record) {
        Log(ELogLevel::Info, "net",
            fmt::format("Can't disconnect server {}, because it doesn't exist.", ToString(a_serverType)));
    } else if (m_host) {
        record->UpdateConnectionStatus(EConnectionStatus::RequestDisconnection);
    } else {
        RemoveServerObj(*record, 0);
    }
}

// Every kind is asked, so that the log tells which had no connection to close.
void ServerManager::CloseAllConnection()
{
    for (const EServerType type : kServerTypes)
        RequestDisconnection(type);
}

std::shared_ptr<ServerObject> ServerManager::GetServerObject(EServerType a_serverType) const
{
    const std::lock_guard lock(m_tableMutex);
    const auto row = m_servers.find(a_serverType);
    // The shared pointer keeps the record alive for the caller even if another thread then removes
    // it from the table.
    return row != m_servers.end() ? row->second : nullptr;
}

std::shared_ptr<ServerObject> ServerManager::GetServerObject(PeerId a_peer) const
{
    const std::lock_guard lock(m_tableMutex);
    for (const auto& [type, record] : m_servers) {
        if (a_peer != PeerId::None && record->Peer() == a_peer)
            return record;
    }
    return nullptr;
}

std::vector<std::shared_ptr<ServerObject>> ServerManager::GetAllServerObjects() const
{
    const std::lock_guard lock(m_tableMutex);
    std::vector<std::shared_ptr<ServerObject>> records;
    for (const auto& [type, record] : m_servers)
        records.push_back(record);
    return records;
}

size_t ServerManager::GetServerObjectCount() const
{
    const std::lock_guard lock(m_tableMutex);
    return m_servers.size();
}

EConnectionStatus ServerManager::GetServerObjectStatus(EServerType a_serverType) const
{
    const auto record = GetServerObject(a_serverType);
    return record ? record->ConnectionStatus() : EConnectionStatus::Null;
}

EConnectionStatus ServerManager::GetServerStatus(EServerType a_serverType) const
{
    const auto record = GetServerObject(a_serverType);
    return record ? record->ConnectionStatus() : EConnectionStatus::Disconnected;
}

bool ServerManager::GetServerObjectAuth(EServerType a_serverType) const
{
    const auto record = GetServerObject(a_serverType);
    return record && record->IsAuth();
}

bool ServerManager::RemoveServerObj(ServerObject& a_record, uint32_t a_reason)
{
    const std::lock_guard lock(m_tableMutex);
    if (GetServerObject(a_record.serverType).get() != &a_record)
        return false;
    a_record.Disconnected(a_reason);
    m_servers.erase(a_record.serverType);
    return true;
}

void ServerManager::PushSendPacketData(EServerType a_serverType, std::vector<uint8_t> a_packet, uint8_t a_channel,
                                       EEnetPacketFlag a_flags)
{
    if (a_packet.empty() || !GetServerObject(a_serverType))
        return;
    const std::lock_guard lock(m_queueMutex);
    m_outgoing.push_back({a_serverType, std::move(a_packet), a_channel, a_flags});
}

void ServerManager::TreatReceivedPacket()
{
    // The lock is given up before any handler runs, since a handler that sends would take this
    // same non-recursive mutex in PushSendPacketData.
    std::unique_lock lock(m_queueMutex);
    const std::vector<ConnectionEvent> events = std::exchange(m_events, {});
    const std::vector<ReceivedPacket> packets = std::exchange(m_received, {});
    lock.unlock();

    // Events go first, because the packets below are passed on only for records whose status is
    // Connected.
    for (const ConnectionEvent& event : events)
        Guarded("TreatReceivedPacket", [&] { ApplyEvent(event); });

    // What a connection had still to say once it is over, or asked to be, belongs to a match that was left.
    for (const ReceivedPacket& packet : packets) {
        if (packet.record->ConnectionStatus() == EConnectionStatus::Connected)
            OnPacketReceived.Emit(packet.bytes, packet.record->Peer());
    }
}

void ServerManager::ApplyEvent(const ConnectionEvent& a_event)
{
    ServerObject& record = *a_event.record;
    if (a_event.type == ConnectionEvent::EType::Connected) {
        std::unique_lock lock(m_tableMutex);
        // A disconnection may have been requested after this event was queued; the connection is
        // then not announced.
        if (record.ConnectionStatus() != EConnectionStatus::Connecting)
            return;
        record.Connected();
        lock.unlock();
        OnServerConnectedAction.Emit(record.serverType);
    } else {
        // A Lost record is removed here, and a Closed one was already removed by the network
        // thread. If both events are queued for one record, removal fails for the Lost one and the
        // Closed one alone raises the signals.
        if (a_event.type == ConnectionEvent::EType::Lost && !RemoveServerObj(record, a_event.data))
            return;
        OnServerDisconnectedAction.Emit(record.serverType);
    }
    OnServerStatusChanged.Emit(record);
}

void ServerManager::StartSyncServer(EServerType a_serverType)
{
    if (m_syncingServer) {
        Log(ELogLevel::Error, "General", "No parallel SyncServer can be done !");
    } else if (m_clock.IsInitialized()) {
        Log(ELogLevel::Warning, "General", "ServerTime is already sync !");
    } else {
        Log(ELogLevel::Info, "Sync", "Start Sync !");
        m_syncingServer = a_serverType;
        // Reset leaves the count of answers standing, so without this a second synchronisation
        // would find five already counted and send nothing.
        m_clock.BeginSync();
        StepSync();
    }
}

void ServerManager::StepSync()
{
    if (!m_syncingServer)
        return;

    if (m_clock.IsInitialized()) {
        // Cleared before the signal, so that a handler may reset the clock and start another
        // synchronisation.
        m_syncingServer.reset();
        OnFinishSyncAction.Emit();
    } else if (const auto id = m_clock.NextSyncRequest()) {
        // Sent without the reliable flag: a lost request is followed by one with a new id, whereas
        // a resend would lengthen the measured round trip.
        PushSendPacketData(*m_syncingServer, EncodePacket(cts_TimeSyncReq{.requestId = *id}), kTimingChannel,
                           EEnetPacketFlag::None);
    }
}

void ServerManager::ResetServerTime()
{
    m_syncingServer.reset();
    m_clock.Reset();
}

int64_t ServerManager::GetServerTimeFromTick(uint8_t a_tick) const
{
    // With ticks of 50 ms and the clock at tick 515, a_tick 250 stands for tick 506, which gives
    // 25300 ms.
    return m_clock.GetServerTimeFromRealTick(m_clock.GetRealTickFromTick(a_tick));
}

} // namespace cb
