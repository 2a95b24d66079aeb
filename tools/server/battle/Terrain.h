// A map's grid: what can be walked on, and the way from anywhere to anywhere. Its centre is the world's origin.
#pragma once

#include "tools/server/battle/BattleData.h"

namespace cb::server {

// Whether a walker takes the shortest way or keeps to the roads.
enum class ERoute { Direct, ByRoad };

class Terrain {
public:
    explicit Terrain(const BattleMap& a_map);

    Vec2i Size() const { return m_size; }
    Rect Bounds() const { return Rect::FromCenter(Vec2(0), m_size); }

    // The cost of crossing a cell, counted from the top left; 0 for one that cannot be entered.
    int CostOf(Vec2i a_cell) const;
    bool IsBlocked(Vec2 a_point) const { return CostOf(CellAt(a_point)) == 0; }

    // The blocked cells, gathered into few rectangles.
    std::vector<Rect> Obstacles() const;

    // The point to walk straight at, on the way to a_goal.
    Vec2 NextWaypoint(Vec2 a_from, Vec2 a_goal, ERoute a_route) const;

    // The nearest place where a circle stands clear of blocked cells and of the map's edge.
    Vec2 PushOut(Vec2 a_center, float a_radius) const;

private:
    using CostField = std::vector<int>;

    Vec2i CellAt(Vec2 a_point) const;
    Vec2 CenterOf(Vec2i a_cell) const;
    size_t IndexOf(Vec2i a_cell) const
    {
        return static_cast<size_t>(a_cell.y) * static_cast<size_t>(m_size.x) + static_cast<size_t>(a_cell.x);
    }
    bool CanStep(Vec2i a_cell, Vec2i a_step) const;
    bool IsClear(Vec2 a_from, Vec2 a_to) const;
    Vec2i NearestOpenCell(Vec2 a_point) const;
    const CostField& CostsTo(Vec2i a_goal, ERoute a_route) const;
    Vec2i Downhill(const CostField& a_costs, Vec2i a_cell) const;

    const BattleMap& m_map;
    Vec2i m_size;
    mutable std::map<std::pair<size_t, ERoute>, CostField> m_costFields; // by goal cell, made when first asked for
};

} // namespace cb::server
