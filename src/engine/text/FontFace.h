// One font file, opened for shaping and rasterising. Lengths are in ems unless they are said to be pixels.
#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <span>

namespace cb {

struct FaceGlyph {
    uint32_t index = 0;
    uint32_t character = 0; // the first of the characters that it stands for
    float advance = 0;
    Vec2 offset{0};
};

struct GlyphPicture {
    Bitmap bitmap; // premultiplied; white unless the font is in colour
    Rect bounds;   // around the pen, in ems
    bool isColored = false;
};

class FontFace {
public:
    // Both throw on what is not a font.
    static std::shared_ptr<FontFace> FromBytes(std::string a_bytes);
    static std::shared_ptr<FontFace> FromFile(const std::string& a_path, int a_index);

    struct Handles;
    explicit FontFace(std::unique_ptr<Handles> a_handles);
    ~FontFace();

    // The same font with a FreeType of its own, for another thread to rasterise with: a face is used by one thread
    // at a time. It has an id of its own.
    std::unique_ptr<FontFace> Copy() const;

    // Never given to a second face.
    uint32_t Id() const { return m_id; }
    float Ascent() const { return m_ascent; }
    float Descent() const { return m_descent; }
    bool IsColored() const { return m_isColored; }
    bool Has(char32_t a_code) const;

    // The glyphs from left to right. They stay valid until the next call.
    std::span<const FaceGlyph> Shape(std::span<const uint32_t> a_codes);

    // A positive a_outline, in pixels, gives the glyph grown by that much on every side.
    GlyphPicture Rasterize(uint32_t a_glyph, int a_pixelSize, float a_outline);

private:
    GlyphPicture RasterizeColored(uint32_t a_glyph, int a_pixelSize);

    std::unique_ptr<Handles> m_handles;
    std::vector<FaceGlyph> m_shaped;
    uint32_t m_id;
    float m_ascent;
    float m_descent;
    bool m_isColored;
};

} // namespace cb
