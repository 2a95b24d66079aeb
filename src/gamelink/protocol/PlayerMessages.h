// The server's messages about the players, their cards and their income. Times are server milliseconds.
#pragma once

#include "gamelink/protocol/ProtocolEnums.h"
#include "gamelink/protocol/Wire.h"

namespace cb {

struct stc_UpdatePlayerInfo : ServerToClientInfo {
    // Fixed at 18 bytes: three colours of four bytes, then three ids of two.
    struct Blazon {
        struct Color {
            uint8_t r = 0;
            uint8_t g = 0;
            uint8_t b = 0;
            uint8_t a = 0;
            void Fields(auto& a_wire) { a_wire(r, g, b, a); }
        };

        Color backgroundColor;
        Color foregroundColor;
        Color outlineColor;
        uint16_t backgroundId = 0;
        uint16_t foregroundId = 0;
        uint16_t iconId = 0;
        void Fields(auto& a_wire)
        {
            a_wire(backgroundColor, foregroundColor, outlineColor, backgroundId, foregroundId, iconId);
        }
    };

    static constexpr uint8_t kOpcode = 28;
    uint8_t playerIndex = 0;
    std::string frame;
    std::string portrait;
    std::string clanGuid; // empty without a clan
    std::string clanName;
    Blazon clanBlazon;
    // No flag marks a missing clan. An empty clanGuid is sent as a zero count, and the name and
    // the blazon still follow, so a reader must take them in either case.
    void Fields(auto& a_wire) { a_wire(playerIndex, frame, portrait, clanGuid, clanName, clanBlazon); }
};

struct stc_UpdatePlayerStatus : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 117;
    uint8_t playerIndex = 0;
    // Kept as a number because the received byte is stored unchanged: compare it with 1, since a 2
    // is non-zero and yet not connected.
    uint8_t connectionStatus = 0; // 1 is connected, anything else is not
    void Fields(auto& a_wire) { a_wire(playerIndex, connectionStatus); }
};

struct stc_UpdatePlayerHand : ServerToClientInfo {
    struct Card {
        std::string cardName;
        uint8_t level = 0;
        uint8_t boostLevel = 0;
        void Fields(auto& a_wire) { a_wire(cardName, level, boostLevel); }
    };

    static constexpr uint8_t kOpcode = 219;
    std::vector<Card> cards;
    uint8_t playerIndex = 0;
    // The cards come before the player index, so the index has no fixed offset. An empty hand is a
    // zero count followed by the index.
    void Fields(auto& a_wire) { a_wire(List8(cards), playerIndex); }
};

struct stc_SpectatePlayer : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 127;
    uint8_t playerIndex = 0;
    void Fields(auto& a_wire) { a_wire(playerIndex); }
};

struct stc_CardSpawn : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 129;
    uint8_t type = 0;
    uint8_t cardSlotId = 0;
    std::vector<uint32_t> entitiesId;
    Vec2 spawnDestination{0};
    // Each entity id is a varint, and so is the count, so the destination's eight bytes start at
    // an offset that depends on the ids.
    void Fields(auto& a_wire) { a_wire(type, cardSlotId, ListVar(entitiesId), spawnDestination); }
};

struct stc_CardSpawnSuccess : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 15;
    // Comes first here and in stc_CardSpawnReject, so either answer names its request in the byte
    // after the opcode. One byte gives 256 distinct ids.
    uint8_t requestId = 0;
    std::vector<uint32_t> entitiesId;
    void Fields(auto& a_wire) { a_wire(requestId, ListVar(entitiesId)); }
};

struct stc_CardSpawnReject : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 5;
    uint8_t requestId = 0;
    // Read as a raw byte with no range check, so a switch over it needs a default for numbers
    // above PopMax, which is 7.
    EErrorID errorId{};
    void Fields(auto& a_wire) { a_wire(requestId, errorId); }
};

struct stc_EnableCardCooldown : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 34;
    uint8_t enable = 0; // 1 is on, anything else is off
    void Fields(auto& a_wire) { a_wire(enable); }
};

struct stc_SetIncome : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 170;
    uint8_t newValue = 0; // whole units
    uint64_t serverTime = 0;
    // The value is a fixed byte, 0 to 255, while the time grows with its size, up to ten bytes.
    void Fields(auto& a_wire) { a_wire(newValue, Varint(serverTime)); }
};

struct stc_UpdateIncomeRecoveryFactor : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 218;
    float boostFactor = 0;
    float factor = 0;
    uint8_t income = 0; // whole units, at serverTime
    uint64_t serverTime = 0;
    // The factors are bare floats of four big-endian bytes each: 1.0 travels as 3f 80 00 00.
    // Income and serverTime belong together, as the income holds for that moment only.
    void Fields(auto& a_wire) { a_wire(boostFactor, factor, income, Varint(serverTime)); }
};

struct stc_UpdateCooldownRecoveryFactor : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 165;
    float boostFactor = 0;
    float factor = 0;
    uint64_t serverTime = 0;
    // Same layout as stc_UpdateIncomeRecoveryFactor without the income byte, so the two bodies are
    // not interchangeable.
    void Fields(auto& a_wire) { a_wire(boostFactor, factor, Varint(serverTime)); }
};

} // namespace cb
