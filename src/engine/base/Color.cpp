/*
 * Converts colours from and to hexadecimal text.
 */
#include "engine/base/Color.h"

#include "engine/base/Math.h"

#include <fmt/format.h>

#include <charconv>

namespace cb {

std::optional<Color> Color::Parse(std::string_view a_text)
{
    if (a_text.starts_with('#'))
        a_text.remove_prefix(1);

    uint32_t bits = 0;
    const char* end = a_text.data() + a_text.size();
    // Empty text and text too long for 32 bits also pass this test; the switch refuses them by
    // size.
    if (std::from_chars(a_text.data(), end, bits, 16).ptr != end)
        return std::nullopt;

    switch (a_text.size()) {
    case 3:
        // Spreads the digits, then doubles each: abc becomes 0a0b0c00, times 0x11 is aabbcc00, and
        // the alpha is ff.
        return FromRgba(((bits & 0xf00) << 16 | (bits & 0xf0) << 12 | (bits & 0xf) << 8) * 0x11 | 0xff);
    case 6:
        return FromRgba(bits << 8 | 0xff);
    case 8:
        return FromRgba(bits);
    default:
        return std::nullopt;
    }
}

std::string Color::ToHex() const
{
    const auto byte = [](float a_channel) { return std::lround(Clamp01(a_channel) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace cb
