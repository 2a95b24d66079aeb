/*
 * Sets the points, colours and widths of a line renderer that sits on the same node. The setters
 * reach it through Line(), which finds it on first use, so they also work before Init.
 */
#include "match/debug/DebugLine.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

namespace {

Color FromFullBytes(uint8_t a_r, uint8_t a_g, uint8_t a_b)
{
    // The bytes (255, 128, 0) give (1, 0, 0): there is no scaling in between.
    const auto channel = [](uint8_t a_byte) { return a_byte == 255 ? 1.0f : 0.0f; };
    return {channel(a_r), channel(a_g), channel(a_b), 1};
}

} // namespace

void DebugLine::Describe(Type<DebugLine>&) {}

LineRenderer& DebugLine::Line()
{
    if (!m_lineRenderer)
        m_lineRenderer = GetNode().Get<LineRenderer>();
    return Require(m_lineRenderer.Get());
}

void DebugLine::Init(Vec2 a_firstPoint)
{
    // Looks the renderer up afresh, even when Line() has already stored one.
    m_lineRenderer = GetNode().Get<LineRenderer>();
    LineRenderer& line = Line();
    // Indexing an empty list would be out of bounds. Points after the first are kept.
    if (line.points.empty())
        line.points.resize(1);
    line.points[0] = a_firstPoint;
}

void DebugLine::SetStartColor(uint8_t a_r, uint8_t a_g, uint8_t a_b)
{
    SetStartColor(FromFullBytes(a_r, a_g, a_b));
}

void DebugLine::SetStartColor(Color a_color)
{
    Line().startColor = a_color;
}

void DebugLine::SetEndColor(uint8_t a_r, uint8_t a_g, uint8_t a_b)
{
    SetEndColor(FromFullBytes(a_r, a_g, a_b));
}

void DebugLine::SetEndColor(Color a_color)
{
    Line().endColor = a_color;
}

void DebugLine::SetColors(Color a_startColor, Color a_endColor)
{
    SetStartColor(a_startColor);
    SetEndColor(a_endColor);
}

void DebugLine::SetStartWidth(float a_width)
{
    Line().startWidth = a_width;
}

void DebugLine::SetEndWidth(float a_width)
{
    Line().endWidth = a_width;
}

void DebugLine::UpdateLine(Vec2 a_firstPoint, Vec2 a_secondPoint)
{
    LineRenderer& line = Line();
    // Grows the list to two points but never shrinks it: a line of five keeps its last three.
    line.points.resize(std::max<size_t>(line.points.size(), 2));
    line.points[0] = a_firstPoint;
    line.points[1] = a_secondPoint;
}

void DebugLine::UpdateLine(const std::vector<Vec2>& a_points)
{
    // Replaces the whole list, so the line can also become shorter or empty.
    Line().points = a_points;
}

} // namespace cb
