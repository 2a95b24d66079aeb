/*
 * Converts pictures between PNG bytes and rows of RGBA pixels, and prepares them for use as
 * textures. FromPng checks the size before it decodes, and leaves the colours as the file has
 * them. Premultiply has to run before HalfSize, since averaging plain colours would let
 * transparent pixels tint their neighbours.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace cb {

Bitmap::Bitmap(Vec2i a_size, Rgba a_fill) : size(a_size)
{
    // With both sides limited, the largest picture has 67,108,864 pixels, which take 256 MiB.
    if (size.x < 0 || size.y < 0 || size.x > kMaxSide || size.y > kMaxSide)
        throw std::invalid_argument("A picture has an impossible size");
    pixels.assign(static_cast<size_t>(size.x) * size.y, a_fill);
}

Bitmap Bitmap::FromPng(std::string_view a_bytes)
{
    // The decoder knows many formats; only the one we use is let through to it.
    if (!a_bytes.starts_with("\x89PNG") || a_bytes.size() > INT_MAX)
        throw std::runtime_error("A picture is not a PNG file");
    const auto* bytes = static_cast<const stbi_uc*>(static_cast<const void*>(a_bytes.data()));
    const int length = static_cast<int>(a_bytes.size());

    Vec2i size{0};
    if (!stbi_info_from_memory(bytes, length, &size.x, &size.y, nullptr))
        throw std::runtime_error("A picture is damaged");
    // Made before decoding, so an oversized picture is refused while only its header has been
    // read.
    Bitmap bitmap(size);
    // Asking for four channels makes the decoder fill in those that the file lacks, to match Rgba.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes, length, &size.x, &size.y, nullptr, sizeof(Rgba)), stbi_image_free);
    // The copy below takes its length from the bitmap, so the decoded size must agree with it.
    if (!decoded || size != bitmap.size)
        throw std::runtime_error("A picture is damaged");
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(), bitmap.pixels.size() * sizeof(Rgba));
    return bitmap;
}

std::string Bitmap::ToPng() const
{
    std::string bytes;
    const auto append = [](void* a_bytes, void* a_data, int a_length) {
        static_cast<std::string*>(a_bytes)->append(static_cast<const char*>(a_data), a_length);
    };
    // A stride of 0 tells the encoder that the rows follow each other without gaps.
    if (pixels.empty() || !stbi_write_png_to_func(append, &bytes, size.x, size.y, sizeof(Rgba), pixels.data(), 0))
        throw std::runtime_error("A picture could not be encoded");
    return bytes;
}

void Bitmap::Premultiply()
{
    for (Rgba *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
        if (pixel->a == 255)
            continue;
        // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
        // division would give 50. It must run once only, as a second pass would darken the colours
        // again.
        pixel->r = static_cast<uint8_t>((pixel->r * pixel->a + 127) / 255);
        pixel->g = static_cast<uint8_t>((pixel->g * pixel->a + 127) / 255);
        pixel->b = static_cast<uint8_t>((pixel->b * pixel->a + 127) / 255);
    }
}

Bitmap Bitmap::HalfSize() const
{
    // A picture of 5 by 1 becomes 2 by 1.
    Bitmap half(glm::max(size / 2, Vec2i(1)));
    for (int y = 0; y < half.size.y; ++y) {
        const Rgba* top = &At(0, std::min(2 * y, size.y - 1));
        const Rgba* bottom = &At(0, std::min(2 * y + 1, size.y - 1));
        Rgba* out = &half.At(0, y);
        for (int x = 0; x < half.size.x; ++x) {
            // The limit matters for a side of one, where both samples then come from the same
            // pixel.
            const int left = std::min(2 * x, size.x - 1);
            const int right = std::min(2 * x + 1, size.x - 1);
            const auto mean = [&](uint8_t Rgba::*a_channel) {
                const int sum =
                    top[left].*a_channel + top[right].*a_channel + bottom[left].*a_channel + bottom[right].*a_channel;
                // Adding 2 rounds to the nearest: a sum of 7 gives 2, not 1.
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            out[x] = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

} // namespace cb
