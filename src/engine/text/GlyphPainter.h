// Draws the glyphs of one layer of a text: its shadow, its outline or its face.
#pragma once

#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"

namespace cb {

enum class ETextLayer : uint8_t { Shadow, Outline, Face };

class GlyphPainter {
public:
    // a_scale is how much the text has shrunk. a_toScreen is the list's view times a_transform.
    GlyphPainter(DrawList& a_list, const Affine& a_transform, const Affine& a_toScreen, const TextPaint& a_paint,
                 ETextLayer a_layer, float a_scale, GlyphAtlas& a_atlas);

    bool HasAnythingToShow() const;

    // Puts the pen at the left end of a baseline. False when nothing of the line, a_extent from there, can be seen.
    bool StartLine(Vec2 a_origin, const Rect& a_extent);
    void Draw(const ShapedGlyph& a_glyph);
    // What Draw would take from the atlas.
    void Want(const ShapedGlyph& a_glyph, std::vector<GlyphRequest>& a_wanted) const;

private:
    GlyphRequest RequestFor(const ShapedGlyph& a_glyph, float a_size) const;
    Paint PaintFor(const ShapedGlyph& a_glyph) const;
    void DrawLetter(const ShapedGlyph& a_glyph, float a_size);

    DrawList& m_list;
    GlyphAtlas& m_atlas;
    const Affine& m_transform;
    const Affine& m_toScreen;
    const TextPaint& m_paint;
    ETextLayer m_layer;
    float m_scale;
    float m_pixelsPerUnit;
    float m_growth; // how far the layer reaches beyond the letters
    Vec2 m_pen{0};
};

} // namespace cb
