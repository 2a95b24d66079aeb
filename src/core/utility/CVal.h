// Constant vectors, for resetting positions, scales and rotations.
#pragma once

#include "engine/base/Math.h"

namespace cb::CVal {

inline constexpr Vec3 VECTOR4_ZERO{0, 0, 0};
inline constexpr Vec3 VECTOR3_ZERO{0, 0, 0};
inline constexpr Vec3 VECTOR3_ONE{1, 1, 1};
inline constexpr Vec3 VECTOR3_100{1, 0, 0};
inline constexpr Vec3 VECTOR3_100_NEG{-1, 0, 0};
inline constexpr Vec3 VECTOR3_010{0, 1, 0};
inline constexpr Vec3 VECTOR3_010_NEG{0, -1, 0};
inline constexpr Vec3 VECTOR3_001{0, 0, 1};
inline constexpr Vec3 VECTOR3_001_NEG{0, 0, -1};
inline constexpr Vec2 VECTOR2_ZERO{0, 0};
inline constexpr Vec2 VECTOR2_ONE{1, 1};
inline constexpr Vec2 VECTOR2_10{1, 0};
inline constexpr Vec2 VECTOR2_10_NEG{-1, 0};
inline constexpr Vec2 VECTOR2_01{0, 1};
inline constexpr Vec2 VECTOR2_01_NEG{0, -1};

// The world is flat, so a rotation is one angle in degrees.
inline constexpr float QUATERNION_IDENTITY = 0;

} // namespace cb::CVal
