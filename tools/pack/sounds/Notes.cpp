/*
 * Places each word of a note list after the words before it. ParseNotes splits off the length
 * behind the colon and the names of a chord, and ParsePitch turns each name into hertz by its
 * distance from A4 in semitones.
 */
#include "tools/pack/sounds/Notes.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace cb::pack {

namespace {

template <class T>
T ParseNumber(std::string_view a_text, const std::string& a_word)
{
    T number{};
    const auto [end, error] = std::from_chars(a_text.begin(), a_text.end(), number);
    // from_chars stops quietly at the first character that does not fit, so "2x" is caught by
    // comparing the end.
    if (error != std::errc() || end != a_text.end() || number < 0)
        throw std::runtime_error("'" + a_word + "' is not a note");
    return number;
}

double ParsePitch(const std::string& a_name)
{
    if (a_name == "x")
        return Note().hertz;
    constexpr std::string_view kScale = "C D EF G A B"; // a letter's position is its semitone
    const size_t letter = a_name.size() < 2 ? kScale.npos : kScale.find(a_name[0]);
    if (letter == kScale.npos)
        throw std::runtime_error("'" + a_name + "' is not a note");
    const int accidental = a_name[1] == '#' ? 1 : a_name[1] == 'b' ? -1 : 0;
    const int octave = ParseNumber<int>(std::string_view(a_name).substr(accidental ? 2 : 1), a_name);
    // A stands at position 9 of the scale, so A4 gives 0. C5 gives 12 + 0 - 9 = 3, or about 523.25
    // Hz.
    const int fromA4 = (octave - 4) * 12 + static_cast<int>(letter) + accidental - 9;
    return 440 * std::exp2(fromA4 / 12.0);
}

} // namespace

Phrase ParseNotes(const std::string& a_text)
{
    Phrase phrase;
    std::istringstream words(a_text);
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        const size_t colon = word.find(':');
        const double length = colon == word.npos ? 1 : ParseNumber<double>(word.substr(colon + 1), word);
        std::istringstream chord(word.substr(0, colon));
        for (std::string name; std::getline(chord, name, '+');) {
            // All names of a chord share one start and length. A rest adds no note, but still
            // moves the phrase on.
            if (name != "-")
                phrase.notes.push_back({phrase.length, length, ParsePitch(name)});
        }
        phrase.length += length;
    }
    return phrase;
}

} // namespace cb::pack
