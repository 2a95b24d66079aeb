/*
 * Tells the kind of a shape from how many numbers it has, then sets up a matching collider. One
 * number is a radius; three are a rotation and two sides; a longer odd list is a rotation and then
 * pairs of coordinates, so seven make a triangle.
 */
#include "match/world/terrain/ObstacleShape.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "match/world/WorldLayers.h"

namespace cb {

std::optional<ObstacleShape> ObstacleShape::Read(const stc_MatchData::Collider& a_source)
{
    const std::vector<float>& data = a_source.data;
    const auto isFinite = [](float a_number) { return std::isfinite(a_number); };
    // An even count, zero included, fits no layout. The check also guarantees that data[0] exists
    // below.
    if (data.size() % 2 == 0 || !IsFinite(a_source.offset) || !std::ranges::all_of(data, isFinite))
        return std::nullopt;

    if (data.size() == 1)
        return ObstacleShape{.kind = EKind::Circle, .offset = a_source.offset, .radius = data[0]};
    if (data.size() == 3)
        return ObstacleShape{
            .kind = EKind::Box, .offset = a_source.offset, .rotation = data[0], .size{data[1], data[2]}};

    ObstacleShape polygon{.kind = EKind::Polygon, .offset = a_source.offset, .rotation = data[0]};
    for (size_t index = 1; index < data.size(); index += 2)
        polygon.points.emplace_back(data[index], data[index + 1]);
    return polygon;
}

const TypeInfo& ObstacleShape::ColliderType() const
{
    if (kind == EKind::Circle)
        return TypeOf<CircleCollider>();
    return kind == EKind::Box ? TypeOf<BoxCollider>() : TypeOf<PolygonCollider>();
}

void ObstacleShape::ApplyTo(Collider& a_collider) const
{
    // The collider must be of the type that ColliderType names; for another, the cast throws
    // std::bad_cast.
    if (kind == EKind::Circle)
        dynamic_cast<CircleCollider&>(a_collider).radius = radius;
    else if (kind == EKind::Box)
        dynamic_cast<BoxCollider&>(a_collider).size = size;
    else
        dynamic_cast<PolygonCollider&>(a_collider).points = points;

    Node& node = a_collider.GetNode();
    node.SetPosition(offset);
    node.SetRotation(rotation);
    node.SetLayer(kObstacleLayer);
}

float ObstacleShape::HitRadius() const
{
    if (kind == EKind::Circle)
        return radius;
    if (kind == EKind::Box)
        return std::min(size.x, size.y);
    // The distance of the nearest corner from the shape's own origin, offset left out. It needs at
    // least one point; Read gives two or more.
    return glm::length(std::ranges::min(points, {}, [](Vec2 a_point) { return glm::length(a_point); }));
}

} // namespace cb
