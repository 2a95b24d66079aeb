/*
 * Reads the end of a check off a line's words and later tests texts against it. The constructor
 * takes an optional operator and then the expected text, and HoldsFor tries equality, containment
 * or numeric order with them.
 */
#include "tools/drive/script/Comparison.h"

#include "engine/base/Json.h"

namespace cb::drive {

namespace {

constexpr double kTolerance = 1e-3; // fields are floats

} // namespace

Comparison::Comparison(Words& a_words)
{
    constexpr std::array kWords{"is", "not", "contains", "lacks", "<", "<=", ">", ">="}; // in the order of EOperator
    // TakeIf consumes the word it matches, so the search stops with just one operator taken.
    // Without a match nothing is taken and the operator stays Is: `12` means `is 12`.
    const auto found = std::ranges::find_if(kWords, [&](const char* a_word) { return a_words.TakeIf(a_word); });
    if (found != kWords.end())
        m_operator = static_cast<EOperator>(found - kWords.begin());
    m_expected = a_words.Take("the value to compare with");
}

bool Comparison::IsNegative() const
{
    return m_operator == EOperator::Not || m_operator == EOperator::Lacks;
}

bool Comparison::HoldsFor(const std::string& a_actual) const
{
    // Not-a-number, which is neither less nor more than anything, unless both sides are numbers.
    const double difference = ParseNumber(a_actual).value_or(NAN) - ParseNumber(m_expected).value_or(NAN);
    // Text "3.0" equals an expected "3" through the numbers. With a not-a-number difference only
    // identical text is equal.
    const bool isEqual = a_actual == m_expected || std::abs(difference) < kTolerance;
    switch (m_operator) {
    case EOperator::Is:
    case EOperator::Not:
        return isEqual != IsNegative();
    case EOperator::Contains:
    case EOperator::Lacks:
        return (a_actual.find(m_expected) != a_actual.npos) != IsNegative();
    case EOperator::Less:
        // Near-equal numbers are not less: 2.9995 fails `< 3` but passes `<= 3`.
        return difference < 0 && !isEqual;
    case EOperator::AtMost:
        return difference < 0 || isEqual;
    case EOperator::More:
        return difference > 0 && !isEqual;
    case EOperator::AtLeast:
        return difference > 0 || isEqual;
    }
    return false;
}

std::string ToText(const Value& a_value)
{
    return a_value.IsString() ? a_value.AsString() : WriteJson(a_value);
}

Value FromText(const std::string& a_text)
{
    return TryParseJson(a_text).value_or(a_text);
}

} // namespace cb::drive
