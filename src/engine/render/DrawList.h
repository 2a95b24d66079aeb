// The triangles of one frame, gathered into as few draw calls as their state allows. It makes no graphics call, and
// allocates nothing once it has grown to the size of a frame.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <glm/ext/vector_uint2_sized.hpp>

#include <array>
#include <span>
#include <vector>

namespace cb {

class Mesh;
class Texture;

enum class EBlend : uint8_t { Normal, Additive };

// Write draws nothing visible: it adds the solid parts of what is drawn to the mask that the other two test.
enum class EMask : uint8_t { None, Inside, Outside, Write };

// How a shape is coloured. All of it travels in the vertices, so changing it never costs a draw call.
struct Paint {
    Color color = kWhite;
    float saturation = 1; // 0 is grey
    float dissolve = 0;   // 1 is wholly eaten away
    EBlend blend = EBlend::Normal;

    bool operator==(const Paint&) const = default;
};

// A place on a texture page, in 16-bit fractions of its size. One outside the page stands at its edge, where the
// page's clamping would show it anyway.
struct PageUv {
    static constexpr float kOne = 65535;

    PageUv() = default;
    PageUv(Vec2 a_uv) : value(ToFraction(a_uv.x), ToFraction(a_uv.y)) {} // NOLINT(google-explicit-constructor)
    bool operator==(const PageUv&) const = default;

    glm::u16vec2 value{0};

private:
    static uint16_t ToFraction(float a_value)
    {
        // Written so that a value that is not a number becomes 0.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): where adding a half rounds wrong, the value becomes 0
        return static_cast<uint16_t>(std::min(std::max(0.0f, a_value * kOne + 0.5f), kOne));
    }
};

struct ShapePoint {
    Vec2 position{0};
    PageUv uv; // worked out once, where the point is made
    Color color = kWhite;
};

// Twenty bytes: a frame of a crowded match writes several megabytes of them, and that traffic is most of its cost.
struct DrawVertex {
    static constexpr uint8_t kNoTexture = 255;

    Vec2 position; // screen pixels
    PageUv uv;
    Rgba color; // premultiplied; an alpha of 0 adds light
    uint8_t slot;
    uint8_t saturation;
    uint8_t dissolve;
};
static_assert(sizeof(DrawVertex) == 20);

// An index counts from its call's firstVertex, so that it fits in 16 bits.
using DrawIndex = uint16_t;

struct DrawCall {
    static constexpr int kMaxTextures = 8;
    static constexpr size_t kMaxVertices = size_t{1} << 16; // that its indices can reach

    uint32_t firstVertex = 0; // which its indices count from
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::array<const Texture*, kMaxTextures> textures{};
    int textureCount = 0;
    Rect clip; // screen pixels
    EMask mask = EMask::None;
    bool clearsMask = false;
    bool hasEffects = false; // some vertex is desaturated or dissolving
};

// Shapes are given in a space of their own, with the transform from it to the world. A null texture is plain white.
// Textures must outlive the frame.
class DrawList {
public:
    // Starts a frame, with the world measured in screen pixels.
    void Reset(Vec2i a_screenSize);
    void SetTexturesPerCall(int a_count);

    // From the world to screen pixels, whose origin is the bottom left corner.
    void SetView(const Affine& a_view) { m_view = a_view; }
    const Affine& View() const { return m_view; }

    // Narrows drawing to the upright screen rectangle around a_rect, until the matching PopClip.
    void PushClip(const Affine& a_transform, const Rect& a_rect);
    void PopClip();
    void PopAllClips() { m_clips.resize(1); }
    bool IsVisible(const Affine& a_transform, const Rect& a_rect) const;
    // The same for a rectangle already in screen pixels.
    bool IsOnScreen(const Rect& a_bounds) const { return m_clips.back().Overlaps(a_bounds); }

    void SetMask(EMask a_mask);
    void ClearMask();

    // Lays a colour over the whole screen, and resets the view and the mask mode. An opaque one that comes first costs
    // nothing: it is the background.
    void Cover(Color a_color);

    // a_uv.min is shown at a_rect.min.
    void AddQuad(const Texture* a_texture, const Affine& a_transform, const Rect& a_rect, const Rect& a_uv,
                 const Paint& a_paint);
    void AddRect(const Affine& a_transform, const Rect& a_rect, const Paint& a_paint);
    // Triangles that all share the first point. Neither this nor AddTriangles draws a shape of more points than
    // DrawCall::kMaxVertices.
    void AddFan(const Texture* a_texture, const Affine& a_transform, std::span<const ShapePoint> a_points,
                const Paint& a_paint);
    void AddTriangles(const Texture* a_texture, const Affine& a_transform, std::span<const ShapePoint> a_points,
                      std::span<const uint32_t> a_indices, const Paint& a_paint);
    // a_accent further tints the mesh's accented sections.
    void AddMesh(const Mesh& a_mesh, const Affine& a_transform, const Paint& a_paint, Color a_accent = kWhite);

    // Lets the calls from a_firstCall on be drawn in fewer calls, in another order that shows the same pixels: a call
    // joins an earlier one of the same state when nothing drawn between them overlaps it on screen. Calls that write
    // or test the mask stay where they are.
    void Regroup(size_t a_firstCall);

    Vec2i ScreenSize() const { return m_screenSize; }
    Color Background() const { return m_background; }
    std::span<const DrawVertex> Vertices() const { return {m_vertices.data(), m_vertexCount}; }
    std::span<const DrawIndex> Indices() const { return {m_indices.data(), m_indexCount}; }
    std::span<const DrawCall> Calls() const { return m_calls; }

private:
    // Where a shape writes itself. Its indices count from firstIndex, its first vertex's index in the call.
    struct Room {
        DrawVertex* vertices;
        DrawIndex* indices;
        DrawIndex firstIndex;
        DrawVertex style; // holds the paint and the texture's slot
    };

    Room Reserve(const Texture* a_texture, const Paint& a_paint, size_t a_vertexCount, size_t a_indexCount);
    Room AddPoints(const Texture* a_texture, const Affine& a_transform, std::span<const ShapePoint> a_points,
                   size_t a_indexCount, const Paint& a_paint);
    uint8_t SlotOf(const Texture* a_texture);
    void StartCall();

    // The two buffers only grow, and the counts say how much of them is in use: nothing is zeroed each frame.
    std::vector<DrawVertex> m_vertices;
    std::vector<DrawIndex> m_indices;
    size_t m_vertexCount = 0;
    size_t m_indexCount = 0;
    size_t m_windowStart = 0; // the first vertex that the current call's indices can reach
    std::vector<DrawCall> m_calls;
    std::vector<Rect> m_clips{Rect{}};
    Affine m_view;
    Vec2i m_screenSize{0};
    Color m_background = kBlack;
    EMask m_mask = EMask::None;
    bool m_mustClearMask = false;
    int m_texturesPerCall = DrawCall::kMaxTextures;
    // The last paint and its bytes: the parts of one figure, or the letters of one text, mostly share a paint.
    Paint m_lastPaint{.color = kClear};
    DrawVertex m_lastStyle{};
};

} // namespace cb
