// A picture in main memory, and its PNG form.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

struct Bitmap {
    static constexpr int kMaxSide = 8192;

    Vec2i size{0};
    std::vector<Rgba> pixels; // top row first

    Bitmap() = default;
    explicit Bitmap(Vec2i a_size, Rgba a_fill = {});

    // Throws on damaged bytes and on a side longer than kMaxSide.
    static Bitmap FromPng(std::string_view a_bytes);
    std::string ToPng() const;

    Rgba& At(int a_x, int a_y) { return pixels[static_cast<size_t>(a_y) * size.x + a_x]; }
    const Rgba& At(int a_x, int a_y) const { return pixels[static_cast<size_t>(a_y) * size.x + a_x]; }

    // Multiplies the colours by their alpha, which is how textures hold them.
    void Premultiply();

    // Each pixel the mean of two by two, as the next smaller level of a texture; an odd last row or column is left
    // out, and a side of one stays one. The pixels are taken as premultiplied.
    Bitmap HalfSize() const;
};

} // namespace cb
