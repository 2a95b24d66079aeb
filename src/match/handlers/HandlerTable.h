// Enters handlers in the packet manager, each for the message that it takes.
#pragma once

#include "gamelink/PacketManager.h"
#include "match/GameMode.h"

namespace cb {

// The link outlives a match by a moment. What it still brings then is dropped here, so that a handler can count on the
// match's scene.
class HandlerTable {
public:
    explicit HandlerTable(PacketManager& a_packets) : m_packets(a_packets) {}

    template <class Message, class... Peer>
    void AtOnce(void (*a_handler)(const Message&, Peer...))
    {
        m_packets.SetHandler<Message>([a_handler](const Message& a_message, Peer... a_peer) {
            if (GameMode::Current())
                a_handler(a_message, a_peer...);
        });
    }

    // The message is held until the display has caught up with its tick.
    template <class Message>
    void OnItsTick(void (*a_handler)(const Message&))
    {
        m_packets.SetDelayedHandler<Message>([a_handler](const Message& a_message) {
            if (GameMode::Current())
                a_handler(a_message);
        });
    }

    // For a message that the client knows and has no use for.
    template <class Message>
    void Ignore()
    {
        m_packets.SetHandler<Message>([](const Message&) {});
    }

private:
    PacketManager& m_packets;
};

void AddFlowHandlers(HandlerTable& a_table);
void AddMatchDataHandler(HandlerTable& a_table);
void AddPlayerHandlers(HandlerTable& a_table);
void AddEntityHandlers(HandlerTable& a_table);
void AddEffectHandlers(HandlerTable& a_table);
void AddDisplayHandlers(HandlerTable& a_table);
void AddDebugHandlers(HandlerTable& a_table);

} // namespace cb
