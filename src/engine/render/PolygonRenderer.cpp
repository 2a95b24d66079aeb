/*
 * Measures the outline, skips it when it is out of view, and hands it to the draw list as a fan.
 */
#include "engine/render/PolygonRenderer.h"

#include "engine/scene/Type.h"

namespace cb {

void PolygonRenderer::Describe(Type<PolygonRenderer>& a_type)
{
    a_type.Base<Drawable>();
    a_type.Field("points", &PolygonRenderer::points);
    a_type.Field("sprite", &PolygonRenderer::sprite);
    a_type.Field("color", &PolygonRenderer::color);
}

void PolygonRenderer::Draw(DrawList& a_list)
{
    if (points.empty())
        return;
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points)
        bounds = bounds.Union({point, point});
    if (bounds.IsEmpty() || !a_list.IsVisible(GetNode().World(), bounds))
        return;

    m_shape.clear();
    // The place in the picture follows from the bounds: if they run from (0, 0) to (4, 2), the
    // point (1, 1) takes (0.25, 0.5).
    for (const Vec2 point : points)
        m_shape.push_back({point, sprite ? sprite->UvAt((point - bounds.min) / bounds.Size()) : Vec2(0)});
    a_list.AddFan(sprite ? sprite->Page().get() : nullptr, GetNode().World(), m_shape, {color});
}

} // namespace cb
