/*
 * Answers where a walker can go on the battle map's grid. Costs are spread outward from a goal
 * once and kept, and a walker anywhere then steps to ever cheaper neighbours until it arrives.
 * CellAt and CenterOf translate between world points and cells, and a cost of 0 means blocked,
 * outside the grid too. Since the cost fields are kept, the map must not change or go away during
 * the object's life.
 */
#include "tools/server/battle/Terrain.h"

#include <array>
#include <queue>

namespace cb::server {
namespace {

constexpr int kRoadCost = 10;
constexpr int kGroundCost = 18;
constexpr int kUnreachable = std::numeric_limits<int>::max();
constexpr std::array<Vec2i, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// How far a straight walk keeps from the corners that it passes.
constexpr float kClearance = 0.3f;

} // namespace

Terrain::Terrain(const BattleMap& a_map) : m_map(a_map), m_size(a_map.grid.front().size(), a_map.grid.size()) {}

int Terrain::CostOf(Vec2i a_cell) const
{
    if (a_cell.x < 0 || a_cell.y < 0 || a_cell.x >= m_size.x || a_cell.y >= m_size.y)
        return 0;
    const char cell = m_map.grid[a_cell.y][a_cell.x];
    return cell == '.' ? kGroundCost : cell == '=' || cell == 'B' ? kRoadCost : 0;
}

Vec2i Terrain::CellAt(Vec2 a_point) const
{
    // World y grows upwards, rows count downwards: on a map 10 wide and 6 high, (0, 0) falls in
    // cell (5, 3), whose centre is (0.5, -0.5). Rounding down puts a point just left of the map in
    // column -1, which is blocked.
    return {std::floor(a_point.x + m_size.x * 0.5f), std::floor(m_size.y * 0.5f - a_point.y)};
}

Vec2 Terrain::CenterOf(Vec2i a_cell) const
{
    return {a_cell.x + 0.5f - m_size.x * 0.5f, m_size.y * 0.5f - a_cell.y - 0.5f};
}

std::vector<Rect> Terrain::Obstacles() const
{
    std::vector<Rect> obstacles;
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) {
            if (CostOf({x, y}) != 0)
                continue;
            const Vec2 first = CenterOf({x, y});
            while (x + 1 < m_size.x && CostOf({x + 1, y}) == 0)
                ++x;
            const Rect run{first - 0.5f, CenterOf({x, y}) + 0.5f};
            // A run as wide as a rectangle that ends right above it extends that one downwards.
            // Exact comparison works because the edges are multiples of a half.
            const auto above = std::ranges::find_if(obstacles, [&](const Rect& a_rect) {
                return a_rect.min == Vec2(run.min.x, run.max.y) && a_rect.max.x == run.max.x;
            });
            if (above != obstacles.end())
                above->min = run.min;
            else
                obstacles.push_back(run);
        }
    }
    return obstacles;
}

bool Terrain::CanStep(Vec2i a_cell, Vec2i a_step) const
{
    // A diagonal step needs both cells beside it open too, so that a walker does not cut a corner.
    return CostOf(a_cell + a_step) != 0 && CostOf({a_cell.x + a_step.x, a_cell.y}) != 0 &&
           CostOf({a_cell.x, a_cell.y + a_step.y}) != 0;
}

bool Terrain::IsClear(Vec2 a_from, Vec2 a_to) const
{
    const Vec2 direction = Normalized(a_to - a_from);
    const Vec2 side = Vec2(-direction.y, direction.x) * kClearance;
    const float length = glm::distance(a_from, a_to);
    // Tests a point on either side at steps of 0.3, but not the ends: a way of 0.3 or less counts
    // as clear.
    for (float along = kClearance; along < length; along += kClearance) {
        const Vec2 point = a_from + direction * along;
        if (IsBlocked(point + side) || IsBlocked(point - side))
            return false;
    }
    return true;
}

Vec2i Terrain::NearestOpenCell(Vec2 a_point) const
{
    Vec2i nearest = CellAt(a_point);
    if (CostOf(nearest) != 0)
        return nearest;

    float shortest = std::numeric_limits<float>::max();
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) {
            const float distance = glm::distance(CenterOf({x, y}), a_point);
            if (CostOf({x, y}) != 0 && distance < shortest) {
                shortest = distance;
                nearest = {x, y};
            }
        }
    }
    return nearest;
}

const Terrain::CostField& Terrain::CostsTo(Vec2i a_goal, ERoute a_route) const
{
    CostField& costs = m_costFields[{IndexOf(a_goal), a_route}];
    if (!costs.empty())
        return costs;

    costs.assign(static_cast<size_t>(m_size.x) * static_cast<size_t>(m_size.y), kUnreachable);
    using Entry = std::tuple<int, int, int>; // cost, x, y
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(0, a_goal.x, a_goal.y);
    while (!open.empty()) {
        const auto [cost, x, y] = open.top();
        open.pop();
        const Vec2i cell(x, y);
        // A cell may be queued several times; the first one popped is the cheapest, and the rest
        // are dropped here.
        if (costs[IndexOf(cell)] != kUnreachable)
            continue;
        costs[IndexOf(cell)] = cost;
        for (const Vec2i step : kSteps) {
            const Vec2i next = cell + step;
            if (!CanStep(cell, step) || costs[IndexOf(next)] != kUnreachable)
                continue;
            // A straight step costs 100 on road and 180 on ground, a diagonal one 140 and 252. A
            // direct route counts all cells as road, which leaves plain distance.
            const int ground = a_route == ERoute::ByRoad ? CostOf(next) : kRoadCost;
            open.emplace(cost + ground * (step.x != 0 && step.y != 0 ? 14 : 10), next.x, next.y);
        }
    }
    return costs;
}

Vec2i Terrain::Downhill(const CostField& a_costs, Vec2i a_cell) const
{
    // Stays where it is at the goal, or where the goal cannot be reached.
    Vec2i best = a_cell;
    for (const Vec2i step : kSteps) {
        if (CanStep(a_cell, step) && a_costs[IndexOf(a_cell + step)] < a_costs[IndexOf(best)])
            best = a_cell + step;
    }
    return best;
}

Vec2 Terrain::NextWaypoint(Vec2 a_from, Vec2 a_goal, ERoute a_route) const
{
    if (a_route == ERoute::Direct && IsClear(a_from, a_goal))
        return a_goal;

    // Aiming a few cells ahead rounds off the grid's corners.
    const CostField& costs = CostsTo(NearestOpenCell(a_goal), a_route);
    // The first step is taken without asking IsClear, so a walker close to a corner still gets a
    // way on.
    Vec2i cell = Downhill(costs, NearestOpenCell(a_from));
    for (int ahead = 0; ahead < 2; ++ahead) {
        const Vec2i next = Downhill(costs, cell);
        if (!IsClear(a_from, CenterOf(next)))
            break;
        cell = next;
    }
    return CenterOf(cell);
}

Vec2 Terrain::PushOut(Vec2 a_center, float a_radius) const
{
    const Vec2i cell = NearestOpenCell(a_center);
    // A centre in a blocked cell is first brought just inside the nearest open one, which leaves
    // the pushes below a direction.
    Vec2 center = glm::clamp(a_center, CenterOf(cell) - 0.49f, CenterOf(cell) + 0.49f);
    if (!IsBlocked(a_center))
        center = a_center;

    // The straight neighbours come first, so corners are measured after the walls have moved the
    // centre. With radius 0.4 and a wall from x = 1 on, a centre at 0.8 ends at 0.6.
    for (const Vec2i step : kSteps) {
        if (CostOf(cell + step) != 0)
            continue;
        const Vec2 blocked = CenterOf(cell + step);
        const Vec2 nearest = glm::clamp(center, blocked - 0.5f, blocked + 0.5f);
        if (glm::distance(center, nearest) < a_radius)
            center = nearest + Normalized(center - nearest) * a_radius;
    }
    return center;
}

} // namespace cb::server
