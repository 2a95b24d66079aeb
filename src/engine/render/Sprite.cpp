/*
 * Turns a picture on a texture page into quads of a draw list: one for a plain picture, up to nine
 * for a sliced one, a grid for a tiled one. The constructor works out once which part of the page
 * the picture covers. The sliced and tiled ways then cut the target rectangle into pieces and map
 * each through UvAt to its part of the page.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

#include <stdexcept>

namespace cb {

namespace {

// Keeps a picture tiled at a tiny scale from flooding the frame.
constexpr float kMaxTilesAlongSide = 256;

// The four lines that cut a sliced picture along one axis: where they lie, and where in the picture, from 0 to 1.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> fraction;

    Cuts(float a_from, float a_to, float a_size, float a_lowBorder, float a_highBorder, float a_scale)
    {
        const float borders = a_lowBorder + a_highBorder;
        // Borders of 20 and 20 at scale 1 on a side of 30 shrink by 30 / 40 to 15 each, and the
        // middle vanishes. Without borders the scale is 0, which avoids the division, and the
        // middle slice takes the whole side.
        const float scale = borders > 0 ? std::min(a_scale, (a_to - a_from) / borders) : 0;
        at = {a_from, a_from + a_lowBorder * scale, a_to - a_highBorder * scale, a_to};
        // These ignore the scale, so a shrunken border still shows all of its art, squeezed. A
        // size of 100 with borders of 20 gives 0, 0.2, 0.8 and 1.
        fraction = {0, a_lowBorder / a_size, 1 - a_highBorder / a_size, 1};
    }

    float FractionAt(int a_slice, float a_position) const
    {
        return Lerp(fraction[a_slice], fraction[a_slice + 1], InverseLerp(at[a_slice], at[a_slice + 1], a_position));
    }
};

} // namespace

Sprite::Sprite(std::shared_ptr<const Texture> a_texture, Vec2i a_pixelOrigin, Vec2i a_pixelSize,
               const SpriteShape& a_shape)
    : m_texture(std::move(a_texture)), m_shape(a_shape)
{
    // Written as a negation so that a size that is not a number is refused too.
    if (!m_texture || !(a_shape.size.x > 0 && a_shape.size.y > 0 && a_shape.unitsPerCell > 0))
        throw std::invalid_argument("A sprite needs a texture and a size");

    // Pages are stored top row first, so the bottom of a picture has the greater coordinate.
    const Vec2 page(m_texture->Size());
    const Vec2 topLeft(a_pixelOrigin);
    // The minimum is the bottom left corner, so its y is the greater one and the height is
    // negative; UvAt relies on this. Rows 10 to 60 of a page 100 high give 0.6 for the minimum and
    // 0.1 for the maximum.
    m_uv = {(topLeft + Vec2(0, a_pixelSize.y)) / page, (topLeft + Vec2(a_pixelSize.x, 0)) / page};
}

void Sprite::Draw(DrawList& a_list, const Affine& a_transform, const Rect& a_rect, const Paint& a_paint) const
{
    a_list.AddQuad(m_texture.get(), a_transform, a_rect, m_uv, a_paint);
}

void Sprite::DrawSliced(DrawList& a_list, const Affine& a_transform, const Rect& a_rect, const Paint& a_paint,
                        float a_scale, const Rect& a_shown) const
{
    if (a_rect.IsEmpty())
        return;
    const SpriteBorder& border = m_shape.border;
    const Cuts columns(a_rect.min.x, a_rect.max.x, m_shape.size.x, border.left, border.right, a_scale);
    const Cuts rows(a_rect.min.y, a_rect.max.y, m_shape.size.y, border.bottom, border.top, a_scale);
    // The cuts come from the whole rectangle and only then is the shown part taken, so a gauge
    // that fills uncovers its borders without moving or squeezing them.
    const Rect shown{a_rect.min + a_rect.Size() * a_shown.min, a_rect.min + a_rect.Size() * a_shown.max};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice =
                shown.Intersection({{columns.at[column], rows.at[row]}, {columns.at[column + 1], rows.at[row + 1]}});
            // Besides what is not shown, this drops slices of no thickness, in which FractionAt
            // would have no length to measure against.
            if (slice.IsEmpty())
                continue;
            const auto uvAt = [&](Vec2 a_point) {
                return UvAt({columns.FractionAt(column, a_point.x), rows.FractionAt(row, a_point.y)});
            };
            a_list.AddQuad(m_texture.get(), a_transform, slice, {uvAt(slice.min), uvAt(slice.max)}, a_paint);
        }
    }
}

void Sprite::DrawTiled(DrawList& a_list, const Affine& a_transform, const Rect& a_rect, const Paint& a_paint,
                       float a_scale) const
{
    if (a_rect.IsEmpty() || !IsFinite(a_rect.Size()))
        return;
    // A step is never shorter than 1/256 of the side: tiles of 1 along 1024 are drawn 4 long
    // instead.
    const Vec2 step = glm::max(m_shape.size * a_scale, a_rect.Size() / kMaxTilesAlongSide);
    const Vec2i count(glm::ceil(a_rect.Size() / step));
    for (Vec2i cell(0); cell.y < count.y; ++cell.y) {
        for (cell.x = 0; cell.x < count.x; ++cell.x) {
            // The last tile is cut at the edge, and its texture with it: 10 at a step of 4 makes
            // three tiles, the last 2 long and showing half the picture.
            const Rect tile = a_rect.Intersection({a_rect.min + step * Vec2(cell), a_rect.min + step * Vec2(cell + 1)});
            if (a_list.IsVisible(a_transform, tile))
                a_list.AddQuad(m_texture.get(), a_transform, tile, {m_uv.min, UvAt(tile.Size() / step)}, a_paint);
        }
    }
}

} // namespace cb
