/*
 * Assigns pictures to atlas pages with stb_rect_pack and draws the pages with librsvg and cairo.
 * LayOutAtlas gives large pictures pages of their own, groups the others and calls FillPage for a
 * group until none of it is waiting. Layout settles only positions and sizes; rasterising happens
 * in RenderPng, so a page's Fingerprint can be had without drawing it.
 */
#include "tools/pack/pictures/Atlas.h"

#include "engine/base/Value.h"
#include "engine/render/Texture.h"

#include <librsvg/rsvg.h>
#include <map>
#include <stb_rect_pack.h>

namespace cb::pack {

namespace {

constexpr int kPageSide = 2048;
constexpr int kMaxSharedPixels = 640 * 640; // a larger picture would keep a whole page in memory for one screen
constexpr int kPadding = Texture::kPadding;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface MakeSurface(Vec2i a_size)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, a_size.x, a_size.y), cairo_surface_destroy};
}

Surface Rasterize(const Svg& a_picture)
{
    const Vec2 size = a_picture.shape.size;
    const Vec2i pixels = a_picture.PixelSize();
    Surface surface = MakeSurface(pixels);
    const Painter painter(cairo_create(surface.get()), cairo_destroy);
    // Each axis has its own scale, so the picture fills its whole pixels exactly: 10 units over 25
    // pixels are scaled by 2.5. The viewport below is therefore in the picture's units, not in
    // pixels.
    cairo_scale(painter.get(), pixels.x / size.x, pixels.y / size.y);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(a_picture.text.data()), a_picture.text.size(),
                                  &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (handle && rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error))
        return surface;
    const std::unique_ptr<GError, decltype(&g_error_free)> ownedError(error, g_error_free);
    throw DataError(fmt::format("{}:1: {}", a_picture.file.string(), error ? error->message : "cannot be drawn"));
}

// Rounded up, so that neighbours do not share a pixel in the first mipmaps.
Vec2i PaddedSize(const Svg& a_picture)
{
    // Adds the padding on both sides and rounds up to a multiple of it. With a padding of 4, say,
    // a side of 10 needs 18 and gets (10 + 11) / 4 * 4 = 20.
    return (a_picture.PixelSize() + 3 * kPadding - 1) / kPadding * kPadding;
}

// Packs the rectangles into a page this wide, as many as fit, and returns whether all did.
bool PackRects(std::vector<stbrp_rect>& a_rects, int a_width, int a_heuristic)
{
    // With at least as many nodes as the page is wide, stb_rect_pack neither rounds widths up nor
    // runs out of nodes.
    std::vector<stbrp_node> nodes(a_width);
    stbrp_context context;
    stbrp_init_target(&context, a_width, kPageSide, nodes.data(), a_width);
    // This has to follow stbrp_init_target, which sets the heuristic back to its default.
    stbrp_setup_heuristic(&context, a_heuristic);
    return stbrp_pack_rects(&context, a_rects.data(), static_cast<int>(a_rects.size())) == 1;
}

int64_t AreaOf(std::span<const stbrp_rect> a_rects)
{
    // Measures the box around all rectangles from the page's corner, gaps included: 8x4 at (0, 0)
    // and 4x12 at (8, 0) give 12 * 12 = 144, not 80.
    Vec2i size(0);
    for (const stbrp_rect& rect : a_rects)
        size = glm::max(size, Vec2i(rect.x + rect.w, rect.y + rect.h));
    return int64_t{size.x} * size.y;
}

// Places as many as fit, and leaves the others in a_waiting. When they all fit, the page is made as small as the
// packing allows, since the device holds every pixel of it, used or not: narrower pages are tried, each way of
// packing, and the one of the least area is kept.
AtlasPage FillPage(std::span<const Svg> a_pictures, std::vector<stbrp_rect>& a_waiting)
{
    if (PackRects(a_waiting, kPageSide, STBRP_HEURISTIC_Skyline_default)) {
        constexpr int kWidthStep = 4 * kPadding;
        // No page narrower than the widest rectangle can hold them all, so the search starts
        // there.
        int widest = 0;
        for (const stbrp_rect& rect : a_waiting)
            widest = std::max(widest, rect.w);
        // The full-width packing is the first best, so the search can only improve on it. Packing
        // reads only the widths and heights and overwrites the positions, so the same list can be
        // tried again and again.
        std::vector<stbrp_rect> best = a_waiting;
        std::vector<stbrp_rect> tried = a_waiting;
        for (int width = widest; width <= kPageSide; width += kWidthStep) {
            for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
                if (PackRects(tried, width, heuristic) && AreaOf(tried) < AreaOf(best))
                    best = tried;
            }
        }
        a_waiting = std::move(best);
    }

    AtlasPage page;
    for (const stbrp_rect& rect : a_waiting) {
        if (!rect.was_packed)
            continue;
        // The rectangle includes the padding, so the picture itself starts one padding further in:
        // with a padding of 4, a rectangle at (20, 0) puts it at (24, 4).
        page.placements.push_back({&a_pictures[rect.id], Vec2i(rect.x, rect.y) + kPadding});
        page.size = glm::max(page.size, Vec2i(rect.x + rect.w, rect.y + rect.h));
    }
    // What was placed leaves the list, and the rest is the input for the next page.
    std::erase_if(a_waiting, [](const stbrp_rect& a_rect) { return a_rect.was_packed; });
    return page;
}

} // namespace

std::string AtlasPage::Fingerprint() const
{
    // Whatever changes the drawing has to be added here. File names are left out, so a renamed
    // picture in the same place gives the same fingerprint. The text is the one from Svg::Load,
    // with included pictures already copied in, so a change in those shows too.
    std::string text = fmt::format("page {} {} {} {}", LIBRSVG_VERSION, kPadding, size.x, size.y);
    for (const auto& [picture, at] : placements)
        text += fmt::format("\n{} {} {} {}", at.x, at.y, picture->density, picture->text);
    return text;
}

std::string AtlasPage::RenderPng() const
{
    const Surface page = MakeSurface(size);
    const Painter painter(cairo_create(page.get()), cairo_destroy);
    for (const auto& [picture, at] : placements) {
        const Vec2i padded = picture->PixelSize() + 2 * kPadding;
        // The rasterised surface is a temporary; cairo takes its own reference to it, so it may go
        // at the end of this statement.
        cairo_set_source_surface(painter.get(), Rasterize(*picture).get(), at.x, at.y);
        // Repeats the picture's edge pixels into the padding, so that filtering at its border does
        // not blend in a neighbour. It alters the current source, so it has to follow the call
        // that sets it.
        cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
        cairo_rectangle(painter.get(), at.x - kPadding, at.y - kPadding, padded.x, padded.y);
        cairo_fill(painter.get());
    }

    std::string png;
    // cairo delivers the PNG in pieces through a plain function pointer, so the lambda captures
    // nothing and gets the string as its first argument.
    const auto append = [](void* a_png, const unsigned char* a_bytes, unsigned a_count) {
        static_cast<std::string*>(a_png)->append(a_bytes, a_bytes + a_count);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(page.get(), append, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode an atlas page");
    return png;
}

std::vector<AtlasPage> LayOutAtlas(std::span<const Svg> a_pictures, EPageSharing a_sharing)
{
    std::vector<AtlasPage> pages;
    std::map<std::filesystem::path, std::vector<stbrp_rect>> waitingByFolder;
    for (size_t index = 0; index < a_pictures.size(); ++index) {
        const Svg& picture = a_pictures[index];
        const Vec2i padded = PaddedSize(picture);
        // The second test catches long, thin pictures: 3000 by 100 is only 300000 pixels but wider
        // than a page. It also ensures that any waiting rectangle fits on an empty page, without
        // which the loop below would never end.
        if (padded.x * padded.y > kMaxSharedPixels || std::max(padded.x, padded.y) > kPageSide)
            pages.push_back({picture.PixelSize(), {{&picture, Vec2i(0)}}});
        else
            waitingByFolder[a_sharing == EPageSharing::ByFolder ? picture.file.parent_path() : ""].push_back(
                {static_cast<int>(index), padded.x, padded.y});
    }
    for (auto& [folder, waiting] : waitingByFolder) {
        while (!waiting.empty())
            pages.push_back(FillPage(a_pictures, waiting));
    }
    return pages;
}

} // namespace cb::pack
