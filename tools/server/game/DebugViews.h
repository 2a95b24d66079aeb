// The field as the server sees it, for the developer overlay to draw.
#pragma once

#include "gamelink/protocol/DebugMessages.h"
#include "tools/server/battle/Arena.h"

namespace cb::server {

stc_DebugDrawCollidersResponse ViewColliders(const Arena& a_arena);
stc_DebugDrawPathfindingGridResponse ViewGrid(const Terrain& a_terrain);

// The way ahead of the player's newest walking unit; the overlay shows only one.
stc_DebugPathfindingUpdate ViewPath(const Arena& a_arena, uint8_t a_player);
stc_DebugSteeringUpdate ViewSteering(const Arena& a_arena);

} // namespace cb::server
