/*
 * Tests points and rectangles against a set of shapes, and moves a point into the nearest one.
 * OverlapPoint() asks the collider of a shape, while OverlapRect() and AdjustPoint() go by its
 * box, so they can differ where the two do. Without shapes, both tests are false.
 */
#include "match/world/terrain/ActionArea.h"

#include "engine/physics/ShapeQueries.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "match/world/terrain/AreaVisual.h"

namespace cb {

bool ActionArea::OverlapPoint(Vec2 a_point) const
{
    return std::ranges::any_of(visualAreas,
                               [&](const AreaVisual* a_visual) { return ContainsPoint(*a_visual->col2D, a_point); });
}

bool ActionArea::OverlapRect(Vec2 a_min, Vec2 a_max) const
{
    return std::ranges::any_of(visualAreas, [&](const AreaVisual* a_visual) {
        // The corners are brought into the shape's own space, so that a turned box is tested as it
        // lies.
        const Affine toLocal = a_visual->GetNode().World().Inverse();
        const Rect& box = a_visual->boundingBox;
        return box.Contains(toLocal.Point(a_min)) && box.Contains(toLocal.Point(a_max));
    });
}

Vec2 ActionArea::AdjustPoint(Vec2 a_pos, float a_margin) const
{
    std::optional<Vec2> nearest;
    for (const Ref<AreaVisual>& visual : visualAreas) {
        const Rect box = visual->GetNode().World().Bounds(visual->boundingBox);
        // A box that is narrower than its two margins holds the point on its middle line.
        const Vec2 margin = glm::min(Vec2(a_margin), box.Size() / 2.0f);
        // In a box from 0 to 10 with a margin of 2, a position of 11 is held at 8. In one from 0
        // to 3, the margin shrinks to 1.5 and both limits meet there.
        const Vec2 held = glm::clamp(a_pos, box.min + margin, box.max - margin);
        if (!nearest || glm::distance(held, a_pos) < glm::distance(*nearest, a_pos))
            nearest = held;
    }
    // Without shapes the point comes back unchanged.
    return nearest.value_or(a_pos);
}

void ActionArea::ShowMesh(bool a_shown)
{
    for (const Ref<AreaVisual>& visual : visualAreas)
        visual->Display(a_shown);
}

void ActionArea::ShowLine(bool a_shown)
{
    for (const Ref<AreaVisual>& visual : visualAreas)
        visual->line->SetEnabled(a_shown);
}

} // namespace cb
