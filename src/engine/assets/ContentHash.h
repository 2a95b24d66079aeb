// The 128-bit hash that identifies a piece of content.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cb {

struct ContentHash {
    std::array<uint8_t, 16> bytes{};

    static ContentHash Of(std::string_view a_content);

    // Reads exactly 32 hexadecimal digits.
    static std::optional<ContentHash> Parse(std::string_view a_hex);

    std::string ToHex() const;
    bool operator==(const ContentHash&) const = default;
};

} // namespace cb
