// Questions about the enabled colliders. The shape asked with is a circle or a box, and a mask has a bit for each
// layer. A shape that is not finite, or lies absurdly far away, meets nothing.
#pragma once

#include "engine/physics/Collider.h"

namespace cb {

struct CastHit {
    const Collider* collider = nullptr;
    float distance = 0; // 0 for a collider that the shape overlaps from the start.
    Vec2 centroid{0};   // The shape's centre when it touches.
    Vec2 point{0};
    Vec2 normal{0}; // Out of the collider.
};

// Touching counts.
bool Overlaps(const Shape& a_shape, const Collider& a_collider);
bool ContainsPoint(const Collider& a_collider, Vec2 a_point);
std::vector<const Collider*> FindOverlaps(const Shape& a_shape, uint32_t a_layerMask);

// Slides the shape along a direction: one hit for each collider on the way, the nearest first.
std::vector<CastHit> CastAll(const Shape& a_shape, Vec2 a_direction, float a_distance, uint32_t a_layerMask);

} // namespace cb
