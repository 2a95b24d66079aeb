/*
 * Translates the arena and its terrain into the messages that the developer overlay draws. The
 * four functions only read the state they are given and build a fresh message: shapes, grid costs,
 * one unit's route, and the steering of the units that move.
 */
#include "tools/server/game/DebugViews.h"

#include <ranges>

namespace cb::server {
namespace {

constexpr float kDrawSeconds = 5;
constexpr size_t kLongestPath = 40;
constexpr float kFeelerAngle = 30;

} // namespace

stc_DebugDrawCollidersResponse ViewColliders(const Arena& a_arena)
{
    stc_DebugDrawCollidersResponse view{.drawTime = kDrawSeconds};
    for (const auto& [id, fighter] : a_arena.All())
        view.circles.push_back({fighter.position, fighter.heading, fighter.type->radius});

    // The corners go round the rectangle, so that neighbours in the list share a side.
    const auto corners = [](const Rect& a_rect) {
        return std::vector<Vec2>{a_rect.min, {a_rect.max.x, a_rect.min.y}, a_rect.max, {a_rect.min.x, a_rect.max.y}};
    };
    for (const Rect& obstacle : a_arena.Ground().Obstacles())
        view.polygons.push_back({corners(obstacle)});

    const std::vector<Vec2> edge = corners(a_arena.Ground().Bounds());
    // The remainder closes the outline: with 4 corners, i = 3 joins corner 3 to corner 0.
    for (size_t i = 0; i < edge.size(); ++i)
        view.segments.push_back({0.1f, edge[i], edge[(i + 1) % edge.size()]});
    return view;
}

stc_DebugDrawPathfindingGridResponse ViewGrid(const Terrain& a_terrain)
{
    const Vec2i size = a_terrain.Size();
    stc_DebugDrawPathfindingGridResponse view{.leftTopOffset = {a_terrain.Bounds().min.x, a_terrain.Bounds().max.y},
                                              .gridWidth = static_cast<uint16_t>(size.x),
                                              .gridHeight = static_cast<uint16_t>(size.y),
                                              .tileSideSize = 1};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int cost = a_terrain.CostOf({x, y});
            // Tiles go out row by row, so x = 3, y = 2 on a grid 10 wide is entry 23. Cost 0 is
            // sent as 255; other costs must fit into a byte.
            view.tiles.push_back({static_cast<uint8_t>(cost == 0 ? 255 : cost)});
        }
    }
    return view;
}

stc_DebugPathfindingUpdate ViewPath(const Arena& a_arena, uint8_t a_player)
{
    for (const auto& [id, fighter] : a_arena.All() | std::views::reverse) {
        const auto target = a_arena.All().find(fighter.target);
        if (fighter.side.owner != a_player || !fighter.waypoint || target == a_arena.All().end())
            continue;

        const Vec2 goal = target->second.position;
        stc_DebugPathfindingUpdate::PathData route{{{fighter.position}, {*fighter.waypoint}}};
        // Follows the road from waypoint to waypoint until it is within 1 of the target. The limit
        // of 40 points ends a route that never gets there.
        while (route.path.size() < kLongestPath && glm::distance(route.path.back().position, goal) > 1)
            route.path.push_back({a_arena.Ground().NextWaypoint(route.path.back().position, goal, ERoute::ByRoad)});
        return {.paths = {route}};
    }
    return {};
}

stc_DebugSteeringUpdate ViewSteering(const Arena& a_arena)
{
    stc_DebugSteeringUpdate view;
    for (const auto& [id, fighter] : a_arena.All()) {
        if (fighter.type->IsBuilding())
            continue;
        const auto feeler = [&](float a_angle) {
            // A feeler ends 1 beyond the unit's edge: a radius of 0.5 puts it 1.5 from the centre.
            return fighter.position + Direction(fighter.heading + a_angle) * (fighter.type->radius + 1);
        };
        view.steering.push_back({id, feeler(kFeelerAngle), feeler(0), feeler(-kFeelerAngle),
                                 fighter.waypoint.value_or(fighter.position) - fighter.position});
    }
    return view;
}

} // namespace cb::server
