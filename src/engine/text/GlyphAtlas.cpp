#include "engine/text/GlyphAtlas.h"

#include "engine/base/Time.h"
#include "engine/scene/Stage.h"
#include "engine/text/FontFace.h"

#include <utility>

namespace cb {

namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMaxPages = 4;
constexpr float kMaxPixelSize = 240;
constexpr float kOutlineStepsPerPixel = 4;
constexpr int kShelfStep = 4;

} // namespace

GlyphAtlas& GlyphAtlas::Shared()
{
    if (!Stage::Exists()) {
        static GlyphAtlas outsideAnyStage; // for a text laid out and drawn by a tool
        return outsideAnyStage;
    }
    return Stage::Current().Service<GlyphAtlas>();
}

int GlyphAtlas::PixelSizeFor(float a_sizeOnScreen)
{
    const float size = a_sizeOnScreen > 6 ? std::min(a_sizeOnScreen, kMaxPixelSize) : 6;
    const float step = size <= 40 ? 1 : size <= 80 ? 2 : 16;
    return static_cast<int>(std::round(size / step) * step);
}

AtlasGlyph GlyphAtlas::Find(FontFace& a_face, uint32_t a_glyph, int a_pixelSize, float a_outline)
{
    const float steps = std::round(Clamp01(a_outline * kOutlineStepsPerPixel / 255) * 255);
    const uint64_t key = uint64_t{a_face.Id()} << 32 | static_cast<uint64_t>(a_pixelSize) << 24 |
                         static_cast<uint64_t>(steps) << 16 | (a_glyph & 0xffff);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end())
        return found->second;
    const AtlasGlyph added = Add(a_face, a_glyph, a_pixelSize, steps / kOutlineStepsPerPixel);
    return m_glyphs[key] = added;
}

AtlasGlyph GlyphAtlas::Add(FontFace& a_face, uint32_t a_glyph, int a_pixelSize, float a_outline)
{
    const GlyphPicture picture = a_face.Rasterize(a_glyph, a_pixelSize, a_outline);

    // The quad takes in a clear pixel all round, so that the glyph's edge fades out instead of being cut.
    const Vec2i padded = picture.bitmap.size + 2;
    if (picture.bitmap.pixels.empty() || padded.x > kPageSide || padded.y > kPageSide)
        return {};
    const Vec2i corner = Allocate(padded);
    m_pages.back()->Write(corner + 1, picture.bitmap);

    const Vec2 pixel = picture.bounds.Size() / Vec2(picture.bitmap.size);
    const Vec2 page(kPageSide);
    return {m_pages.back().get(),
            {Vec2(corner.x, corner.y + padded.y) / page, Vec2(corner.x + padded.x, corner.y) / page},
            {picture.bounds.min - pixel, picture.bounds.max + pixel}};
}

Vec2i GlyphAtlas::Allocate(Vec2i a_size)
{
    const int height = (a_size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& a_shelf) {
        return a_shelf.height == height && a_shelf.next.x + a_size.x <= kPageSide;
    });
    if (shelf == m_shelves.end()) {
        int top = m_shelves.empty() ? kPageSide : m_shelves.back().next.y + m_shelves.back().height;
        if (top + height > kPageSide) {
            AddPage();
            top = 0;
        }
        shelf = m_shelves.insert(m_shelves.end(), Shelf{{0, top}, height});
    }
    const Vec2i corner = shelf->next;
    shelf->next.x += a_size.x;
    return corner;
}

// Once full, the atlas starts over: what is still on screen comes back as it is drawn.
void GlyphAtlas::AddPage()
{
    if (m_pages.size() == kMaxPages) {
        if (std::exchange(m_retiredInFrame, Time::Frame()) != Time::Frame())
            m_retiredPages.clear();
        std::ranges::move(std::exchange(m_pages, {}), std::back_inserter(m_retiredPages));
        m_glyphs.clear();
    }
    m_pages.push_back(std::make_unique<Texture>(Vec2i(kPageSide)));
    m_shelves.clear();
}

} // namespace cb
