/*
 * Works out where a card may land, purely from points and shapes. A caller can pull a point into
 * the allowed areas, round it to the grid, move it off obstacles, or spread a group round its
 * centre. Nothing is kept between calls, and clamping and snapping take no account of obstacles.
 */
#include "match/hud/placement/Placement.h"

#include "core/utility/MathUtils.h"
#include "engine/physics/ShapeQueries.h"
#include "match/world/WorldLayers.h"
#include "match/world/terrain/ActionArea.h"

#include <ranges>

namespace cb {

namespace Placement {
namespace {

constexpr float kReach = 20;
constexpr float kRadiusMargin = 0.025f;
constexpr int kDirections = 8;
constexpr int kFirstRing = 4;

bool IsBlocked(const Shape& a_shape)
{
    return !FindOverlaps(a_shape, kObstacleMask).empty();
}

// Two areas that touch each keep their margin from the line between them; the gap that this leaves is bridged.
std::optional<Vec2> OnSeam(Vec2 a_point, Vec2 a_best, Vec2 a_other, float a_margin)
{
    for (const int axis : {0, 1}) {
        // With a margin of 0.5, points at (4.5, 3) and (5.5, 3) are 1 apart, just within twice the
        // margin, so the whole segment between them is allowed.
        if (a_other[1 - axis] == a_best[1 - axis] && std::abs(a_other[axis] - a_best[axis]) <= 2 * a_margin)
            return MathUtils::M2D::GetClampedProjectedPointOnSegment(a_point, a_best, a_other);
    }
    return std::nullopt;
}

struct Spot {
    Vec2 point;
    float distance;
};

// Slides the footprint in from afar, and takes the innermost place where it comes to rest against an obstacle.
std::optional<Spot> FindSpotTowards(Vec2 a_direction, Vec2 a_origin, float a_radius, EFootprint a_footprint,
                                    Areas a_areas)
{
    const bool isSquare = a_footprint == EFootprint::Square;
    const Vec2 start = a_origin + a_direction * kReach;
    // The disc swept in is slightly larger than the one tested at rest, 0.525 against 0.5, so the
    // obstacle that stopped it does not also count as blocking it.
    const Shape probe =
        isSquare ? Shape::Box(start, Vec2(CaseDimension(a_radius))) : Shape::Circle(start, a_radius + kRadiusMargin);
    const std::vector<CastHit> hits = CastAll(probe, -a_direction, kReach, kObstacleMask);
    // This relies on the hits being ordered along the sweep: read backwards, the first that passes
    // is the nearest to the origin.
    for (const CastHit& hit : hits | std::views::reverse) {
        const Vec2 point = hit.centroid;
        if (IsBlocked(isSquare ? Shape::Box(point, Vec2(a_radius)) : Shape::Circle(point, a_radius)))
            continue;
        const auto holds = [&](const ActionArea* a_area) {
            return isSquare ? a_area->OverlapRect(point - a_radius, point + a_radius) : a_area->OverlapPoint(point);
        };
        // A hit 17 cells along the sweep of 20 lies 3 from the origin.
        if (std::ranges::any_of(a_areas, holds))
            return Spot{point, kReach - hit.distance};
    }
    return std::nullopt;
}

float RingRadius(int a_ring, int a_size, float a_radius)
{
    if (a_size == 1)
        return 0;
    if (a_size == 2)
        return 2 * (a_radius + static_cast<float>(a_ring));
    // The size alone sets this radius: with a_radius 0.5, four units stand 1.5 from the centre and
    // eight about 3.62. The ring number matters only to a pair.
    return (3 * a_radius + 1.5f) / (2 * std::tan(kPi / static_cast<float>(a_size)));
}

} // namespace

float CaseDimension(float a_radius)
{
    return std::ceil(2 * a_radius);
}

Clamped ClampInsideArea(Vec2 a_point, float a_margin, Areas a_areas)
{
    Clamped best{a_point};
    const auto isCloser = [&](Vec2 a_other) {
        return glm::distance(a_point, a_other) < glm::distance(a_point, best.point);
    };
    for (const ActionArea* area : a_areas) {
        const Vec2 adjusted = area->AdjustPoint(a_point, a_margin);
        if (glm::distance(adjusted, a_point) < 1e-5f)
            return {a_point, area};
        // The first area is taken unconditionally, because best starts on a_point itself and
        // nothing could be closer than that.
        if (!best.area || isCloser(adjusted))
            best = {adjusted, area};
    }
    for (const ActionArea* area : a_areas) {
        if (area == best.area)
            continue;
        const std::optional<Vec2> seam = OnSeam(a_point, best.point, area->AdjustPoint(a_point, a_margin), a_margin);
        if (seam && isCloser(*seam))
            best.point = *seam;
    }
    return best;
}

Vec2 Snap(Vec2 a_point, float a_caseDimension)
{
    // An odd side centres on the middle of a cell and an even one on a grid line: 3.2 becomes 3.5
    // for side 1, but 3 for side 2.
    const float offset = std::fmod(a_caseDimension, 2.0f) / 2;
    return Vec2(std::nearbyint(a_point.x - offset), std::nearbyint(a_point.y - offset)) + offset;
}

std::optional<Vec2> AvoidObstacles(Vec2 a_origin, float a_radius, EFootprint a_footprint, Areas a_areas)
{
    if (!IsBlocked(Shape::Circle(a_origin, a_radius + kRadiusMargin)))
        return a_origin;
    // Between equally near spots the earlier direction wins, whatever the rounding.
    constexpr float kTolerance = 1e-3f;
    std::optional<Spot> best;
    for (int turn = 0; turn < kDirections; ++turn) {
        const Vec2 direction = Direction(90 + 360.0f / kDirections * static_cast<float>(turn));
        const std::optional<Spot> spot = FindSpotTowards(direction, a_origin, a_radius, a_footprint, a_areas);
        if (spot && (!best || spot->distance < best->distance - kTolerance))
            best = spot;
    }
    return best ? std::optional(best->point) : std::nullopt;
}

std::vector<Vec2> Formation(int a_count, float a_radius)
{
    std::vector<Vec2> offsets;
    for (int ring = 0, room = kFirstRing; std::ssize(offsets) < a_count; ++ring, room *= 2) {
        // The last ring takes what is left and spreads it over the full circle: ten units make a
        // ring of 4 and one of 6, 60 degrees apart. A fifth unit alone in its ring stands at the
        // centre.
        const int size = std::min(room, a_count - static_cast<int>(offsets.size()));
        for (int unit = 0; unit < size; ++unit)
            offsets.push_back(Direction(360 * static_cast<float>(unit) / static_cast<float>(size)) *
                              RingRadius(ring, size, a_radius));
    }
    return offsets;
}

} // namespace Placement

} // namespace cb
