// The node layers that have a meaning in a match.
#pragma once

#include <cstdint>

namespace cb {

// The colliders that placement must keep clear of.
inline constexpr int kObstacleLayer = 8;
inline constexpr uint32_t kObstacleMask = 1u << kObstacleLayer;

} // namespace cb
