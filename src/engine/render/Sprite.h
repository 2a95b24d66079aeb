// A picture on a texture page, and the ways of drawing it into a rectangle.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Asset.h"

#include <memory>

namespace cb {

enum class ESpriteMode : uint8_t { Simple, Sliced, Tiled };

// The margins of a picture that keep their thickness when it is stretched, in UI units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

struct SpriteShape {
    Vec2 size{0}; // UI units
    SpriteBorder border;
    Vec2 pivot{0.5f}; // from the bottom left corner, 0 to 1
    float unitsPerCell = 64;
};

class Sprite : public Asset {
public:
    // The picture covers a_pixelSize pixels of the page from a_pixelOrigin, counted from the page's top left corner.
    Sprite(std::shared_ptr<const Texture> a_texture, Vec2i a_pixelOrigin, Vec2i a_pixelSize,
           const SpriteShape& a_shape);

    const std::shared_ptr<const Texture>& Page() const { return m_texture; }
    const SpriteShape& Shape() const { return m_shape; }
    Vec2 Size() const { return m_shape.size; }
    bool HasBorder() const { return m_shape.border != SpriteBorder{}; }

    // Its size in cells, and the rectangle that a picture of some size covers around its pivot.
    Vec2 WorldSize() const { return m_shape.size / m_shape.unitsPerCell; }
    Rect AroundPivot(Vec2 a_size) const { return {-m_shape.pivot * a_size, (1.0f - m_shape.pivot) * a_size}; }

    // The texture coordinates of a point of the picture; (0, 0) is its bottom left corner and (1, 1) its top right.
    Vec2 UvAt(Vec2 a_fraction) const { return m_uv.min + m_uv.Size() * a_fraction; }
    const Rect& Uv() const { return m_uv; }

    void Draw(DrawList& a_list, const Affine& a_transform, const Rect& a_rect, const Paint& a_paint) const;

    // Borders shrink where they do not fit. a_scale is the length, in a_rect's space, of one of the picture's units.
    // Only a_shown, a part of a_rect given from 0 to 1, is drawn: this is how a gauge fills.
    void DrawSliced(DrawList& a_list, const Affine& a_transform, const Rect& a_rect, const Paint& a_paint,
                    float a_scale = 1, const Rect& a_shown = {Vec2(0), Vec2(1)}) const;

    // Repeats the picture from the bottom left corner.
    void DrawTiled(DrawList& a_list, const Affine& a_transform, const Rect& a_rect, const Paint& a_paint,
                   float a_scale = 1) const;

private:
    std::shared_ptr<const Texture> m_texture;
    Rect m_uv;
    SpriteShape m_shape;
};

} // namespace cb
