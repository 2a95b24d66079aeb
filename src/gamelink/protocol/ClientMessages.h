// Every message that the client sends.
#pragma once

#include "gamelink/protocol/ProtocolEnums.h"
#include "gamelink/protocol/Wire.h"

namespace cb {

// The part of a game token that the client shows to the server.
struct AuthMessage : ClientToServerInfo {
    // Sent as a Varint, unlike the two arrays after it, whose sizes are fixed by their types.
    uint64_t expireTimestamp = 0;
    std::array<uint8_t, 24> nonce{};
    std::array<uint8_t, 2048> tokenPrivateData{};
    // The order of the arguments is the order on the wire, and nothing there names a field, so
    // both ends must agree on it. The template parameter lets one list serve different kinds of
    // wire.
    void Fields(auto& a_wire) { a_wire(Varint(expireTimestamp), nonce, tokenPrivateData); }
};

// The token messages share the body of AuthMessage and differ in nothing but the opcode, which
// therefore tells the server what kind of token it is shown.
struct cts_AuthWithGameToken : AuthMessage {
    static constexpr uint8_t kOpcode = 254;
};

struct cts_AuthWithSpectatorToken : AuthMessage {
    static constexpr uint8_t kOpcode = 253;
};

struct cts_AuthWithAdminToken : AuthMessage {
    static constexpr uint8_t kOpcode = 190;
};

// Carries no number or time. The moment of sending stays in ServerObject, which measures the round
// trip by its own clock.
struct cts_Ping : ClientToServerInfo {
    // One byte that tells the messages of a direction apart; a new message needs a value that no
    // other one uses.
    static constexpr uint8_t kOpcode = 199;
    void Fields(auto&) {}
};

struct cts_TimeSyncReq : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 232;
    // Has the same width as the requestId of stc_TimeSyncResp, by which an answer can be paired
    // with its request.
    uint16_t requestId = 0;
    void Fields(auto& a_wire) { a_wire(requestId); }
};

struct cts_TimeSyncFinished : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 161;
    void Fields(auto&) {}
};

struct cts_Ready : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 216;
    void Fields(auto&) {}
};

struct cts_SkipCinematic : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 8;
    void Fields(auto&) {}
};

struct cts_Resume : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 153;
    void Fields(auto&) {}
};

struct cts_SpawnCard : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 52;
    uint8_t type = 0; // 0 a card of the hand, 1 a booster
    uint8_t requestId = 0;
    uint8_t cardSlotId = 0;
    // Of variable length, so the place of spawnDestination in the packet depends on how many
    // positions precede it.
    std::vector<Vec2> positions;
    Vec2 spawnDestination{0};
    void Fields(auto& a_wire) { a_wire(type, requestId, cardSlotId, List8(positions), spawnDestination); }
};

struct cts_PingMapRequest : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 90;
    Vec2 position{0};
    EPingEmojiType type{};
    void Fields(auto& a_wire) { a_wire(position, type); }
};

struct cts_ClickEntity : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 108;
    uint32_t entityId = 0;
    uint8_t actionId = 0;
    void Fields(auto& a_wire) { a_wire(Varint(entityId), actionId); }
};

struct cts_PlayerOption : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 23;
    uint8_t enable = 0;
    // A bit's position and not its value: index 1 stands for the bit with value 2.
    uint8_t optionIndex = 0; // the position of an EPlayerOption bit: 0 steering, 1 paths
    void Fields(auto& a_wire) { a_wire(enable, optionIndex); }
};

// Its counterpart from the server is stc_DebugDrawCollidersResponse.
struct cts_DebugDrawColliders : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 205;
    void Fields(auto&) {}
};

struct cts_DebugDrawPathfindingGrid : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 3;
    void Fields(auto&) {}
};

struct cts_Wipe : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 71;
    void Fields(auto&) {}
};

struct cts_Command : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 94;
    std::string command;
    // Uses the uint16_t form of Ascii, where title and cardName use the uint8_t form. The two
    // cannot be exchanged without changing the server as well.
    void Fields(auto& a_wire) { a_wire(Ascii<uint16_t>(command)); }
};

struct cts_MatchCreateRequest : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 120;
    uint8_t requestId = 0;
    uint8_t id = 0;
    std::string title;
    void Fields(auto& a_wire) { a_wire(requestId, id, Ascii<uint8_t>(title)); }
};

struct cts_PlayerReactionRequest : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 50;
    uint8_t playerId = 0;
    uint8_t type = 0;
    void Fields(auto& a_wire) { a_wire(playerId, type); }
};

struct cts_SelectCard : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 198;
    uint8_t cardIndex = 0;
    std::string cardName;
    void Fields(auto& a_wire) { a_wire(cardIndex, Ascii<uint8_t>(cardName)); }
};

struct cts_SelectHand : ClientToServerInfo {
    static constexpr uint8_t kOpcode = 231;
    uint8_t activeHandIndex = 0;
    void Fields(auto& a_wire) { a_wire(activeHandIndex); }
};

} // namespace cb
