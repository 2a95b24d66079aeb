// The geometry of placing a card on the map: zones, the grid, obstacles and formations. Lengths are in cells.
#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace cb {

class ActionArea;

namespace Placement {

using Areas = std::span<ActionArea* const>;

struct Clamped {
    Vec2 point{0};
    const ActionArea* area = nullptr; // The nearest; null when there is none, and the point is then left alone.
};

// A square of cells is searched for on the grid; a disc goes anywhere.
enum class EFootprint { Square, Disc };

// The side of the square of cells that a unit stands on.
float CaseDimension(float a_radius);

// The nearest point that lies at least a_margin inside an area, or on the seam between two that touch.
Clamped ClampInsideArea(Vec2 a_point, float a_margin, Areas a_areas);

// The centre of the nearest square of cells of that side.
Vec2 Snap(Vec2 a_point, float a_caseDimension);

// The point itself when it is clear of obstacles; else the nearest spot, in eight directions, that is clear and
// inside an area. Nothing when none is in reach.
std::optional<Vec2> AvoidObstacles(Vec2 a_origin, float a_radius, EFootprint a_footprint, Areas a_areas);

// Where each unit of a group stands from its centre: in rings of 4, 8, 16 and so on.
std::vector<Vec2> Formation(int a_count, float a_radius);

} // namespace Placement

} // namespace cb
