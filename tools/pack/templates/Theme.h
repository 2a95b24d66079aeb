// The named colours, numbers and styles that all templates share.
#pragma once

#include "engine/base/Value.h"

namespace cb::pack {

class Theme {
public:
    // An entry may itself refer to others.
    explicit Theme(Value a_entries = {}) : m_entries(std::move(a_entries)) {}

    // Replaces every "theme.<name>" and "style: <name>" in a value.
    void Apply(Value& a_value) const { Apply(a_value, 0); }

private:
    void Apply(Value& a_value, int a_depth) const;
    const Value& Entry(const Value& a_reference) const;

    Value m_entries;
};

} // namespace cb::pack
