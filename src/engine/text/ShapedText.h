// A text turned into glyphs on one endless line, at its full size.
#pragma once

#include "engine/text/TextLayout.h"

namespace cb {

enum class EGlyphKind : uint8_t { Letter, Space, Newline, Picture };

struct ShapedGlyph {
    EGlyphKind kind = EGlyphKind::Letter;
    bool allowsBreakBefore = false;
    bool isUnderlined = false;
    FontFace* face = nullptr;
    uint32_t index = 0;
    uint32_t sourceOffset = 0;
    float size = 0;
    float advance = 0;
    Vec2 offset{0};
    std::optional<Color> color;
    std::shared_ptr<const Sprite> picture;
};

struct ShapedText {
    static inline TextLayout::SpriteSource spriteSource;

    // Reuses the room of the text before.
    void Shape(std::string_view a_text, const TextStyle& a_style);

    // Where a picture is drawn, from the pen.
    static Rect PictureBounds(const ShapedGlyph& a_glyph);

    std::vector<ShapedGlyph> glyphs;
    ShapedGlyph ellipsis;

    // In ems. They are the main font's for every line, so that a borrowed character does not push its line about.
    float ascent = 0;
    float descent = 0;
};

} // namespace cb
