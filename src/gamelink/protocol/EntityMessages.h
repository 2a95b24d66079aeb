// The server's messages about entities. A tickIndex is the lowest byte of the tick at which one takes effect.
#pragma once

#include "gamelink/protocol/ProtocolEnums.h"
#include "gamelink/protocol/Wire.h"

namespace cb {

// Gives the full starting state of its entities; the messages below then change single parts of it
// by entity id. The one tickIndex holds for the whole list.
struct stc_CreateEntities : ServerToClientInfo {
    struct EntityData {
        uint32_t id = 0;
        EEntityMask flags{};
        uint8_t level = 0;
        uint64_t spawnTime = 0;
        uint64_t activationTime = 0; // 0 shows no spawn timer
        uint32_t parentId = 0;
        uint8_t parentDependency = 0; // not 0: released with its parent
        // stc_HealthUpdate later replaces the health alone. No other message in this header
        // carries healthMax, so the value given here has to be kept.
        uint32_t health = 0;
        uint32_t healthMax = 0;
        // stc_EntitiesUpdateOwnership can change the owner later, but it brings no teamId along.
        uint8_t owner = 0;
        uint8_t teamId = 0;
        Vec2 position{0};
        float rotation = 0;
        float size = 0;
        // Replaced by newVisualId when a stc_SwapVisual arrives.
        uint16_t visualId = 0;
        uint16_t colliderId = 0; // 0 is none
        EEntityAnimationId currentAnimation{};
        // This speed and the next are the pair that stc_EntitiesSpeedUpdate sends again when they
        // change.
        float attackAnimSpeed = 0;
        float walkAnimSpeed = 0;
        void Fields(auto& a_wire)
        {
            // Reader and writer share this order, and no field is marked on the wire: one added,
            // dropped or moved on one side alone shifts all that follow.
            a_wire(Varint(id), flags, level, Varint(spawnTime), Varint(activationTime), Varint(parentId),
                   parentDependency, Varint(health), Varint(healthMax), owner, teamId, position, rotation, size,
                   visualId, colliderId, currentAnimation, attackAnimSpeed, walkAnimSpeed);
        }
    };

    static constexpr uint8_t kOpcode = 97;
    // Tick 1000 is sent as 232, since 1000 - 3 * 256 = 232, and tick 1256 is sent as 232 too. The
    // receiver has to pick the full tick from its own clock, which works while the two are well
    // under 256 ticks apart.
    uint8_t tickIndex = 0;
    std::vector<EntityData> entities;
    void Fields(auto& a_wire) { a_wire(tickIndex, ListVar(entities)); }
};

struct stc_DeleteEntities : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 51;
    uint8_t tickIndex = 0;
    // The ids are not wrapped in Varint one by one as in the other messages; how they are written
    // is left to ListVar.
    std::vector<uint32_t> ids;
    void Fields(auto& a_wire) { a_wire(tickIndex, ListVar(ids)); }
};

struct stc_EntitiesMovement : ServerToClientInfo {
    struct MovementData {
        uint32_t entityId = 0;
        Vec2 newPosition{0};
        float newRotation = 0;
        void Fields(auto& a_wire) { a_wire(Varint(entityId), newPosition, newRotation); }
    };

    static constexpr uint8_t kOpcode = 103;
    uint8_t tickIndex = 0;
    std::vector<MovementData> movements;
    void Fields(auto& a_wire) { a_wire(tickIndex, ListVar(movements)); }
};

// Laid out like stc_EntitiesMovement, so the opcode alone separates a last position from one on
// the way.
struct stc_EntitiesMovementEnd : ServerToClientInfo {
    struct MovementData {
        uint32_t entityId = 0;
        Vec2 endPosition{0};
        float endRotation = 0;
        void Fields(auto& a_wire) { a_wire(Varint(entityId), endPosition, endRotation); }
    };

    static constexpr uint8_t kOpcode = 77;
    uint8_t tickIndex = 0;
    std::vector<MovementData> movements;
    void Fields(auto& a_wire) { a_wire(tickIndex, ListVar(movements)); }
};

struct stc_EntitiesSpeedUpdate : ServerToClientInfo {
    struct SpeedData {
        uint32_t id = 0;
        float attackAnimSpeed = 0;
        float walkAnimSpeed = 0;
        void Fields(auto& a_wire) { a_wire(Varint(id), attackAnimSpeed, walkAnimSpeed); }
    };

    static constexpr uint8_t kOpcode = 6;
    uint8_t tickIndex = 0;
    std::vector<SpeedData> entities;
    void Fields(auto& a_wire) { a_wire(tickIndex, ListVar(entities)); }
};

struct stc_EntitiesAnimation : ServerToClientInfo {
    struct AnimationData {
        uint32_t id = 0;
        EEntityAnimationId animId{};
        void Fields(auto& a_wire) { a_wire(Varint(id), animId); }
    };

    static constexpr uint8_t kOpcode = 217;
    uint8_t tickIndex = 0;
    std::vector<AnimationData> animations;
    void Fields(auto& a_wire) { a_wire(tickIndex, ListVar(animations)); }
};

struct stc_EntitiesAuraVisualUpdate : ServerToClientInfo {
    struct AuraVisualData {
        uint32_t id = 0;
        EAuraVisualFlags visualFlags{};
        // Here the flags go through Varint, while an EEntityMask is passed bare. Each enum must
        // keep its own form, or the fields after it are misread.
        void Fields(auto& a_wire) { a_wire(Varint(id), Varint(visualFlags)); }
    };

    static constexpr uint8_t kOpcode = 208;
    uint8_t tickIndex = 0;
    std::vector<AuraVisualData> visuals;
    void Fields(auto& a_wire) { a_wire(tickIndex, ListVar(visuals)); }
};

struct stc_EntitiesUpdateOwnership : ServerToClientInfo {
    struct UpdateOwnershipData {
        uint32_t entityId = 0;
        uint8_t owner = 0;
        void Fields(auto& a_wire) { a_wire(Varint(entityId), owner); }
    };

    static constexpr uint8_t kOpcode = 159;
    uint8_t tickIndex = 0;
    std::vector<UpdateOwnershipData> entities;
    void Fields(auto& a_wire) { a_wire(tickIndex, ListVar(entities)); }
};

// Covers one entity without a list, so several changes in a tick need several messages.
struct stc_EntityFlagUpdate : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 63;
    uint8_t tickIndex = 0;
    uint32_t entityId = 0;
    EEntityMask flags{};
    void Fields(auto& a_wire) { a_wire(tickIndex, Varint(entityId), flags); }
};

struct stc_EntityFocus : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 187;
    uint8_t tickIndex = 0;
    uint32_t entityId = 0;
    uint32_t focusId = 0;
    void Fields(auto& a_wire) { a_wire(tickIndex, Varint(entityId), Varint(focusId)); }
};

// Carries a health value, where stc_DeferredDamageUpdate carries an amount of damage; the two must
// not be applied in the same way.
struct stc_HealthUpdate : ServerToClientInfo {
    struct HealthData {
        uint32_t id = 0;
        uint32_t health = 0;
        EDamageType type{};
        float attackAngle = 0;
        void Fields(auto& a_wire) { a_wire(Varint(id), Varint(health), Varint(type), attackAngle); }
    };

    static constexpr uint8_t kOpcode = 222;
    uint8_t tickIndex = 0;
    std::vector<HealthData> health;
    void Fields(auto& a_wire) { a_wire(tickIndex, ListVar(health)); }
};

// Has no tickIndex: its hits are placed by server time, at refTime plus their own delay. With a
// refTime of 500000, a delay of 250 lands at 500250.
struct stc_DeferredDamageUpdate : ServerToClientInfo {
    struct DeferredDamage {
        uint32_t id = 0;
        uint32_t attackerId = 0;
        // Sixteen bits, while health has 32, so one entry can take 65535 at most.
        uint16_t damage = 0;
        uint16_t delay = 0; // ms after refTime
        EDamageType type{};
        uint8_t attackerDependent = 0;
        void Fields(auto& a_wire)
        {
            a_wire(Varint(id), Varint(attackerId), damage, delay, Varint(type), attackerDependent);
        }
    };

    static constexpr uint8_t kOpcode = 179;
    std::vector<DeferredDamage> damages;
    uint64_t refTime = 0;
    // refTime follows the list, so the whole list must be read before the time of any hit is
    // known.
    void Fields(auto& a_wire) { a_wire(ListVar(damages), Varint(refTime)); }
};

struct stc_SwapVisual : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 16;
    uint8_t tickIndex = 0;
    uint32_t entityId = 0;
    uint16_t newVisualId = 0;
    void Fields(auto& a_wire) { a_wire(tickIndex, Varint(entityId), newVisualId); }
};

// Names an entity and no position, so the place has to be found through that entity.
struct stc_SetRallyPoint : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 49;
    uint8_t tickIndex = 0;
    uint32_t entityId = 0;
    void Fields(auto& a_wire) { a_wire(tickIndex, Varint(entityId)); }
};

} // namespace cb
