/*
 * Opens one font in two libraries: HarfBuzz turns codes into placed glyphs, and FreeType turns a
 * glyph into pixels. Both read the same block of bytes, which Handles keeps alive. Measures are
 * given in ems, so shaping does not depend on the pixel size, which matters only to Rasterize.
 * Shape and Rasterize change the state of the handles, so one face cannot serve two threads at
 * once; Copy makes a separate one.
 */
#include "engine/text/FontFace.h"

#include "engine/base/ScopeExit.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>
#include <stb_image_resize.h>

#include <atomic>
#include <stdexcept>

namespace cb {

namespace {

// Small glyphs are rasterised twice as wide as they are shown, so that they stay crisp between pixel columns.
constexpr int kLargestOversampledSize = 48;

// The shaper's units in one em.
constexpr int kShapingScale = 4096;

// Shared by the faces, so that it outlives the last of them.
std::shared_ptr<FT_LibraryRec_> SharedLibrary()
{
    // Made at the first call, which the language keeps to one thread; if it throws, the next call
    // tries again.
    static const std::shared_ptr<FT_LibraryRec_> shared = [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw std::runtime_error("FreeType could not be started");
        return std::shared_ptr<FT_LibraryRec_>(library, FT_Done_FreeType);
    }();
    return shared;
}

// Gives the bitmap's lower left and upper right corners in ems from the glyph's origin, with y
// upwards. Left 2, top 30, width 20 and 40 rows at (80, 40) pixels an em give (0.025, -0.25) and
// (0.275, 0.75).
Rect BoundsOf(const FT_Bitmap& a_bitmap, int a_left, int a_top, Vec2 a_pixelsPerEm)
{
    const Vec2 topLeft(a_left, a_top);
    return {(topLeft - Vec2(0, a_bitmap.rows)) / a_pixelsPerEm, (topLeft + Vec2(a_bitmap.width, 0)) / a_pixelsPerEm};
}

} // namespace

// Members are destroyed from last to first, and the order here relies on it: FreeType does not
// copy the font's bytes, so the face must close before the blob and the library go.
struct FontFace::Handles {
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    std::shared_ptr<FT_LibraryRec_> library;
    Owned<hb_blob_t> file{nullptr, hb_blob_destroy};
    int index = 0;
    Owned<FT_FaceRec_> face{nullptr, [](FT_Face a_face) { FT_Done_Face(a_face); }};
    Owned<hb_font_t> font{nullptr, hb_font_destroy};
    Owned<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};

    Handles(hb_blob_t* a_file, int a_index, std::shared_ptr<FT_LibraryRec_> a_library = SharedLibrary())
        : library(std::move(a_library)), index(a_index)
    {
        // Owned from the start, so a throw further down still releases the blob.
        file.reset(a_file);
        unsigned length = 0;
        const void* bytes = hb_blob_get_data(a_file, &length);
        FT_Face opened = nullptr;
        // A file that cannot be read arrives as an empty blob without data, and throws here.
        if (!bytes || FT_New_Memory_Face(library.get(), static_cast<const FT_Byte*>(bytes), length, a_index, &opened))
            throw std::runtime_error("A font could not be read");
        face.reset(opened);

        // The HarfBuzz font takes its own reference to this face, so the local one may go at the
        // end of the constructor.
        const Owned<hb_face_t> shapingFace(hb_face_create(a_file, a_index), hb_face_destroy);
        font.reset(hb_font_create(shapingFace.get()));
        hb_font_set_scale(font.get(), kShapingScale, kShapingScale);
    }
};

std::shared_ptr<FontFace> FontFace::FromBytes(std::string a_bytes)
{
    // Duplicated, as a_bytes is gone once this function returns.
    hb_blob_t* file = hb_blob_create(a_bytes.data(), static_cast<unsigned>(a_bytes.size()), HB_MEMORY_MODE_DUPLICATE,
                                     nullptr, nullptr);
    return std::make_shared<FontFace>(std::make_unique<Handles>(file, 0));
}

std::shared_ptr<FontFace> FontFace::FromFile(const std::string& a_path, int a_index)
{
    return std::make_shared<FontFace>(std::make_unique<Handles>(hb_blob_create_from_file(a_path.c_str()), a_index));
}

// Shares the font's bytes by reference count but opens a FreeType library and face of its own, so
// the two faces have no FreeType state in common. The copy also gets a new id.
std::unique_ptr<FontFace> FontFace::Copy() const
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType could not be started");
    std::shared_ptr<FT_LibraryRec_> own(library, FT_Done_FreeType);
    return std::make_unique<FontFace>(
        std::make_unique<Handles>(hb_blob_reference(m_handles->file.get()), m_handles->index, std::move(own)));
}

FontFace::FontFace(std::unique_ptr<Handles> a_handles) : m_handles(std::move(a_handles))
{
    static std::atomic<uint32_t> lastId = 0;
    // Atomic, so faces made on different threads get different ids; the first is 1.
    m_id = ++lastId;

    hb_font_extents_t extents{};
    hb_font_get_extents_for_direction(m_handles->font.get(), HB_DIRECTION_LTR, &extents);
    m_ascent = static_cast<float>(extents.ascender) / kShapingScale;
    // HarfBuzz gives a descender below the baseline as negative: -1024 becomes a descent of 0.25
    // em.
    m_descent = static_cast<float>(-extents.descender) / kShapingScale;
    // Both are required: a colour font without fixed sizes has no stored pictures to select, and
    // is drawn from its outlines.
    m_isColored = FT_HAS_COLOR(m_handles->face) && FT_HAS_FIXED_SIZES(m_handles->face);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t a_code) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_handles->font.get(), a_code, &glyph);
}

std::span<const FaceGlyph> FontFace::Shape(std::span<const uint32_t> a_codes)
{
    // Optional ligatures are off: the caret must be able to stand between any two letters.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = m_handles->buffer.get();
    // Also resets the direction and script, which are then guessed afresh from the new text.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, a_codes.data(), static_cast<int>(a_codes.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_handles->font.get(), buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    m_shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index and no longer a character; cluster is the
        // position in a_codes that the glyph came from. An advance of 2048 units is 0.5 em.
        m_shaped.push_back({infos[i].codepoint, infos[i].cluster,
                            static_cast<float>(positions[i].x_advance) / kShapingScale,
                            Vec2(positions[i].x_offset, positions[i].y_offset) / float{kShapingScale}});
    }
    // The span points into m_shaped and is valid only until the next Shape.
    return m_shaped;
}

// Loads the outline, thickens it if asked, widens it and renders it. A failed step gives an empty
// picture, except that a missing stroker leaves the glyph plain. Colour fonts have no outline to
// thicken, so their outline picture is empty.
GlyphPicture FontFace::Rasterize(uint32_t a_glyph, int a_pixelSize, float a_outline)
{
    if (m_isColored)
        return a_outline > 0 ? GlyphPicture{} : RasterizeColored(a_glyph, a_pixelSize);

    FT_Face face = m_handles->face.get();
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, a_pixelSize) ||
        FT_Load_Glyph(face, a_glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph))
        return {};
    // Captured by reference because the calls below replace the glyph, and the last one is the one
    // to free.
    const ScopeExit release([&glyph] { FT_Done_Glyph(glyph); });

    if (FT_Stroker stroker = nullptr; a_outline > 0 && !FT_Stroker_New(m_handles->library.get(), &stroker)) {
        // FreeType counts in 1/64 pixel, so an outline of 1.5 pixels is a radius of 96.
        FT_Stroker_Set(stroker, std::lround(a_outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    const int oversampling = a_pixelSize <= kLargestOversampledSize ? 2 : 1;
    // A 16.16 fixed-point matrix that stretches x alone. It is applied after the stroke, so that
    // the outline widens along with the letter; the bounds divide by the same factor, which
    // restores the shown width.
    FT_Matrix widen{oversampling << 16, 0, 0, 1 << 16};
    if (FT_Glyph_Transform(glyph, &widen, nullptr) || FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
        return {};

    const auto& rendered = *static_cast<FT_BitmapGlyph>(static_cast<void*>(glyph));
    GlyphPicture picture{
        Bitmap(Vec2i(rendered.bitmap.width, rendered.bitmap.rows)),
        BoundsOf(rendered.bitmap, rendered.left, rendered.top, Vec2(a_pixelSize * oversampling, a_pixelSize))};
    for (int y = 0; y < picture.bitmap.size.y; ++y) {
        for (int x = 0; x < picture.bitmap.size.x; ++x) {
            // pitch is the byte length of a row and may exceed the width.
            const uint8_t coverage = rendered.bitmap.buffer[y * rendered.bitmap.pitch + x];
            // White multiplied by its coverage, so colour and alpha are equal.
            picture.bitmap.At(x, y) = {coverage, coverage, coverage, coverage};
        }
    }
    return picture;
}

// Colour fonts hold pictures of one size, which are scaled down here.
GlyphPicture FontFace::RasterizeColored(uint32_t a_glyph, int a_pixelSize)
{
    FT_Face face = m_handles->face.get();
    if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, a_glyph, FT_LOAD_COLOR))
        return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0)
        return {};

    // The bounds are measured at the stored picture's own size, so they stay the same whatever
    // size is asked for.
    const float sourceSize = face->size->metrics.y_ppem;
    const Vec2i from(source.width, source.rows);
    // Never enlarged. A 136 by 128 picture stored for 109 pixels an em and asked for at 32 is
    // scaled by 0.294 and rounded up to 40 by 38.
    const Vec2i to(glm::ceil(Vec2(from) * std::min(1.0f, static_cast<float>(a_pixelSize) / sourceSize)));
    GlyphPicture picture{Bitmap(to),
                         BoundsOf(source, face->glyph->bitmap_left, face->glyph->bitmap_top, Vec2(sourceSize)), true};
    stbir_resize_uint8(source.buffer, from.x, from.y, source.pitch,
                       static_cast<unsigned char*>(static_cast<void*>(picture.bitmap.pixels.data())), to.x, to.y, 0,
                       sizeof(Rgba));
    // FreeType stores blue first, whereas Rgba starts with red.
    for (Rgba& pixel : picture.bitmap.pixels)
        std::swap(pixel.r, pixel.b);
    return picture;
}

} // namespace cb
