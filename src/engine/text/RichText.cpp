/*
 * Turns tagged UTF-8 text into a flat list of styled characters. ParseRichText decodes one
 * character at a time and offers what follows a '<' to Parser, which either changes its current
 * style or adds a sprite; whatever it refuses is added as ordinary characters. Literal swaps each
 * '<' for a marker that the parser does not take for the start of a tag, and both ParseRichText
 * and PlainText turn the marker back into '<'.
 */
#include "engine/text/RichText.h"

#include <charconv>

namespace cb {

namespace {

// A literal '<' travels as a code point that Unicode sets aside for a program's own use. Unlike a pair of markers, it
// survives being cut, joined and formatted.
constexpr char32_t kLiteralBracket = 0xFDD0;
// The UTF-8 form of kLiteralBracket; the two must be changed together.
constexpr std::string_view kLiteralBracketBytes = "\xEF\xB7\x90";

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kObjectReplacement = 0xFFFC;
// Counts the closing '>' too, so a tag may hold up to 95 bytes between its brackets.
constexpr size_t kMaxTagLength = 96;
constexpr float kMaxSize = 1000;

// Goes through the text once and does not look again at what it has put in. a_from must not be
// empty, or the loop would not move on.
std::string Replace(std::string_view a_text, std::string_view a_from, std::string_view a_to)
{
    std::string result;
    for (size_t at; (at = a_text.find(a_from)) != std::string_view::npos; a_text.remove_prefix(at + a_from.size()))
        result.append(a_text.substr(0, at)).append(a_to);
    return result.append(a_text);
}

// Reads the character at a_at and moves past it.
char32_t Decode(std::string_view a_text, size_t& a_at)
{
    const auto lead = static_cast<uint8_t>(a_text[a_at++]);
    if (lead < 0x80)
        return lead;
    // Stray continuation bytes, leads that could only start an overlong form, and leads beyond
    // U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacement;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte is not consumed, so it is decoded afresh as the start of the next
        // character.
        if (a_at == a_text.size() || (a_text[a_at] & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (a_text[a_at++] & 0x3F);
    }
    // Indexed by the number of following bytes. It rejects characters written with more bytes than
    // they need; surrogates and values past the Unicode range are refused beside it.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isValid = code >= kSmallest[following] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return isValid ? code : kReplacement;
}

std::optional<Color> ParseColor(std::string_view a_value)
{
    static constexpr std::pair<std::string_view, uint32_t> kNames[] = {
        {"white", 0xffffffff}, {"black", 0x000000ff},  {"red", 0xff4538ff},    {"green", 0x58c23aff},
        {"blue", 0x3a8fe8ff},  {"yellow", 0xffd640ff}, {"orange", 0xff9428ff}, {"grey", 0x909090ff}};
    for (const auto& [name, rgba] : kNames) {
        if (name == a_value)
            return Color::FromRgba(rgba);
    }
    return Color::Parse(a_value);
}

std::optional<float> ParseSize(std::string_view a_value, float a_baseSize)
{
    const bool isRelative = a_value.ends_with('%');
    const char* end = a_value.data() + a_value.size() - (isRelative ? 1 : 0);
    float size = 0;
    // An empty number passes the first test, as nothing is left to read, but leaves size at 0 and
    // fails the second. A number too large for a float also leaves 0, and NaN fails the
    // comparison.
    if (std::from_chars(a_value.data(), end, size).ptr != end || !(size > 0))
        return std::nullopt;
    // A percentage is of the text's base size, not of the enclosing tag: with a base of 20, 150%
    // gives 30 at any depth.
    return std::min(isRelative ? a_baseSize * size / 100 : size, kMaxSize);
}

// What follows a_prefix in a tag, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view a_tag, std::string_view a_prefix)
{
    if (!a_tag.starts_with(a_prefix))
        return std::nullopt;
    a_tag.remove_prefix(a_prefix.size());
    // Quotes are removed only as a pair; the length check keeps a lone quote from counting as
    // both.
    if (a_tag.size() >= 2 && a_tag.front() == '"' && a_tag.back() == '"')
        a_tag = a_tag.substr(1, a_tag.size() - 2);
    return a_tag;
}

// The values of the open tags of one kind. Deeper nesting than it holds replaces the innermost value.
template <class T>
class Nesting {
public:
    explicit Nesting(T a_outermost) { m_values[0] = a_outermost; }

    const T& Current() const { return m_values[m_depth]; }
    void Open(const T& a_value) { m_values[m_depth = std::min(m_depth + 1, m_values.size() - 1)] = a_value; }
    // The outermost value is not closed, so a surplus closing tag changes nothing.
    void Close() { m_depth -= m_depth > 0 ? 1 : 0; }

private:
    std::array<T, 8> m_values{};
    size_t m_depth = 0;
};

class Parser {
public:
    Parser(float a_size, std::vector<StyledCharacter>& a_characters)
        : m_baseSize(a_size), m_sizes(a_size), m_characters(a_characters)
    {}

    void Add(char32_t a_code, size_t a_offset, std::string_view a_sprite = {})
    {
        m_characters.push_back(
            {a_code, static_cast<uint32_t>(a_offset), m_sizes.Current(), m_colors.Current(), m_isUnderlined, a_sprite});
    }

    // False for what is not a tag.
    bool Apply(std::string_view a_tag, size_t a_offset)
    {
        if (a_tag == "u" || a_tag == "/u") {
            // A flag rather than a nesting: one </u> ends the underline however many <u> came
            // before.
            m_isUnderlined = a_tag == "u";
        } else if (a_tag == "/color") {
            m_colors.Close();
        } else if (a_tag == "/size") {
            m_sizes.Close();
        } else if (const auto color = ParseColor(ValueOf(a_tag, "color=").value_or(""))) {
            m_colors.Open(color);
        } else if (const auto size = ParseSize(ValueOf(a_tag, "size=").value_or(""), m_baseSize)) {
            m_sizes.Open(*size);
        } else if (const auto name = ValueOf(a_tag, "sprite name="); name && !name->empty()) {
            Add(kObjectReplacement, a_offset, *name);
        } else {
            // A known tag with a bad value, such as size=big, ends here too and is shown as
            // written.
            return false;
        }
        return true;
    }

private:
    float m_baseSize;
    Nesting<float> m_sizes;
    Nesting<std::optional<Color>> m_colors{std::nullopt};
    bool m_isUnderlined = false;
    std::vector<StyledCharacter>& m_characters;
};

} // namespace

std::string Literal(std::string_view a_text)
{
    return Replace(a_text, "<", kLiteralBracketBytes);
}

std::string PlainText(std::string_view a_text)
{
    std::vector<StyledCharacter> characters;
    ParseRichText(a_text, ETags::Apply, 1, characters);
    std::string plain;
    for (const StyledCharacter& character : characters) {
        size_t end = character.offset;
        // Decoding again from the offset finds where the character ends. The source bytes are
        // copied rather than the decoded code, so malformed bytes come through unchanged.
        Decode(a_text, end);
        if (character.sprite.empty())
            plain += a_text.substr(character.offset, end - character.offset);
    }
    return Replace(plain, kLiteralBracketBytes, "<");
}

void ParseRichText(std::string_view a_text, ETags a_tags, float a_size, std::vector<StyledCharacter>& a_characters)
{
    a_characters.clear();
    Parser parser(a_size, a_characters);
    for (size_t at = 0; at < a_text.size();) {
        const size_t start = at;
        const char32_t code = Decode(a_text, at);
        if (code == '<' && a_tags == ETags::Apply) {
            // Stopping at either bracket means that a '<' followed by another '<' before any '>'
            // is plain text, while the second one may still open a tag.
            const size_t length = a_text.substr(at, kMaxTagLength).find_first_of("<>");
            if (length != std::string_view::npos && a_text[at + length] == '>' &&
                parser.Apply(a_text.substr(at, length), start)) {
                // Steps over the tag and its '>': for <u> at 0, at is 1 and length is 1, which
                // leads to 3.
                at += length + 1;
                continue;
            }
        }
        parser.Add(code == kLiteralBracket ? U'<' : code, start);
    }
}

} // namespace cb
