/*
 * Turns one line into words and hands them out from left to right. Split does all the parsing of
 * quotes, brackets, escapes and variables, and afterwards m_next marks the first word not yet
 * taken. The Take methods advance it, and ExpectEnd is for the caller that wants nothing left
 * over.
 */
#include "tools/drive/script/Words.h"

#include <charconv>

#include <utility>

namespace cb::drive {

namespace {

bool IsNameCharacter(char a_character)
{
    return std::isalnum(static_cast<unsigned char>(a_character)) || a_character == '_';
}

// Takes the name that follows a '$' off the text, and gives its value. A '$' before anything else stands for itself.
std::string TakeVariable(std::string_view& a_text, const Variables& a_variables)
{
    // The flag also serves as a count: it is 1 when there is a brace to skip and 0 when there is
    // none.
    const bool isBraced = a_text.starts_with('{');
    a_text.remove_prefix(isBraced);
    const std::string name(a_text.begin(), std::ranges::find_if_not(a_text, IsNameCharacter));
    a_text.remove_prefix(std::min(a_text.size(), name.size() + isBraced));
    if (name.empty())
        return "$";
    const auto found = a_variables.find(name);
    if (found == a_variables.end())
        throw StepFailure("$" + name + " has no value");
    return found->second;
}

} // namespace

Words Words::Split(std::string_view a_line, const Variables& a_variables)
{
    std::vector<std::string> words;
    bool isInWord = false;
    bool isQuoted = false;
    int brackets = 0; // between them, JSON is kept as it is written
    while (!a_line.empty()) {
        const char character = a_line.front();
        a_line.remove_prefix(1);
        if (!isQuoted && brackets == 0 && std::isspace(static_cast<unsigned char>(character))) {
            isInWord = false;
            continue;
        }
        // Only at the start of a word does '#' open a comment, so `a#b` stays one word.
        if (!isInWord && character == '#')
            break;
        // An opening quote already begins a word, so `""` gives an empty word rather than none.
        if (!std::exchange(isInWord, true))
            words.emplace_back();

        std::string& word = words.back();
        if (character == '$') {
            // The value is appended without being scanned again, so spaces, quotes or brackets in
            // it neither split the word nor count as open. This holds inside quotes too.
            word += TakeVariable(a_line, a_variables);
        } else if (character == '\\' && !a_line.empty()) {
            // An escaped quote or bracket is plain text and changes no state. A backslash that
            // ends the line falls through to the last branch and is kept.
            word += a_line.front() == 'n' ? '\n' : a_line.front();
            a_line.remove_prefix(1);
        } else {
            isQuoted ^= character == '"';
            // Brackets inside a quoted string do not count, so `["]"]` closes where it should.
            if (!isQuoted)
                brackets += (character == '[' || character == '{') - (character == ']' || character == '}');
            // Quotes vanish from plain words but stay within brackets, where JSON needs them: `"a
            // b"` gives a b, while `["a b"]` is unchanged.
            if (character != '"' || brackets != 0)
                word += character;
        }
    }
    if (isQuoted || brackets != 0)
        throw StepFailure("a quote or a bracket is left open");
    return Words(std::move(words));
}

bool Words::NextIsNumber() const
{
    return !IsEmpty() && ParseNumber(m_words[m_next]);
}

std::string Words::Take(std::string_view a_what)
{
    if (IsEmpty())
        throw StepFailure(fmt::format("the line lacks {}", a_what));
    return m_words[m_next++];
}

double Words::TakeNumber(std::string_view a_what)
{
    if (!NextIsNumber())
        throw StepFailure(fmt::format("the line lacks a number for {}", a_what));
    return *ParseNumber(m_words[m_next++]);
}

std::vector<std::string> Words::TakeRest()
{
    std::vector<std::string> rest = Rest();
    m_next = m_words.size();
    return rest;
}

bool Words::TakeIf(std::string_view a_word)
{
    const bool isNext = !IsEmpty() && m_words[m_next] == a_word;
    m_next += isNext;
    return isNext;
}

std::optional<Words> Words::SplitAt(std::string_view a_word)
{
    // Words already taken are not searched.
    const auto found = std::find(m_words.begin() + static_cast<std::ptrdiff_t>(m_next), m_words.end(), a_word);
    if (found == m_words.end())
        return std::nullopt;
    // Copied before the erase destroys them. The separator itself ends up in neither part, and
    // m_next stays valid because only words from it onwards are cut.
    Words after({found + 1, m_words.end()});
    m_words.erase(found, m_words.end());
    return after;
}

void Words::ExpectEnd() const
{
    if (!IsEmpty())
        throw StepFailure("'" + m_words[m_next] + "' is one word too many");
}

std::optional<double> ParseNumber(std::string_view a_text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(a_text.begin(), a_text.end(), number);
    // The whole text must be one finite number: "3px", "inf" and the empty text give nothing.
    return error == std::errc() && end == a_text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace cb::drive
