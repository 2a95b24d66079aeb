// The protocol's switchboard: hands each received message to its handler, at once or on its tick, and sends ours.
#pragma once

#include "core/Logger.h"
#include "core/Manager.h"
#include "gamelink/ServerObject.h"
#include "gamelink/protocol/WireReader.h"

#include <functional>
#include <map>

namespace cb {

// Main thread only. A handler that throws is logged and reported, and the next message is handled as usual.
class PacketManager : public Manager {
public:
    explicit PacketManager(ServerManager& a_servers);

    // The handler takes the message, and after it the PeerId if it wants one:
    // SetHandler<stc_Version>(stc_Version_Action).
    template <class Message, class Handler>
    void SetHandler(Handler a_handler)
    {
        m_rows[Message::kOpcode] = [a_handler](std::span<const uint8_t> a_packet, PeerId a_peer) {
            std::optional<Message> message = TryDecodePacket<Message>(a_packet);
            return message && Logger::CatchFailure(kHandlerBoundary, [&] {
                       if constexpr (std::is_invocable_v<Handler, Message&&, PeerId>)
                           a_handler(std::move(*message), a_peer);
                       else
                           a_handler(std::move(*message));
                   });
        };
    }

    // The message is held until the clock reaches its tickIndex.
    template <class Message, class Handler>
    void SetDelayedHandler(Handler a_handler)
    {
        SetHandler<Message>([this, a_handler](Message&& a_message) {
            const uint8_t tick = a_message.tickIndex;
            AddDelayedAction(tick, [a_handler, message = std::move(a_message)] { a_handler(message); });
        });
    }

    // True when a handler took the packet. One without a handler is dropped in silence.
    bool ReceivePacketData(std::span<const uint8_t> a_packet, PeerId a_peer = PeerId::None);

    template <std::derived_from<ClientToServerInfo> Message>
    void SendClientToServerInfo(EServerType a_serverType, const Message& a_message, uint8_t a_channel = kGameChannel,
                                EEnetPacketFlag a_flags = EEnetPacketFlag::Reliable)
    {
        Push(a_serverType, EncodePacket(a_message), a_channel, a_flags);
    }

    void AddDelayedAction(uint8_t a_tick, std::function<void()> a_action);
    // Runs what is due: earlier ticks first, and those of one tick in their order of arrival.
    void TreatDelayedActions();
    void ClearAllDelayedActions();

private:
    static constexpr std::string_view kHandlerBoundary = "Packet failure";

    void Push(EServerType a_serverType, std::vector<uint8_t> a_packet, uint8_t a_channel, EEnetPacketFlag a_flags);

    Ref<ServerManager> m_servers;
    std::array<std::function<bool(std::span<const uint8_t>, PeerId)>, 256> m_rows; // by opcode
    std::multimap<int64_t, std::function<void()>> m_delayedActions;
};

} // namespace cb
