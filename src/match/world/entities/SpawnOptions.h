// Who an entity is and when it appears. The defaults describe an object that only this client knows.
#pragma once

#include "gamelink/protocol/ProtocolEnums.h"

namespace cb {

class Entity;

// As a team, an owner or a level.
inline constexpr uint8_t kUnset = 255;

struct SpawnOptions {
    Entity* parent = nullptr;
    uint32_t parentId = 0; // In place of `parent`: the entity waits as an orphan until that one exists.
    uint32_t id = 0;
    uint16_t colliderId = 0;
    int64_t spawnTime = 0;      // It stays hidden until this server time,
    int64_t activationTime = 0; // and carries a timer until this one.
    uint8_t teamId = kUnset;
    uint8_t owner = kUnset;
    bool releaseWithParent = false;
    EEntityMask flags = EEntityMask::None;
    uint8_t level = kUnset;
};

} // namespace cb
