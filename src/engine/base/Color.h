// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cb {

// Opaque white unless told otherwise, so multiplying by a default colour changes nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBBAA.
    static constexpr Color FromRgba(uint32_t a_rgba)
    {
        // The byte 0x80 becomes 128 / 255, about 0.502.
        const auto channel = [a_rgba](int a_shift) { return static_cast<float>((a_rgba >> a_shift) & 0xff) / 255; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }

    // Reads "rgb", "rrggbb" or "rrggbbaa", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view a_text);

    // "rrggbbaa"
    std::string ToHex() const;

    // Replaces the alpha; it does not multiply the present one.
    constexpr Color WithAlpha(float a_alpha) const { return {r, g, b, a_alpha}; }

    // The operators work on alpha as well and do not clamp, so a result may leave 0 to 1 until
    // ToHex clamps it.
    constexpr Color operator+(const Color& a_o) const { return {r + a_o.r, g + a_o.g, b + a_o.b, a + a_o.a}; }
    constexpr Color operator-(const Color& a_o) const { return {r - a_o.r, g - a_o.g, b - a_o.b, a - a_o.a}; }
    constexpr Color operator*(const Color& a_o) const { return {r * a_o.r, g * a_o.g, b * a_o.b, a * a_o.a}; }
    constexpr Color operator*(float a_k) const { return {r * a_k, g * a_k, b * a_k, a * a_k}; }
    // Compares floats exactly: a colour that went through ToHex and Parse may differ by rounding.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace cb
