// One shape of an obstacle, read from the list of numbers that the server gives for it.
#pragma once

#include "gamelink/protocol/MatchDataMessage.h"

#include <optional>

namespace cb {

class Collider;
struct TypeInfo;

struct ObstacleShape {
    enum class EKind { Circle, Box, Polygon };

    // Nothing for a layout that is unknown, or numbers that are not finite.
    static std::optional<ObstacleShape> Read(const stc_MatchData::Collider& a_source);

    // The collider component that this kind needs.
    const TypeInfo& ColliderType() const;
    // Shapes such a collider, and places its node on the obstacle layer.
    void ApplyTo(Collider& a_collider) const;
    float HitRadius() const;

    EKind kind = EKind::Circle;
    Vec2 offset{0};
    float rotation = 0;
    float radius = 0;
    Vec2 size{0};
    std::vector<Vec2> points;
};

} // namespace cb
