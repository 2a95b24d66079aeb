// The words of one line of a journey, taken from left to right.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cb::drive {

// A line that is malformed, or whose demand the game does not meet.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Variables = std::map<std::string, std::string>;

// What cannot be taken throws StepFailure.
class Words {
public:
    explicit Words(std::vector<std::string> a_words) : m_words(std::move(a_words)) {}

    // Splits at spaces outside quotes and brackets, drops a comment, and replaces $name and ${name}.
    static Words Split(std::string_view a_line, const Variables& a_variables);

    bool IsEmpty() const { return m_next == m_words.size(); }
    bool NextIsNumber() const;
    std::vector<std::string> Rest() const
    {
        return {m_words.begin() + static_cast<std::ptrdiff_t>(m_next), m_words.end()};
    }

    // a_what names the word in the complaint when it is missing.
    std::string Take(std::string_view a_what);
    double TakeNumber(std::string_view a_what);
    std::vector<std::string> TakeRest();
    bool TakeIf(std::string_view a_word);
    // Cuts off and returns what follows a word; nothing when the word is not there.
    std::optional<Words> SplitAt(std::string_view a_word);
    void ExpectEnd() const;

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

std::optional<double> ParseNumber(std::string_view a_text);

} // namespace cb::drive
