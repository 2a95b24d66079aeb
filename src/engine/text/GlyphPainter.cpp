/*
 * Turns shaped glyphs into quads and rectangles on a draw list, one layer at a time, with a pen
 * that moves along the line. StartLine must come before the Draw calls of a line, since it places
 * the pen, and Draw then advances it glyph by glyph. Letters go through the atlas; Want builds the
 * same request as DrawLetter, so that glyphs prepared ahead are found again when drawn.
 */
#include "engine/text/GlyphPainter.h"

#include "engine/render/Sprite.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace cb {

namespace {

// In ems, below the baseline.
constexpr float kUnderlineTop = 0.11f;
constexpr float kUnderlineBottom = 0.18f;

} // namespace

// The list, the transforms, the paint and the atlas are kept by reference and must outlive the
// painter. Pixels per unit are measured along the y axis alone.
GlyphPainter::GlyphPainter(DrawList& a_list, const Affine& a_transform, const Affine& a_toScreen,
                           const TextPaint& a_paint, ETextLayer a_layer, float a_scale, GlyphAtlas& a_atlas)
    : m_list(a_list), m_atlas(a_atlas), m_transform(a_transform), m_toScreen(a_toScreen), m_paint(a_paint),
      m_layer(a_layer), m_scale(a_scale), m_pixelsPerUnit(glm::length(m_toScreen.y)),
      m_growth(a_layer == ETextLayer::Face ? 0 : a_paint.outlineWidth * a_scale)
{}

bool GlyphPainter::HasAnythingToShow() const
{
    if (m_layer == ETextLayer::Shadow)
        return m_paint.shadowColor.a > 0;
    return m_layer == ETextLayer::Face || (m_growth > 0 && m_paint.outlineColor.a > 0);
}

bool GlyphPainter::StartLine(Vec2 a_origin, const Rect& a_extent)
{
    m_pen = a_origin + (m_layer == ETextLayer::Shadow ? m_paint.shadowOffset : Vec2(0));

    // An upright line sits on a row of pixels, or it would be blurred across two.
    if (m_toScreen.x.y == 0 && m_toScreen.y.x == 0 && m_toScreen.y.y != 0) {
        // The distance to the nearest row is in pixels, and dividing by the y scale turns it into
        // text units with the right sign: at row 100.3 and a scale of -2, the pen moves by 0.15.
        const float row = m_toScreen.Point(m_pen).y;
        m_pen.y += (std::floor(row + 0.5f) - row) / m_toScreen.y.y;
    }
    return m_list.IsOnScreen(m_toScreen.Bounds({m_pen + a_extent.min - m_growth, m_pen + a_extent.max + m_growth}));
}

void GlyphPainter::Draw(const ShapedGlyph& a_glyph)
{
    const float size = a_glyph.size * m_scale;
    const float advance = a_glyph.advance * m_scale;
    if (a_glyph.kind == EGlyphKind::Letter) {
        DrawLetter(a_glyph, size);
    } else if (a_glyph.kind == EGlyphKind::Picture && a_glyph.picture && m_layer == ETextLayer::Face) {
        const Rect bounds = ShapedText::PictureBounds(a_glyph);
        a_glyph.picture->Draw(m_list, m_transform, {m_pen + bounds.min * m_scale, m_pen + bounds.max * m_scale},
                              PaintFor(a_glyph));
    }
    if (a_glyph.isUnderlined) {
        const Rect stroke{m_pen - Vec2(0, kUnderlineBottom * size), m_pen + Vec2(advance, -kUnderlineTop * size)};
        m_list.AddRect(m_transform, {stroke.min - m_growth, stroke.max + m_growth}, PaintFor(a_glyph));
    }
    // Advances even when this layer drew nothing, such as a picture in the outline layer, so that
    // the layers stay aligned.
    m_pen.x += advance;
}

void GlyphPainter::Want(const ShapedGlyph& a_glyph, std::vector<GlyphRequest>& a_wanted) const
{
    if (a_glyph.kind == EGlyphKind::Letter)
        a_wanted.push_back(RequestFor(a_glyph, a_glyph.size * m_scale));
}

GlyphRequest GlyphPainter::RequestFor(const ShapedGlyph& a_glyph, float a_size) const
{
    const int pixelSize = GlyphAtlas::PixelSizeFor(a_size * m_pixelsPerUnit);
    // The outline is scaled to the rounded pixel size: a growth of 2 on a size of 40, rasterised
    // at 60, gives 3 pixels.
    return {a_glyph.face, a_glyph.index, pixelSize, m_growth / a_size * static_cast<float>(pixelSize)};
}

void GlyphPainter::DrawLetter(const ShapedGlyph& a_glyph, float a_size)
{
    const GlyphRequest request = RequestFor(a_glyph, a_size);
    const AtlasGlyph found = m_atlas.Find(*a_glyph.face, a_glyph.index, request.pixelSize, request.outline);
    if (!found.page)
        return;
    const Vec2 pen = m_pen + a_glyph.offset * m_scale;
    // Bounds are in ems and are scaled by the true size, so rounding the pixel size changes
    // sharpness but not layout.
    m_list.AddQuad(found.page, m_transform, {pen + found.bounds.min * a_size, pen + found.bounds.max * a_size},
                   found.uv, PaintFor(a_glyph));
}

Paint GlyphPainter::PaintFor(const ShapedGlyph& a_glyph) const
{
    // The text's own alpha is set to 1 here because it is multiplied in at the end for every case;
    // otherwise it would count twice.
    Color color = a_glyph.color.value_or(m_paint.color.WithAlpha(1));
    if (m_layer != ETextLayer::Face)
        color = m_layer == ETextLayer::Shadow ? m_paint.shadowColor : m_paint.outlineColor;
    else if (a_glyph.picture || (a_glyph.face && a_glyph.face->IsColored()))
        color = kWhite;
    return {color.WithAlpha(color.a * m_paint.color.a), m_paint.saturation};
}

} // namespace cb
