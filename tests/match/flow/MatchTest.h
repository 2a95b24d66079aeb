// A fixture in the match mode, where the test plays the server. The local player is alone in the second team.
#pragma once

#include "gamelink/PacketManager.h"
#include "gamelink/protocol/Messages.h"
#include "match/GameMode.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace cb {

class Entity;

class MatchTest : public GameTest {
protected:
    // The visual ids of Description.
    enum EVisual : uint16_t { Deputy, Bison, Outpost, Bullet, Quicksand };

    MatchTest();

    void EnterMatch();
    static stc_MatchData Description();
    // The description, then the state InProgress.
    void Begin();

    template <class Message>
    static void Receive(const Message& a_message)
    {
        core().packetManager->ReceivePacketData(EncodePacket(a_message));
    }
    // For a message that is bound to a tick: sends it for the one on display, and plays a frame.
    template <class Message>
    void Apply(Message a_message)
    {
        a_message.tickIndex = Tick();
        Receive(a_message);
        Step();
    }
    static uint8_t Tick(int a_ahead = 0);

    Entity& Create(uint32_t a_id, EVisual a_visual, Vec2 a_position, EEntityMask a_flags = {});

    static GameMode& mode() { return Require(GameMode::Current()); }
    static const std::string& State();
    static bool IsShown(std::string_view a_path);
    // The shown nodes of a name, without what an entity adds to it.
    static std::vector<Node*> Shown(std::string_view a_name);
    static bool ShowsText(std::string_view a_text);
};

} // namespace cb
