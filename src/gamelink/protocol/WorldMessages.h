// The server's messages about projectiles, effects, pings, action areas and waves.
#pragma once

#include "gamelink/protocol/ProtocolEnums.h"
#include "gamelink/protocol/Wire.h"

namespace cb {

// Every field has a fixed width, so the body is always 21 bytes.
struct stc_LaunchProjectile : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 9;
    uint8_t tickIndex = 0;
    uint16_t visualId = 0;
    // Sixteen bits hold at most 65535 ms, a little over a minute.
    uint16_t duration = 0; // ms
    Vec2 startPosition{0};
    Vec2 endPosition{0};
    void Fields(auto& a_wire) { a_wire(tickIndex, visualId, duration, startPosition, endPosition); }
};

struct stc_LaunchProjectileOnTarget : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 140;
    uint8_t tickIndex = 0;
    uint16_t visualId = 0;
    uint16_t duration = 0; // ms
    Vec2 startPosition{0};
    uint32_t targetEntity = 0;
    Vec2 fallbackPosition{0};
    void Fields(auto& a_wire)
    {
        // A lone uint32_t would travel as four fixed bytes; only list items become varints by
        // themselves, so the entity id is wrapped here. It takes one to five bytes, and
        // fallbackPosition starts right after it.
        a_wire(tickIndex, visualId, duration, startPosition, Varint(targetEntity), fallbackPosition);
    }
};

struct stc_PlayFX : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 35;
    uint8_t tickIndex = 0;
    uint16_t id = 0; // a visual id
    Vec2 position{0};
    void Fields(auto& a_wire) { a_wire(tickIndex, id, position); }
};

struct stc_PlayFXFor : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 160;
    uint16_t id = 0; // a visual id
    Vec2 position{0};
    uint64_t endingTime = 0;
    // The time is a varint of up to ten bytes, placed after the fixed ten bytes of id and
    // position.
    void Fields(auto& a_wire) { a_wire(id, position, Varint(endingTime)); }
};

struct stc_PlayScoreFX : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 230;
    uint8_t tickIndex = 0;
    // Signed, in two bytes of two's complement: -5 travels as ff fb.
    int16_t score = 0;
    Vec2 position{0};
    void Fields(auto& a_wire) { a_wire(tickIndex, score, position); }
};

struct stc_PlayFeedback : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 36;
    uint8_t tickIndex = 0;
    uint8_t type = 0;
    void Fields(auto& a_wire) { a_wire(tickIndex, type); }
};

struct stc_PingMap : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 176;
    Vec2 posittion{0};
    // Starts as Defense, the enumeration's value 0, until it is set or read.
    EPingEmojiType type{};
    void Fields(auto& a_wire) { a_wire(posittion, type); }
};

struct stc_StartOvertime : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 10;
    std::vector<uint32_t> entities;
    // The count is one byte, so more than 255 entities make the writer throw. The ids themselves
    // are varints.
    void Fields(auto& a_wire) { a_wire(List8(entities)); }
};

struct stc_UpdateEnabledActionAreas : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 156;
    std::vector<uint32_t> enabledActionAreaEntityIds;
    std::vector<uint32_t> disabledActionAreaEntityIds;
    // Each list has its own count, so an empty one still takes a byte. Area 7 enabled and none
    // disabled travels as 01 07 00.
    void Fields(auto& a_wire) { a_wire(List8(enabledActionAreaEntityIds), List8(disabledActionAreaEntityIds)); }
};

struct stc_WaveFollowingUpdate : ServerToClientInfo {
    struct UnitTypeInfo {
        uint8_t archetype = 0;
        // One byte, so a single entry can announce at most 255 units.
        uint8_t unitCount = 0;
        void Fields(auto& a_wire) { a_wire(archetype, unitCount); }
    };

    static constexpr uint8_t kOpcode = 204;
    std::vector<UnitTypeInfo> unitTypes;
    uint64_t nextWaveTime = 0;
    void Fields(auto& a_wire) { a_wire(List8(unitTypes), Varint(nextWaveTime)); }
};

struct stc_WaveSpawningNotification : ServerToClientInfo {
    struct SpawningUnit {
        Vec2 localPosition{0};
        float localRotation = 0;
        // Still takes its byte in each 13-byte item; leaving it out of Fields would shift every
        // item after the first and all that follows the list.
        uint8_t reserved = 0;
        void Fields(auto& a_wire) { a_wire(localPosition, localRotation, reserved); }
    };

    // A record around one id. Its own Varint gives the same bytes as a list of plain uint32_t ids
    // would.
    struct Spawner {
        uint32_t entityId = 0;
        void Fields(auto& a_wire) { a_wire(Varint(entityId)); }
    };

    static constexpr uint8_t kOpcode = 182;
    std::vector<SpawningUnit> units;
    std::vector<Spawner> spawners;
    uint64_t spawntime = 0;
    // The time follows two lists of varying length, so it can be found only by reading both of
    // them first.
    void Fields(auto& a_wire) { a_wire(List8(units), List8(spawners), Varint(spawntime)); }
};

} // namespace cb
