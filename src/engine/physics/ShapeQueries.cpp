/*
 * Answers overlap and cast queries by measuring the gap between a convex shape and each edge of a
 * collider's outline. Overlaps compares that gap with a small tolerance, and casts advance the
 * shape by it until it closes. The public functions first reject shapes that the measuring cannot
 * handle, so the helpers may count on at least one point and on finite numbers. Nothing is kept
 * between calls.
 */
#include "engine/physics/ShapeQueries.h"

#include "engine/scene/Node.h"

#include <box2d/b2_distance.h>

#include <optional>

namespace cb {
namespace {

// A gap this small counts as contact, which also lets a cast finish, since its steps may only
// approach zero.
constexpr float kTouching = 1e-4f;
constexpr float kFarthest = 1e6f;

struct Gap {
    float distance = 0; // Negative when the radii overlap.
    Vec2 normal{0};     // From the obstacle towards the shape.
    Vec2 point{0};      // On the obstacle.
};

bool IsUsable(const Shape& a_shape)
{
    // Comparisons with NaN are false, so this turns away NaN and infinity as well as great
    // distances.
    const auto isNear = [](Vec2 a_point) { return glm::length(a_point) < kFarthest; };
    return !a_shape.points.empty() && std::abs(a_shape.radius) < kFarthest &&
           std::ranges::all_of(a_shape.points, isNear);
}

// An outline may be concave, so it is measured edge by edge. A circle has one edge, of no length.
Gap MeasureGap(const Shape& a_convex, Vec2 a_shift, const Shape& a_obstacle, size_t a_edge)
{
    const auto toBox2d = [](Vec2 a_point) { return b2Vec2(a_point.x, a_point.y); };
    std::array<b2Vec2, b2_maxPolygonVertices> corners{};
    // The shape may have at most b2_maxPolygonVertices points; with more, at() throws.
    for (size_t index = 0; index < a_convex.points.size(); ++index)
        corners.at(index) = toBox2d(a_convex.points[index] + a_shift);
    // The remainder joins the last point to the first, and gives a circle's single point as both
    // ends.
    const std::array edge{toBox2d(a_obstacle.points[a_edge]),
                          toBox2d(a_obstacle.points[(a_edge + 1) % a_obstacle.points.size()])};

    // Box2D measures the bare points, already in world space, so the transforms are identities and
    // the radii are subtracted below. Cores 3 apart with radii 1 and 0.5 leave a gap of 1.5.
    b2DistanceInput input{};
    input.proxyA.Set(edge.data(), 2, 0);
    input.proxyB.Set(corners.data(), static_cast<int32>(a_convex.points.size()), 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);

    const Vec2 onEdge(output.pointA.x, output.pointA.y);
    const Vec2 normal = Normalized(Vec2(output.pointB.x, output.pointB.y) - onEdge);
    return {output.distance - a_convex.radius - a_obstacle.radius, normal, onEdge + normal * a_obstacle.radius};
}

bool ShapesOverlap(const Shape& a_convex, const Shape& a_obstacle)
{
    for (size_t edge = 0; edge < a_obstacle.points.size(); ++edge) {
        if (MeasureGap(a_convex, Vec2(0), a_obstacle, edge).distance <= kTouching)
            return true;
    }
    // With no edge touched, the shape lies wholly inside or wholly outside, so one of its points
    // settles it.
    return a_obstacle.Encloses(a_convex.points.front());
}

// Box2D's own cast leaves a skin of a hundredth of a cell, which a preview snapped to the grid would show. Advancing
// by the gap over the closing speed never passes through, and ends on the surface.
std::optional<CastHit> CastAtEdge(const Shape& a_convex, Vec2 a_direction, float a_limit, const Shape& a_obstacle,
                                  size_t a_edge)
{
    constexpr int kMaxSteps = 32;
    float travelled = 0;
    Vec2 normal = -a_direction;
    // Gives up without a hit when the limit is passed or the steps run out.
    for (int step = 0; step < kMaxSteps && travelled <= a_limit; ++step) {
        const Gap gap = MeasureGap(a_convex, a_direction * travelled, a_obstacle, a_edge);
        if (gap.distance <= kTouching)
            return CastHit{.distance = travelled, .point = gap.point, .normal = normal};
        // Kept for the hit, because at contact the two nearest points may coincide and give no
        // direction.
        normal = gap.normal;
        // The share of the movement that goes straight at the edge. With a gap of 1 and a share of
        // 0.5, the shape can travel 2 before it could touch.
        const float closingSpeed = -glm::dot(a_direction, normal);
        // Moving along or away from a convex edge can never close the gap later.
        if (closingSpeed <= 0)
            break;
        travelled += gap.distance / closingSpeed;
    }
    return std::nullopt;
}

std::optional<CastHit> Cast(const Shape& a_convex, Vec2 a_direction, float a_limit, const Shape& a_obstacle)
{
    // Must come first: a shape that starts inside an outline would otherwise travel on and hit an
    // edge from within.
    if (ShapesOverlap(a_convex, a_obstacle))
        return CastHit{.point = a_convex.Bounds().Center(), .normal = -a_direction};

    std::optional<CastHit> nearest;
    for (size_t edge = 0; edge < a_obstacle.points.size(); ++edge) {
        // Each hit shortens the limit for the remaining edges, so a later hit is never farther
        // than the one it replaces.
        if (const auto hit = CastAtEdge(a_convex, a_direction, nearest ? nearest->distance : a_limit, a_obstacle, edge))
            nearest = hit;
    }
    return nearest;
}

bool IsOnLayers(const Collider& a_collider, uint32_t a_layerMask)
{
    // Layer 3 tests the bit of value 8. The layer must be below 32, the width of the mask.
    return (a_layerMask >> a_collider.GetNode().Layer() & 1) != 0;
}

} // namespace

bool Overlaps(const Shape& a_shape, const Collider& a_collider)
{
    const Shape obstacle = a_collider.WorldShape();
    return IsUsable(a_shape) && IsUsable(obstacle) && ShapesOverlap(a_shape, obstacle);
}

bool ContainsPoint(const Collider& a_collider, Vec2 a_point)
{
    // A circle without radius is a bare point, so a point on the border counts as contained.
    return Overlaps(Shape::Circle(a_point, 0), a_collider);
}

std::vector<const Collider*> FindOverlaps(const Shape& a_shape, uint32_t a_layerMask)
{
    std::vector<const Collider*> found;
    for (const Collider* collider : Collider::All()) {
        if (IsOnLayers(*collider, a_layerMask) && Overlaps(a_shape, *collider))
            found.push_back(collider);
    }
    return found;
}

std::vector<CastHit> CastAll(const Shape& a_shape, Vec2 a_direction, float a_distance, uint32_t a_layerMask)
{
    std::vector<CastHit> hits;
    const Vec2 direction = Normalized(a_direction);
    if (!IsUsable(a_shape) || !IsFinite(direction))
        return hits;

    for (const Collider* collider : Collider::All()) {
        const Shape obstacle = collider->WorldShape();
        if (!IsOnLayers(*collider, a_layerMask) || !IsUsable(obstacle))
            continue;
        // The cap also gives an endless cast a finite limit.
        if (std::optional<CastHit> hit = Cast(a_shape, direction, std::min(a_distance, kFarthest), obstacle)) {
            hit->collider = collider;
            hit->centroid = a_shape.Bounds().Center() + direction * hit->distance;
            hits.push_back(*hit);
        }
    }
    // Colliders at equal distance stay in the order of the enabled list.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

} // namespace cb
