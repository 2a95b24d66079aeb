// The part of ServerManager that runs on the network thread.
#include "gamelink/ServerManager.h"

#include "engine/base/Log.h"
#include "gamelink/protocol/ConnectionMessages.h"
#include "gamelink/protocol/WireReader.h"

#include <fmt/format.h>

#include <utility>

namespace cb {
namespace {

constexpr std::chrono::milliseconds kPassInterval{16};
constexpr uint32_t kClientDisconnectData = 1;

// How long a farewell is repeated while the server does not acknowledge it. While the link goes on, as when a match is
// left, that leaves time for several tries over a poor network; the thread's last wait is short, so that pausing and
// quitting stay prompt.
constexpr std::chrono::milliseconds kFarewellPatience{5000};
constexpr std::chrono::milliseconds kLastFarewellWait{250};

// A refusal is told by the library's code, a wrong length by what was produced against what was due.
std::string DescribeFailure(std::string_view a_call, std::string_view a_length, const CipherFailure& a_failure)
{
    if (a_failure.code != 0)
        return fmt::format("{} failure : {}", a_call, a_failure.code);
    return fmt::format("{} failure : {} != {}", a_length, a_failure.length, a_failure.expected);
}

} // namespace

void ServerManager::EnetThread()
{
    while (m_runThread) {
        Guarded("EnetThread", [this] {
            CheckServerObjectStatusUpdate();
            HostService();
            SendQueuedPackets();
        });
        std::this_thread::sleep_for(kPassInterval);
    }
    Guarded("EnetThread", [this] {
        CheckServerObjectStatusUpdate();
        m_host->Flush();
        TreatHostEvents(m_host->FinishDisconnections(kLastFarewellWait));
    });
}

void ServerManager::CheckServerObjectStatusUpdate()
{
    const std::lock_guard lock(m_tableMutex);
    for (const auto& record : GetAllServerObjects()) {
        if (record->ConnectionStatus() == EConnectionStatus::RequestConnection) {
            record->Connect(*m_host);
        } else if (record->ConnectionStatus() == EConnectionStatus::RequestDisconnection) {
            if (record->Disconnect(*m_host, kClientDisconnectData, kFarewellPatience))
                m_closing[record->Peer()] = record;
            RemoveServerObj(*record, 0);
            QueueEvent({ConnectionEvent::EType::Closed, record});
        }
    }
}

void ServerManager::HostService()
{
    TreatHostEvents(m_host->Service());
}

void ServerManager::TreatHostEvents(std::vector<EnetEvent> a_events)
{
    for (EnetEvent& event : a_events) {
        try {
            TreatHostEvent(std::move(event));
        } catch (const std::exception& error) {
            Log(ELogLevel::Error, "net", std::string("HostService Failed: \n") + error.what());
        }
    }
}

void ServerManager::TreatHostEvent(EnetEvent a_event)
{
    // The end of a farewell: the record had already left the table.
    if (a_event.type == EnetEvent::EType::Disconnect && m_closing.erase(a_event.peer) > 0)
        return;
    auto record = GetServerObject(a_event.peer);
    const bool isConnect = a_event.type == EnetEvent::EType::Connect;
    if (a_event.type == EnetEvent::EType::Receive)
        ReceivePacket(std::move(record), std::move(a_event.packet));
    else if (record)
        QueueEvent(
            {isConnect ? ConnectionEvent::EType::Connected : ConnectionEvent::EType::Lost, record, a_event.data});
    else
        Log(ELogLevel::Warning, "net",
            isConnect ? "ENET_EVENT_TYPE_CONNECT Failed" : "ENET_EVENT_TYPE_DISCONNECT Failed");
}

void ServerManager::QueueEvent(ConnectionEvent a_event)
{
    const std::lock_guard lock(m_queueMutex);
    m_events.push_back(std::move(a_event));
}

void ServerManager::ReceivePacket(std::shared_ptr<ServerObject> a_record, std::vector<uint8_t> a_bytes)
{
    if (!a_record)
        return;

    // The two answers that are timed are handled here, where no frame delays them.
    if (a_bytes.front() == stc_Pong::kOpcode) {
        a_record->PingPongCalculation();
    } else if (a_bytes.front() == stc_TimeSyncResp::kOpcode) {
        if (const auto answer = TryDecodePacket<stc_TimeSyncResp>(a_bytes))
            m_clock.OnSyncPacketReceive(static_cast<int64_t>(answer->serverTime), answer->requestId);
    } else {
        const std::lock_guard lock(m_queueMutex);
        m_received.push_back({std::move(a_record), std::move(a_bytes)});
    }
}

void ServerManager::SendQueuedPackets()
{
    std::unique_lock lock(m_queueMutex);
    const std::vector<OutgoingPacket> packets = std::exchange(m_outgoing, {});
    lock.unlock();

    for (const OutgoingPacket& packet : packets) {
        const auto record = GetServerObject(packet.serverType);
        if (record && !record->PeerIsNull() &&
            !m_host->Send(record->Peer(), packet.channel, packet.bytes, packet.flags))
            Log(ELogLevel::Warning, "SendPacketData",
                fmt::format("send packet failed (opcode = {})", packet.bytes.front()));
    }
    // Left in ENet until the next pass, they would wait twice as long and lengthen every measured round trip.
    if (!packets.empty())
        m_host->Flush();
}

// A record that has left the table still seals its farewell, and opens the answer.
std::shared_ptr<ServerObject> ServerManager::SealerOf(PeerId a_peer) const
{
    const auto closing = m_closing.find(a_peer);
    return closing != m_closing.end() ? closing->second : GetServerObject(a_peer);
}

DatagramResult ServerManager::OnSend(PeerId a_to, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer)
{
    const auto record = SealerOf(a_to);
    if (!record) {
        Log(ELogLevel::Info, "CompressionCB", fmt::format("ServerObject \"{}\" doesn't exist.", fmt::underlying(a_to)));
        return a_datagram;
    }
    if (!record->m_encryptionActive)
        return a_datagram;
    if (a_buffer.size() < a_datagram.size() + kEncryptionOverhead) {
        // Dropped, as when sealing fails: the server takes nothing plain once the connection is sealed.
        Log(ELogLevel::Warning, "CompressionCB", fmt::format("out limit too small : {}", fmt::underlying(a_to)));
        return std::nullopt;
    }

    const DatagramKey& key = record->m_keys.ctsKey;
    CipherFailure failure;
    const DatagramResult encrypted = EncryptDatagram(a_datagram, m_nextSequence[key]++, key, a_buffer, &failure);
    if (!encrypted) {
        Log(ELogLevel::Error, "CompressionCB",
            DescribeFailure("crypto_aead_chacha20poly1305_ietf_encrypt", "cipherLength", failure));
        Log(ELogLevel::Error, "CompressionCB", fmt::format("Encryption failure : {}", fmt::underlying(a_to)));
    }
    return encrypted;
}

DatagramResult ServerManager::OnReceive(PeerId a_from, std::span<const uint8_t> a_datagram, std::span<uint8_t> a_buffer)
{
    const auto record = SealerOf(a_from);
    if (!record) {
        Log(ELogLevel::Info, "DecompressionCB",
            fmt::format("ServerObject \"{}\" doesn't exist : ", fmt::underlying(a_from)));
        return std::nullopt;
    }
    // Neither can be opened, and neither is worth a line.
    if (a_datagram.size() < kEncryptionOverhead || a_buffer.size() < a_datagram.size() - kEncryptionOverhead)
        return std::nullopt;

    CipherFailure failure;
    const DatagramResult plain = DecryptDatagram(a_datagram, record->m_keys.stcKey, a_buffer, &failure);
    if (plain) {
        record->m_encryptionActive = true;
    } else {
        Log(ELogLevel::Warning, "DecompressionCB",
            DescribeFailure("crypto_aead_chacha20poly1305_ietf_decrypt", "decryptedLength", failure));
        Log(ELogLevel::Warning, "DecompressionCB", fmt::format("Decryption failure : {}", fmt::underlying(a_from)));
    }
    return plain;
}

} // namespace cb
