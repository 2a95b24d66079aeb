/*
 * Turns a path into a strip of triangles, rebuilt at each draw. The points are first placed in the
 * world, then each gets a row of four vertices across the line, and neighbouring rows are joined.
 * SidewaysAt reads the placed path, so the path has to be complete before the first row is made.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Type.h"

namespace cb {

namespace {

// Across the line at each point of the path: a clear edge, the two sides of the solid part, and the other clear edge.
constexpr uint32_t kPointsAcross = 4;

// How far, in half widths, the tip of a sharp corner may reach.
constexpr float kMiterLimit = 3;

} // namespace

void LineRenderer::Describe(Type<LineRenderer>& a_type)
{
    a_type.Base<Drawable>();
    a_type.Field("points", &LineRenderer::points);
    a_type.Field("isInWorldSpace", &LineRenderer::isInWorldSpace);
    a_type.Field("loops", &LineRenderer::loops);
    a_type.Field("startWidth", &LineRenderer::startWidth);
    a_type.Field("endWidth", &LineRenderer::endWidth);
    a_type.Field("startColor", &LineRenderer::startColor);
    a_type.Field("endColor", &LineRenderer::endColor);
    a_type.Shorthand("width", [](LineRenderer& a_self, const Value& a_source, ReadContext&) {
        a_self.startWidth = a_self.endWidth = a_source.AsFloat();
    });
    a_type.Shorthand("color", [](LineRenderer& a_self, const Value& a_source, ReadContext&) {
        a_self.SetColor(ReadColor(a_source));
    });
}

void LineRenderer::Draw(DrawList& a_list)
{
    m_path.clear();
    for (const Vec2 point : points) {
        const Vec2 placed = isInWorldSpace ? point : GetNode().World().Point(point);
        // Two equal neighbours would have no direction between them for SidewaysAt to use.
        if (m_path.empty() || placed != m_path.back())
            m_path.push_back(placed);
    }
    if (m_path.size() < 2)
        return;

    const float halfPixel = 0.5f / glm::length(a_list.View().x);
    const auto segments = static_cast<uint32_t>(m_path.size() - (loops ? 0 : 1));
    m_shape.clear();
    // A loop of 4 points has 4 segments and 5 rows: the last lies at point 0 again, but with the
    // end's width and colour.
    for (uint32_t step = 0; step <= segments; ++step) {
        const size_t index = step % m_path.size();
        const float progress = static_cast<float>(step) / static_cast<float>(segments);
        // The fade is a pixel wide and centred on the true edge. A line thinner than a pixel has
        // no solid part and fades from its middle.
        const float solid = std::max(0.0f, Lerp(startWidth, endWidth, progress) / 2 - halfPixel);
        const float outer = solid + 2 * halfPixel;
        const Color color = Lerp(startColor, endColor, progress);
        const Vec2 sideways = SidewaysAt(index);
        for (const float offset : {-outer, -solid, solid, outer})
            m_shape.push_back({m_path[index] + sideways * offset, {}, std::abs(offset) > solid ? kClear : color});
    }

    m_indices.clear();
    for (uint32_t first = 0; first < segments * kPointsAcross; ++first) {
        // The fourth point of a row has none beyond it; joining it would reach into the next row.
        if (first % kPointsAcross == kPointsAcross - 1)
            continue;
        const uint32_t next = first + kPointsAcross;
        m_indices.insert(m_indices.end(), {first, first + 1, next + 1, first, next + 1, next});
    }
    a_list.AddTriangles(nullptr, {}, m_shape, m_indices, {});
}

// The way from a point of the path to the edge of a line that is two units wide.
Vec2 LineRenderer::SidewaysAt(size_t a_index) const
{
    const size_t count = m_path.size();
    const Vec2 point = m_path[a_index];
    const Vec2 in = a_index > 0 || loops ? Normalized(point - m_path[(a_index + count - 1) % count]) : Vec2(0);
    const Vec2 out = a_index + 1 < count || loops ? Normalized(m_path[(a_index + 1) % count] - point) : Vec2(0);
    const Vec2 along = Normalized(in + out);
    // At a right angle the cosine is 0.71, so the corner reaches 1.41 half widths out and both
    // sides keep their width. At an open end one direction is zero and the other gives 1.
    const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kMiterLimit});
    return Vec2(-along.y, along.x) / cosine;
}

} // namespace cb
