// A page of pixels to draw from. Beyond its source, it costs memory only from when it is decoded, ahead of its first
// drawing, to when the device has it.
#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cb {

class PageLevels;

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Gives premultiplied pixels. They are uploaded with mipmaps, then dropped; a page left undrawn for a while is
    // freed on the device, and loaded again when it is next drawn. It may be called on another thread.
    using Loader = std::function<Bitmap()>;

    // Pictures that share a page need this many pixels around each, repeating its edge, or they bleed when drawn small.
    static constexpr int kPadding = 4;

    Texture(Vec2i a_size, Loader a_loader);

    // What a painted page keeps of each pixel.
    enum class ETexels : uint8_t {
        Color,
        // Only the alpha, a quarter of the memory: the page is drawn as white of that alpha, premultiplied, as the
        // glyphs of a font without colours are.
        Coverage,
    };

    // A clear page that is painted bit by bit with Write. It keeps its pixels and has no mipmaps.
    explicit Texture(Vec2i a_size, ETexels a_texels = ETexels::Color);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // From a PNG file with straight alpha, decoded ahead in the background while a device exists, or else when
    // first drawn.
    static std::shared_ptr<Texture> FromPng(Vec2i a_size, std::string a_bytes);

    // The same, from a file that a_readBytes reads each time the page is decoded, so that its bytes take no memory
    // while it is on the device. It may be called on another thread, and may throw to leave the page blank.
    static std::shared_ptr<Texture> FromPng(Vec2i a_size, std::function<std::string()> a_readBytes);

    // Starts decoding a shared page and making its mipmaps in the background, for the device to upload them on the
    // next frames. Does nothing for a painted page, one that is on the device, decoded or on its way, or when no
    // device exists.
    void DecodeAhead() const;

    // Keeps a shared page on the device while it lasts, however long the page goes undrawn, and has it decoded ahead
    // now if it is not there: for what a hidden screen must show at once when it opens, as a pop-up over any screen
    // must. It shares the page, so that the device never takes another page at the same address for it.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(std::shared_ptr<const Texture> a_page);
        Hold(Hold&& a_other) noexcept = default;
        Hold& operator=(Hold&& a_other) noexcept;
        ~Hold();

        const Texture* Page() const { return m_page.get(); }

    private:
        std::shared_ptr<const Texture> m_page;
    };

    // Says that the page will not be drawn for a while, as when the only screen that shows it goes: the device frees
    // it as soon as it has gone a few frames undrawn, instead of after the usual seconds. Drawing it again undoes this.
    void LetGo() const;

    Vec2i Size() const { return m_size; }
    ETexels Texels() const { return m_texels; }

    // Copies premultiplied pixels to a place counted from the top left corner; a coverage page takes their alpha.
    void Write(Vec2i a_at, const Bitmap& a_pixels);

private:
    friend class GraphicsDevice;

    // What the device knows a texture by; it frees its copy once this is gone.
    struct Changes {
        int firstRow = 0;
        int endRow = 0;
        bool isOnDevice = false;
        bool isLetGo = false;
        int holdCount = 0;
    };

    // Where a pixel of a painted page starts in m_painted, counted from the top left corner.
    size_t PaintedOffset(int a_x, int a_y) const;

    Vec2i m_size;
    ETexels m_texels = ETexels::Color;
    std::shared_ptr<PageLevels> m_levels; // none for a painted page
    std::vector<uint8_t> m_painted;       // a painted page's pixels, of one or four bytes
    std::shared_ptr<Changes> m_changes = std::make_shared<Changes>();
};

} // namespace cb
