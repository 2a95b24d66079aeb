/*
 * Gathers a frame's geometry into shared vertex and index buffers, split into as few draw calls as
 * state changes allow. The Add methods transform points to screen pixels and ask Reserve for
 * space; Reserve starts a new call when the clip, the mask, the vertex window or the texture slots
 * require it. Calls stay in the order of drawing, so later pictures lie on top. Reset comes first
 * in a frame, since it supplies the bottom clip that the other methods rely on.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Mesh.h"

#include <utility>

namespace cb {

namespace {

uint8_t ToByte(float a_value)
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, where adding a half rounds right
    return static_cast<uint8_t>(Clamp01(a_value) * 255 + 0.5f);
}

Rgba ToVertexColor(const Color& a_color, EBlend a_blend)
{
    // Colours are premultiplied. An additive one carries zero alpha, so that premultiplied
    // blending adds its light without dimming what lies behind.
    const float alpha = Clamp01(a_color.a);
    return {ToByte(a_color.r * alpha), ToByte(a_color.g * alpha), ToByte(a_color.b * alpha),
            ToByte(a_blend == EBlend::Additive ? 0 : alpha)};
}

} // namespace

void DrawList::Reset(Vec2i a_screenSize)
{
    // Only the counts go back to zero; the buffers keep their size, so later frames seldom
    // allocate.
    m_vertexCount = 0;
    m_indexCount = 0;
    m_windowStart = 0;
    m_calls.clear();
    // The first clip is the whole screen. PopClip never removes it, so back() and front() are
    // valid after a Reset.
    m_clips.assign(1, Rect{Vec2(0), Vec2(a_screenSize)});
    m_view = {};
    m_screenSize = a_screenSize;
    m_background = kBlack;
    m_mask = EMask::None;
    m_mustClearMask = true;
}

void DrawList::SetTexturesPerCall(int a_count)
{
    m_texturesPerCall = std::clamp(a_count, 1, DrawCall::kMaxTextures);
}

void DrawList::PushClip(const Affine& a_transform, const Rect& a_rect)
{
    // A turned rectangle clips by its upright bounds. Intersecting with the clip below means that
    // a nested clip can only shrink.
    m_clips.push_back(m_clips.back().Intersection((m_view * a_transform).Bounds(a_rect)));
}

void DrawList::PopClip()
{
    if (m_clips.size() > 1)
        m_clips.pop_back();
}

bool DrawList::IsVisible(const Affine& a_transform, const Rect& a_rect) const
{
    return IsOnScreen((m_view * a_transform).Bounds(a_rect));
}

void DrawList::SetMask(EMask a_mask)
{
    m_mask = a_mask;
}

void DrawList::ClearMask()
{
    m_mustClearMask = true;
}

void DrawList::Cover(Color a_color)
{
    // An opaque cover before any drawing needs no geometry; it becomes the background colour.
    if (m_calls.empty() && a_color.a >= 1) {
        m_background = a_color;
        return;
    }
    // The rectangle is given in screen pixels, so the view must be the identity. View and mask
    // stay reset afterwards, while the current clip still applies.
    m_view = {};
    m_mask = EMask::None;
    AddRect({}, m_clips.front(), {a_color});
}

void DrawList::AddQuad(const Texture* a_texture, const Affine& a_transform, const Rect& a_rect, const Rect& a_uv,
                       const Paint& a_paint)
{
    if (a_paint.color.a <= 0)
        return;
    const Affine toScreen = m_view * a_transform;
    // The room's pointers hold only until the next Reserve, which may move the buffers.
    const Room room = Reserve(a_texture, a_paint, 4, 6);
    // Converted once per edge instead of once per corner; each corner then takes x from one and y
    // from the other.
    const PageUv uvMin(a_uv.min);
    const PageUv uvMax(a_uv.max);
    const auto setCorner = [&](int a_index, Vec2 a_position, PageUv a_uvX, PageUv a_uvY) {
        DrawVertex& vertex = room.vertices[a_index] = room.style;
        vertex.position = toScreen.Point(a_position);
        vertex.uv.value = {a_uvX.value.x, a_uvY.value.y};
    };
    setCorner(0, a_rect.min, uvMin, uvMin);
    setCorner(1, {a_rect.max.x, a_rect.min.y}, uvMax, uvMin);
    setCorner(2, a_rect.max, uvMax, uvMax);
    setCorner(3, {a_rect.min.x, a_rect.max.y}, uvMin, uvMax);
    DrawIndex* index = room.indices;
    const DrawIndex first = room.firstIndex;
    // Two triangles share the diagonal: corners 0, 1, 2 and 0, 2, 3.
    index[0] = first;
    index[1] = first + 1;
    index[2] = index[4] = first + 2;
    index[3] = first;
    index[5] = first + 3;
}

void DrawList::AddRect(const Affine& a_transform, const Rect& a_rect, const Paint& a_paint)
{
    AddQuad(nullptr, a_transform, a_rect, {}, a_paint);
}

void DrawList::AddFan(const Texture* a_texture, const Affine& a_transform, std::span<const ShapePoint> a_points,
                      const Paint& a_paint)
{
    // More points than one call can index are dropped whole, not split.
    if (a_points.size() < 3 || a_points.size() > DrawCall::kMaxVertices || a_paint.color.a <= 0)
        return;
    // Each point after the second adds a triangle from the first point, so the outline should be
    // convex. Five points give three triangles and nine indices: 0 1 2, 0 2 3, 0 3 4.
    const Room room = AddPoints(a_texture, a_transform, a_points, (a_points.size() - 2) * 3, a_paint);
    DrawIndex* index = room.indices;
    for (size_t last = 2; last < a_points.size(); ++last) {
        for (const size_t corner : {size_t{0}, last - 1, last})
            *index++ = static_cast<DrawIndex>(room.firstIndex + corner);
    }
}

void DrawList::AddTriangles(const Texture* a_texture, const Affine& a_transform, std::span<const ShapePoint> a_points,
                            std::span<const uint32_t> a_indices, const Paint& a_paint)
{
    if (a_indices.empty() || a_points.size() > DrawCall::kMaxVertices || a_paint.color.a <= 0)
        return;
    const Room room = AddPoints(a_texture, a_transform, a_points, a_indices.size(), a_paint);
    // The given indices count from the shape's own first point and are shifted to its place in the
    // window. Each must be below the number of points.
    std::ranges::transform(a_indices, room.indices,
                           [first = room.firstIndex](uint32_t a_i) { return static_cast<DrawIndex>(first + a_i); });
}

void DrawList::AddMesh(const Mesh& a_mesh, const Affine& a_transform, const Paint& a_paint, Color a_accent)
{
    Paint accented = a_paint;
    // Sections marked as accented get the paint times the accent; the others get the paint alone.
    accented.color = a_paint.color * a_accent;
    for (const MeshSection& section : a_mesh.Sections()) {
        AddTriangles(section.texture.get(), a_transform, section.points, section.indices,
                     section.isAccented ? accented : a_paint);
    }
}

DrawList::Room DrawList::AddPoints(const Texture* a_texture, const Affine& a_transform,
                                   std::span<const ShapePoint> a_points, size_t a_indexCount, const Paint& a_paint)
{
    const Affine toScreen = m_view * a_transform;
    const Room room = Reserve(a_texture, a_paint, a_points.size(), a_indexCount);

    // Neighbouring points mostly share their colour, which is then worked out once.
    DrawVertex style = room.style;
    // The style from Reserve already holds the colour for a white point, so white points need no
    // work.
    Color pointColor = kWhite;
    DrawVertex* vertex = room.vertices;
    for (const ShapePoint& point : a_points) {
        if (point.color != pointColor) [[unlikely]] {
            pointColor = point.color;
            style.color = ToVertexColor(pointColor * a_paint.color, a_paint.blend);
        }
        *vertex++ = {
            toScreen.Point(point.position), point.uv, style.color, style.slot, style.saturation, style.dissolve};
    }
    return room;
}

DrawList::Room DrawList::Reserve(const Texture* a_texture, const Paint& a_paint, size_t a_vertexCount,
                                 size_t a_indexCount)
{
    // A clear happens at the start of a call, so a pending one cannot join the call under way.
    // Without a mask it keeps waiting.
    const bool needsClear = m_mustClearMask && m_mask != EMask::None;
    // The calls of a window of vertices share the vertex that their indices count from.
    const bool isWindowFull = m_vertexCount + a_vertexCount - m_windowStart > DrawCall::kMaxVertices;
    // Indices count from the window's start to stay within their type. The new window begins at
    // the next free vertex, and a new call must record it.
    if (isWindowFull)
        m_windowStart = m_vertexCount;
    if (m_calls.empty() || needsClear || isWindowFull || m_calls.back().mask != m_mask ||
        m_calls.back().clip != m_clips.back())
        StartCall();
    // The style depends on the paint alone, so the cached one stays valid across calls and frames.
    if (a_paint != m_lastPaint) {
        m_lastPaint = a_paint;
        m_lastStyle = {.color = ToVertexColor(a_paint.color, a_paint.blend),
                       .saturation = ToByte(a_paint.saturation),
                       .dissolve = ToByte(a_paint.dissolve)};
    }
    DrawVertex style = m_lastStyle;
    // Must come before the call is referenced and the counts grow: it may start a new call, which
    // moves the list and records the current index count as its start.
    style.slot = SlotOf(a_texture);
    DrawCall& call = m_calls.back();
    call.indexCount += static_cast<uint32_t>(a_indexCount);
    // Full saturation and no dissolve need no effects; one differing shape switches them on for
    // the whole call.
    call.hasEffects |= style.saturation != 255 || style.dissolve != 0;

    const size_t firstVertex = std::exchange(m_vertexCount, m_vertexCount + a_vertexCount);
    const size_t firstIndex = std::exchange(m_indexCount, m_indexCount + a_indexCount);
    // Growing to twice the need keeps reallocations rare. The pointers are taken only after both
    // buffers have grown.
    if (m_vertexCount > m_vertices.size())
        m_vertices.resize(m_vertexCount * 2);
    if (m_indexCount > m_indices.size())
        m_indices.resize(m_indexCount * 2);
    // With a window starting at vertex 1000, a shape placed at 1200 counts its indices from 200.
    return {m_vertices.data() + firstVertex, m_indices.data() + firstIndex,
            static_cast<DrawIndex>(firstVertex - m_windowStart), style};
}

uint8_t DrawList::SlotOf(const Texture* a_texture)
{
    if (!a_texture)
        return DrawVertex::kNoTexture;
    for (int slot = 0; slot < m_calls.back().textureCount; ++slot) {
        if (m_calls.back().textures[slot] == a_texture)
            return static_cast<uint8_t>(slot);
    }
    // With every slot taken, a new call starts under the same clip and mask, and the texture gets
    // its slot 0.
    if (m_calls.back().textureCount >= m_texturesPerCall)
        StartCall();
    DrawCall& call = m_calls.back();
    call.textures[call.textureCount] = a_texture;
    return static_cast<uint8_t>(call.textureCount++);
}

void DrawList::StartCall()
{
    // The clear request is used up only by a call that has a mask, so the first masked call after
    // ClearMask carries it and later ones build on that mask.
    m_calls.push_back({.firstVertex = static_cast<uint32_t>(m_windowStart),
                       .firstIndex = static_cast<uint32_t>(m_indexCount),
                       .clip = m_clips.back(),
                       .mask = m_mask,
                       .clearsMask = m_mask != EMask::None && std::exchange(m_mustClearMask, false)});
}

} // namespace cb
