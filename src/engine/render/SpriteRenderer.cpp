/*
 * Describes the fields that content can set, and draws the picture at its node. Draw flips the
 * node's transform, skips what is out of sight, builds the paint, and then picks the way of
 * drawing by the sprite and the mode.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Type.h"

namespace cb {

static_assert(sizeof(SpriteRenderer) <= 128, "Drawing a sprite reads two cache lines");

void SpriteRenderer::Describe(Type<SpriteRenderer>& a_type)
{
    a_type.Base<Drawable>();
    a_type.Field("sprite", &SpriteRenderer::sprite);
    a_type.Field("color", &SpriteRenderer::color);
    a_type.Property(
        "alpha", [](const SpriteRenderer& a_self) { return a_self.color.a; },
        [](SpriteRenderer& a_self, float a_alpha) { a_self.color.a = a_alpha; });
    a_type.Field("mode", &SpriteRenderer::mode);
    a_type.Field("size", &SpriteRenderer::size);
    a_type.Field("flipsX", &SpriteRenderer::flipsX);
    a_type.Field("flipsY", &SpriteRenderer::flipsY);
    a_type.Field("saturation", &SpriteRenderer::saturation);
    a_type.Field("dissolve", &SpriteRenderer::dissolve);
    a_type.Field("dissolvesByRed", &SpriteRenderer::dissolvesByRed);
    a_type.Field("blend", &SpriteRenderer::blend);
}

Rect SpriteRenderer::LocalBounds() const
{
    // With neither a sprite nor a size this covers nothing.
    if (!sprite)
        return Rect::FromCenter(Vec2(0), size);
    return sprite->AroundPivot(size == Vec2(0) ? sprite->WorldSize() : size);
}

void SpriteRenderer::Draw(DrawList& a_list)
{
    Affine transform = GetNode().World();
    // Turning an axis round mirrors the picture about the node, where its pivot lies. It comes
    // before the visibility test, as with a pivot off centre the picture then covers another
    // place.
    if (flipsX)
        transform.x = -transform.x;
    if (flipsY)
        transform.y = -transform.y;
    const Rect bounds = LocalBounds();
    if (!a_list.IsVisible(transform, bounds))
        return;

    Paint paint{color, saturation, dissolve, blend};
    // Red is read and set to 1 in one step, so that it no longer tints. A red of 0.25 dissolves
    // 0.75 of the picture, and the dissolve field is ignored.
    if (dissolvesByRed)
        paint.dissolve = 1 - std::exchange(paint.color.r, 1.0f);

    // The bounds are in cells but borders and tiles in UI units, hence the scale: at 64 units per
    // cell, a border of 16 is 0.25 cells thick.
    if (!sprite)
        a_list.AddRect(transform, bounds, paint);
    else if (mode == ESpriteMode::Sliced)
        sprite->DrawSliced(a_list, transform, bounds, paint, 1 / sprite->Shape().unitsPerCell);
    else if (mode == ESpriteMode::Tiled)
        sprite->DrawTiled(a_list, transform, bounds, paint, 1 / sprite->Shape().unitsPerCell);
    else
        sprite->Draw(a_list, transform, bounds, paint);
}

} // namespace cb
