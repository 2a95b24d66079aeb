/*
 * Keeps pages of two kinds. A loaded page has levels that a decoder fills in the background from
 * its loader; a painted page holds its own bytes and notes which rows were written. Both share a
 * record of changes with the graphics device, and holds and LetGo leave their wishes there.
 */
#include "engine/render/Texture.h"

#include "engine/render/PageDecoder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace cb {

Texture::Texture(Vec2i a_size, Loader a_loader)
    : m_size(a_size), m_levels(a_loader ? std::make_shared<PageLevels>(a_size, std::move(a_loader)) : nullptr)
{
    if (a_size.x <= 0 || a_size.y <= 0 || a_size.x > Bitmap::kMaxSide || a_size.y > Bitmap::kMaxSide)
        throw std::invalid_argument("A texture has an impossible size");
}

Texture::Texture(Vec2i a_size, ETexels a_texels) : Texture(a_size, nullptr)
{
    m_texels = a_texels;
    // The other constructor has already refused impossible sizes, so the product is positive. The
    // new bytes are zero, which is a clear page.
    m_painted.resize(static_cast<size_t>(a_size.x) * a_size.y * (a_texels == ETexels::Coverage ? 1 : sizeof(Rgba)));
}

std::shared_ptr<Texture> Texture::FromPng(Vec2i a_size, std::string a_bytes)
{
    // The loader returns a copy and keeps its own bytes, as the page may be decoded more than
    // once.
    return FromPng(a_size, [bytes = std::move(a_bytes)] { return bytes; });
}

std::shared_ptr<Texture> Texture::FromPng(Vec2i a_size, std::function<std::string()> a_readBytes)
{
    auto texture = std::make_shared<Texture>(a_size, [readBytes = std::move(a_readBytes)] {
        Bitmap bitmap = Bitmap::FromPng(readBytes());
        bitmap.Premultiply();
        return bitmap;
    });
    // Not possible inside the constructor: DecodeAhead needs a shared owner, which exists only
    // once make_shared is done.
    texture->DecodeAhead();
    return texture;
}

void Texture::DecodeAhead() const
{
    PageDecoder* decoder = PageDecoder::Current();
    // Queue comes last, so that a page turned away by another test is not marked as queued.
    if (!decoder || !m_levels || m_changes->isOnDevice || weak_from_this().expired() || !m_levels->Queue())
        return;
    decoder->Add(*this, m_levels);
}

Texture::Hold::Hold(std::shared_ptr<const Texture> a_page) : m_page(std::move(a_page))
{
    if (!m_page)
        return;
    ++m_page->m_changes->holdCount;
    m_page->DecodeAhead();
}

Texture::Hold& Texture::Hold::operator=(Hold&& a_other) noexcept
{
    if (this != &a_other) {
        // Takes the old page along, and lowers its count when this block ends. Moving leaves the
        // source without a page, so each hold is counted off once.
        Hold gone(std::move(*this));
        m_page = std::move(a_other.m_page);
    }
    return *this;
}

Texture::Hold::~Hold()
{
    if (m_page)
        --m_page->m_changes->holdCount;
}

void Texture::LetGo() const
{
    if (m_levels)
        m_changes->isLetGo = true;
}

size_t Texture::PaintedOffset(int a_x, int a_y) const
{
    const size_t pixelBytes = m_texels == ETexels::Coverage ? 1 : sizeof(Rgba);
    // Pixel (3, 2) of a colour page 256 wide starts at (2 * 256 + 3) * 4 = 2060.
    return (static_cast<size_t>(a_y) * m_size.x + a_x) * pixelBytes;
}

void Texture::Write(Vec2i a_at, const Bitmap& a_pixels)
{
    const Vec2i end = a_at + a_pixels.size;
    // Only a painted page has bytes here, so writing to a loaded one throws as well.
    if (m_painted.empty() || a_at.x < 0 || a_at.y < 0 || end.x > m_size.x || end.y > m_size.y)
        throw std::out_of_range("Pixels were written outside a texture");
    if (a_pixels.pixels.empty())
        return;
    for (int y = 0; y < a_pixels.size.y; ++y) {
        const Rgba* from = &a_pixels.At(0, y);
        uint8_t* to = m_painted.data() + PaintedOffset(a_at.x, a_at.y + y);
        if (m_texels == ETexels::Coverage)
            std::transform(from, from + a_pixels.size.x, to, [](const Rgba& a_pixel) { return a_pixel.a; });
        else
            std::memcpy(to, from, a_pixels.size.x * sizeof(Rgba));
    }

    // Equal rows mean that nothing is noted yet. Merging with that empty range would stretch it:
    // rows 100 to 110 would become 0 to 110.
    const bool wasClean = m_changes->firstRow == m_changes->endRow;
    m_changes->firstRow = wasClean ? a_at.y : std::min(m_changes->firstRow, a_at.y);
    m_changes->endRow = wasClean ? end.y : std::max(m_changes->endRow, end.y);
}

} // namespace cb
