/*
 * Turns a shape into a list of points on a line renderer that the component adds to its own node
 * when it is created. Each draw call replaces the whole list, so one component shows one shape at
 * a time. Both need the renderer, so neither may run before OnCreate.
 */
#include "match/testscene/DrawCollider2D.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Type.h"

#include <cmath>

namespace cb {

void DrawCollider2D::Describe(Type<DrawCollider2D>& a_type)
{
    a_type.Field("lineColor", &DrawCollider2D::lineColor);
}

void DrawCollider2D::OnCreate()
{
    line = &GetNode().Add<LineRenderer>();
    line->SetColor(lineColor);
    line->startWidth = line->endWidth = kLineWidth;
    // The points are relative to the node, so the outline moves with it.
    line->isInWorldSpace = false;
    // The line's points are flat; its depth orders it among the drawings.
    GetNode().SetZ(m_z);
}

void DrawCollider2D::DrawCircle(float a_radius, Vec2 a_offset, int a_steps)
{
    line->points.clear();
    // At least one step, as the angle below is divided by the count.
    const int steps = std::max(a_steps, 1);
    for (int k = 0; k <= steps; ++k) {
        const float radians = glm::radians(static_cast<float>(k) * 360.0f / static_cast<float>(steps));
        line->points.push_back({a_offset.x + std::cos(radians) * a_radius, a_offset.y + std::sin(radians) * a_radius});
    }
}

void DrawCollider2D::DrawRectangle(float a_width, float a_height, Vec2 a_offset)
{
    const float halfWidth = a_width / 2;
    const float halfHeight = a_height / 2;
    // The first corner comes again at the end to close the outline: 2 by 1 around zero starts and
    // ends at (1, 0.5).
    line->points = {{a_offset.x + halfWidth, a_offset.y + halfHeight},
                    {a_offset.x + halfWidth, a_offset.y - halfHeight},
                    {a_offset.x - halfWidth, a_offset.y - halfHeight},
                    {a_offset.x - halfWidth, a_offset.y + halfHeight},
                    {a_offset.x + halfWidth, a_offset.y + halfHeight}};
}

} // namespace cb
