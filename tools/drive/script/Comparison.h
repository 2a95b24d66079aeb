// The end of a check, such as `contains "Gold"`, `>= 3` or just `12`.
#pragma once

#include "engine/base/Value.h"
#include "tools/drive/script/Words.h"

namespace cb::drive {

class Comparison {
public:
    explicit Comparison(Words& a_words);

    bool HoldsFor(const std::string& a_actual) const;
    // "not" and "lacks": among several candidates, these must hold for all, and the others for one.
    bool IsNegative() const;

private:
    enum class EOperator { Is, Not, Contains, Lacks, Less, AtMost, More, AtLeast };

    EOperator m_operator = EOperator::Is;
    std::string m_expected;
};

// A string as it stands, anything else as JSON.
std::string ToText(const Value& a_value);

// JSON if it is that, else a string.
Value FromText(const std::string& a_text);

} // namespace cb::drive
