// The composite formatting of the game's texts: "{0} of {1:00}", with "{{" and "}}" for the braces themselves.
//
// A number takes a standard pattern (N grouped, F fixed, D digits, G general, X hexadecimal, each with an optional
// precision: "N0") or a picture of '0' (a digit), '#' (a digit unless it is a needless zero), '.' and ','.
// Midpoints round away from zero.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace cb {

// A malformed text, an unknown pattern, or a placeholder without its argument.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct NumberStyle {
    std::string_view decimalSeparator = ".";
    std::string_view groupSeparator = ",";
};

struct FormatArg {
    FormatArg(std::string a_text = {}) : value(std::move(a_text)) {}
    FormatArg(std::string_view a_text) : value(std::string(a_text)) {}
    FormatArg(const char* a_text) : value(std::string(a_text)) {}
    FormatArg(std::signed_integral auto a_number) : value(static_cast<int64_t>(a_number)) {}
    FormatArg(std::unsigned_integral auto a_number) : value(static_cast<uint64_t>(a_number)) {}
    FormatArg(float a_number) : value(a_number) {}
    FormatArg(double a_number) : value(a_number) {}

    std::variant<std::string, int64_t, uint64_t, float, double> value;
};

// One value under a pattern, which a text ignores: FormatValue(0.256, "0.00") is "0.26".
std::string FormatValue(const FormatArg& a_value, std::string_view a_pattern = {}, const NumberStyle& a_style = {});

std::string FormatList(std::string_view a_text, std::span<const FormatArg> a_args, const NumberStyle& a_style = {});

template <class... Args>
std::string Format(std::string_view a_text, const Args&... a_args)
{
    return FormatList(a_text, std::array<FormatArg, sizeof...(Args)>{FormatArg(a_args)...});
}

// The text of a number without the blanks around it and without a leading '+'.
std::string_view TrimNumber(std::string_view a_text);

// Nothing unless the whole text is a decimal integer that fits T.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view a_text)
{
    a_text = TrimNumber(a_text);
    T value{};
    const auto [end, error] = std::from_chars(a_text.data(), a_text.data() + a_text.size(), value);
    return error == std::errc() && end == a_text.data() + a_text.size() ? std::optional(value) : std::nullopt;
}

// Nothing unless the whole text is a finite number with a point before its decimals. Commas may group its digits.
std::optional<double> ParseReal(std::string_view a_text);

// These change the ASCII letters only: they serve to build keys, not to show text.
std::string ToUpper(std::string_view a_text);
std::string ToLower(std::string_view a_text);

} // namespace cb
