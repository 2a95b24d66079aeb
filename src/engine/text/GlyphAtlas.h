// The texture pages that hold every glyph drawn so far, at each pixel size it was drawn at.
#pragma once

#include "engine/base/Object.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

#include <array>
#include <span>
#include <unordered_map>

namespace cb {

// A glyph that a text will draw, with what Find takes.
struct GlyphRequest {
    FontFace* face = nullptr;
    uint32_t glyph = 0;
    int pixelSize = 0;
    float outline = 0;
};

struct AtlasGlyph {
    const Texture* page = nullptr; // none for a glyph with nothing to show
    Rect uv;
    Rect bounds; // around the pen, in ems
};

class GlyphAtlas : public Object {
public:
    // Fewer new glyphs than this are rasterised where they are drawn: waking the threads would cost more.
    static constexpr size_t kFewestShared = 3;

    // The present stage's: its pages go with it. Without a stage, one that lasts as long as the program.
    static GlyphAtlas& Shared();

    // The size to rasterise at for a size on screen. Large sizes go by steps, so that a growing text reuses glyphs.
    static int PixelSizeFor(float a_sizeOnScreen);

    size_t PageCount() const { return m_sheets[0].pages.size() + m_sheets[1].pages.size(); }
    size_t GlyphCount() const { return m_glyphs.size(); }

    // Rasterises the glyph if it is new. a_outline is in pixels.
    AtlasGlyph Find(FontFace& a_face, uint32_t a_glyph, int a_pixelSize, float a_outline);

    // Rasterises the new ones among the glyphs that are about to be drawn, several at once on threads of their own
    // when there are enough of them, and places them as Find would have in that order.
    void Prepare(std::span<const GlyphRequest> a_requests);

    // A glyph that Prepare has rasterised elsewhere.
    struct Job {
        FontFace* face;
        uint32_t glyph;
        int pixelSize;
        float outline;
        uint64_t key;
        GlyphPicture picture;
        bool isDone = false;
    };

private:
    // The outline is rounded to the steps that glyphs are kept at.
    static uint64_t KeyOf(const FontFace& a_face, uint32_t a_glyph, int a_pixelSize, float& a_outline);
    // A row of glyphs of about one height, filled from the left.
    struct Shelf {
        Vec2i next;
        int height;
    };

    // The pages of the glyphs in colour, or of those that are only white, which need a byte a pixel.
    struct Sheet {
        Texture::ETexels texels;
        std::vector<std::unique_ptr<Texture>> pages;
        std::vector<Shelf> shelves; // of the last page
    };

    AtlasGlyph Add(const GlyphPicture& a_picture);
    Vec2i Allocate(Sheet& a_sheet, Vec2i a_size);
    void AddPage(Sheet& a_sheet);

    std::unordered_map<uint64_t, AtlasGlyph> m_glyphs;
    std::array<Sheet, 2> m_sheets{Sheet{Texture::ETexels::Coverage, {}, {}}, Sheet{Texture::ETexels::Color, {}, {}}};
    std::vector<std::unique_ptr<Texture>> m_retiredPages; // the frame under way may still use them
    uint64_t m_retiredInFrame = 0;
    std::vector<Job> m_jobs; // of the last Prepare
};

} // namespace cb
