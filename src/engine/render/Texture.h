// A page of pixels to draw from. It costs no memory beyond its source until it is first drawn.
#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>

namespace cb {

class Texture {
public:
    // Gives premultiplied pixels. They are uploaded with mipmaps, then dropped; a page left undrawn for a while is
    // freed on the device, and loaded again when it is next drawn.
    using Loader = std::function<Bitmap()>;

    // Pictures that share a page need this many pixels around each, repeating its edge, or they bleed when drawn small.
    static constexpr int kPadding = 4;

    Texture(Vec2i a_size, Loader a_loader);

    // A clear page that is painted bit by bit with Write. It keeps its pixels and has no mipmaps.
    explicit Texture(Vec2i a_size);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // From a PNG file with straight alpha, decoded when first drawn.
    static std::shared_ptr<Texture> FromPng(Vec2i a_size, std::string a_bytes);

    Vec2i Size() const { return m_size; }

    // Copies premultiplied pixels to a place counted from the top left corner.
    void Write(Vec2i a_at, const Bitmap& a_pixels);

private:
    friend class GraphicsDevice;

    // What the device knows a texture by; it frees its copy once this is gone.
    struct Changes {
        int firstRow = 0;
        int endRow = 0;
    };

    Vec2i m_size;
    Loader m_loader;
    Bitmap m_painted;
    std::shared_ptr<Changes> m_changes = std::make_shared<Changes>();
};

} // namespace cb
