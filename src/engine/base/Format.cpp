/*
 * Formats numbers by pattern, fills placeholders in text and reads numbers back. FormatList copies
 * plain text and passes each placeholder to Fill, which picks the argument and pads what
 * FormatValue returns. A finite number becomes a Decimal, and its pattern, either a letter with a
 * precision or a picture of digits, becomes a Picture; Write joins the two. Hexadecimal alone goes
 * round that path. Rounding works on decimal digits, so it follows what a reader sees and not the
 * binary value.
 */
#include "engine/base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace cb {
namespace {

// With a larger number after the letter, the pattern is read as a picture instead.
constexpr size_t kMaxPrecision = 99;
// Bounds the padding that a single placeholder can ask for.
constexpr int kMaxWidth = 1000;

// A number as the digits that a reader sees, so that 2.675 is a midpoint although its binary value is not.
struct Decimal {
    bool negative = false;
    std::string whole; // without leading zeros: empty below 1
    std::string fraction;

    static Decimal From(std::integral auto a_number)
    {
        std::string digits = std::to_string(a_number);
        const bool negative = digits.front() == '-';
        // Strips the sign and leading zeros together, which leaves 0 as an empty text. Working on
        // the text also spares negating the lowest integer, which would overflow.
        digits.erase(0, digits.find_first_not_of("-0"));
        return {negative, digits, {}};
    }

    template <std::floating_point T>
    static Decimal From(T a_number)
    {
        // Integers keep every digit; anything else keeps the digits that its type can vouch for.
        constexpr int kSignificant = std::same_as<T, float> ? 7 : 15;
        const T size = std::abs(a_number);
        // 2.675 has 1 whole digit, so a double gets 14 decimals and reads 2.67500000000000. For
        // 0.05 this is -1, which gives 16 decimals: zeros after the point use up no significant
        // digits.
        const int wholeDigits = size > 0 ? static_cast<int>(std::floor(std::log10(size))) + 1 : 0;
        const int decimals = std::max(kSignificant - wholeDigits, 0);
        const std::string text = fmt::format("{:.{}f}", size, decimals);
        const size_t point = std::min(text.find('.'), text.size());
        Decimal number{a_number < 0, text.substr(0, point), text.substr(std::min(point + 1, text.size()))};
        number.whole.erase(0, number.whole.find_first_not_of('0'));
        return number;
    }

    // Rounds halves away from zero, as the sign is kept apart. 9.996 to two decimals carries
    // through "99" and "9", leaving "00" and "0", and the last carry puts a 1 in front: 10.00.
    void Round(size_t a_decimals)
    {
        // Must be read before the resize cuts off the deciding digit.
        bool carry = fraction.size() > a_decimals && fraction[a_decimals] >= '5';
        fraction.resize(a_decimals, '0');
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry)
            whole.insert(0, "1");
    }
};

// What any pattern comes down to.
struct Picture {
    size_t minWhole = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

// Splits a pattern into prefix, digits and suffix. "#,##0.0#" asks for at least 1 whole digit, 1
// to 2 decimals, and grouping. Whole places count from the first 0 on, without commas, so "0,000"
// asks for four. With no 0 before the point the minimum is none, and 0.5 in "#.##" is written
// ".5".
Picture ReadPicture(std::string_view a_pattern)
{
    const size_t first = a_pattern.find_first_of("0#.");
    if (first == std::string_view::npos)
        throw FormatError(fmt::format("unknown number pattern \"{}\"", a_pattern));
    const size_t end = std::min(a_pattern.find_first_not_of("0#.,", first), a_pattern.size());
    const std::string_view digits = a_pattern.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.minWhole = padded.size() - static_cast<size_t>(std::ranges::count(padded, ',')),
            .minDecimals = decimals.rfind('0') + 1,
            .maxDecimals = decimals.size(),
            .grouped = whole.find(',') != std::string_view::npos,
            .prefix = a_pattern.substr(0, first),
            .suffix = a_pattern.substr(end)};
}

std::string Write(Decimal a_number, const Picture& a_picture, const NumberStyle& a_style)
{
    a_number.Round(a_picture.maxDecimals);
    const size_t neededDecimals = a_number.fraction.find_last_not_of('0') + 1;
    // Judged after rounding, so that -0.004 with two decimals is written "0.00" and not "-0.00".
    const bool isZero = a_number.whole.empty() && neededDecimals == 0;
    // Drops trailing zeros, but not below the minimum: 1.50 in "0.0#" becomes 1.5.
    a_number.fraction.resize(std::max(neededDecimals, a_picture.minDecimals));
    if (a_number.whole.size() < a_picture.minWhole)
        a_number.whole.insert(0, a_picture.minWhole - a_number.whole.size(), '0');

    std::string text = a_number.negative && !isZero ? "-" : "";
    text += a_picture.prefix;
    for (size_t i = 0; i < a_number.whole.size(); ++i) {
        // Separates wherever a multiple of three digits remains: in 1234567, before the 2 and the
        // 5. Padding zeros are grouped as well.
        if (a_picture.grouped && i > 0 && (a_number.whole.size() - i) % 3 == 0)
            text += a_style.groupSeparator;
        text += a_number.whole[i];
    }
    if (!a_number.fraction.empty())
        text.append(a_style.decimalSeparator).append(a_number.fraction);
    return text.append(a_picture.suffix);
}

template <class T>
std::string FormatNumber(T a_number, std::string_view a_pattern, const NumberStyle& a_style)
{
    if constexpr (std::floating_point<T>) {
        // These have no digits to lay out, so the pattern is ignored.
        if (!std::isfinite(a_number))
            return std::isnan(a_number) ? "NaN" : a_number < 0 ? "-Infinity" : "Infinity";
    }
    const Decimal number = Decimal::From(a_number);
    const std::string letter = a_pattern.empty() ? "G" : ToUpper(a_pattern.substr(0, 1));
    const std::optional<size_t> precision =
        a_pattern.size() > 1 ? ParseInteger<size_t>(a_pattern.substr(1)) : std::nullopt;

    // A letter alone or with a precision is tried first. What matches no case below falls through
    // to ReadPicture, so "D" with a floating-point number throws there.
    if (a_pattern.size() <= 1 || precision.value_or(kMaxPrecision + 1) <= kMaxPrecision) {
        const size_t decimals = precision.value_or(2);
        if (letter == "G")
            return Write(number, {.maxDecimals = number.fraction.size()}, a_style);
        if (letter == "N" || letter == "F")
            return Write(number, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = letter == "N"}, a_style);
        if constexpr (std::integral<T>) {
            // -42 in "D5" is "-00042". At least one digit is kept, since 0 has an empty `whole`
            // and would otherwise vanish.
            if (letter == "D")
                return Write(number, {.minWhole = std::max<size_t>(precision.value_or(1), 1)}, a_style);
            if (letter == "X") {
                // The case of the letter sets that of the digits: 255 is "00FF" in "X4" and "00ff"
                // in "x4".
                const std::string digits = fmt::format("{:0{}x}", a_number, precision.value_or(1));
                return a_pattern.front() == 'X' ? ToUpper(digits) : digits;
            }
        }
    }
    return Write(number, ReadPicture(a_pattern), a_style);
}

// a_placeholder is "index[,width][:pattern]"; a negative width pads on the right.
std::string Fill(std::string_view a_placeholder, std::span<const FormatArg> a_args, const NumberStyle& a_style)
{
    // Split at the colon first, so that the comma in "{0:#,##0}" is not taken for a width.
    const std::string_view head = a_placeholder.substr(0, a_placeholder.find(':'));
    const std::string_view pattern = a_placeholder.substr(std::min(head.size() + 1, a_placeholder.size()));
    const size_t comma = head.find(',');
    const std::optional<size_t> index = ParseInteger<size_t>(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInteger<int>(head.substr(comma + 1));
    // A width that is absent counts as 0, while one that cannot be read is an error.
    if (!index || *index >= a_args.size() || !width || *width > kMaxWidth || *width < -kMaxWidth)
        throw FormatError(fmt::format("nothing fills {{{}}}", a_placeholder));

    std::string text = FormatValue(a_args[*index], pattern, a_style);
    if (*width == 0)
        return text;
    return *width > 0 ? fmt::format("{:>{}}", text, *width) : fmt::format("{:<{}}", text, -*width);
}

std::string ShiftLetters(std::string_view a_text, char a_from, char a_to)
{
    std::string text(a_text);
    for (char& letter : text) {
        // Touches ASCII letters only, so the bytes of other UTF-8 characters stay whole.
        if (letter >= a_from && letter < a_from + 26)
            letter = static_cast<char>(letter - a_from + a_to);
    }
    return text;
}

} // namespace

std::string FormatValue(const FormatArg& a_value, std::string_view a_pattern, const NumberStyle& a_style)
{
    return std::visit(
        [&]<class T>(const T& a_held) {
            // Text is inserted as it is; a pattern has no effect on it.
            if constexpr (std::same_as<T, std::string>)
                return a_held;
            else
                return FormatNumber(a_held, a_pattern, a_style);
        },
        a_value.value);
}

std::string FormatList(std::string_view a_text, std::span<const FormatArg> a_args, const NumberStyle& a_style)
{
    std::string result;
    for (size_t i = 0; i < a_text.size(); ++i) {
        const char letter = a_text[i];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (i + 1 < a_text.size() && a_text[i + 1] == letter) {
            // A doubled brace stands for one: "{{0}}" gives "{0}". The increment skips the second
            // of the pair.
            result += a_text[i++];
        } else {
            const size_t close = a_text.find('}', i);
            // A lone '}' finds itself as `close`, so it needs its own test.
            if (letter == '}' || close == std::string_view::npos)
                throw FormatError(fmt::format("unbalanced brace in \"{}\"", a_text));
            result += Fill(a_text.substr(i + 1, close - i - 1), a_args, a_style);
            // The loop's own increment then steps past the closing brace.
            i = close;
        }
    }
    return result;
}

std::string_view TrimNumber(std::string_view a_text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    a_text.remove_prefix(std::min(a_text.find_first_not_of(kBlanks), a_text.size()));
    a_text = a_text.substr(0, a_text.find_last_not_of(kBlanks) + 1);
    // std::from_chars refuses a leading plus, so one is removed. "+-5" keeps its plus and
    // therefore fails, instead of being read as -5.
    return a_text.starts_with('+') && !a_text.starts_with("+-") ? a_text.substr(1) : a_text;
}

std::optional<double> ParseReal(std::string_view a_text)
{
    std::string text(TrimNumber(a_text));
    // Commas are dropped wherever they stand: "1,234.5" is 1234.5.
    std::erase(text, ',');
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
    // All of the text must be used, so "1e5" fails: the fixed format stops at the e. "inf" and
    // "nan" do parse, and are refused as not finite.
    return error == std::errc() && end == last && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::string ToUpper(std::string_view a_text)
{
    return ShiftLetters(a_text, 'a', 'A');
}

std::string ToLower(std::string_view a_text)
{
    return ShiftLetters(a_text, 'A', 'a');
}

} // namespace cb
