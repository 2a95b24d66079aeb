// Lists as JSON, wrapped in a record: {"Items":[...]}.
#pragma once

#include "engine/base/Json.h"

#include <vector>

namespace cb::JsonHelper {

// Carries a list through the engine's JSON functions as the one field of a record: writing copies
// the list into the record, and reading hands back only the list.
template <class T>
struct Wrapper {
    std::vector<T> Items;

    void Fields(auto& a_json) { a_json("Items", Items); }
};

template <class T>
std::vector<T> FromJson(std::string_view a_json)
{
    // Without cb:: the name would find the template of this namespace instead of the engine's.
    return cb::FromJson<Wrapper<T>>(a_json).Items;
}

template <class T>
std::string ToJson(const std::vector<T>& a_array, EJsonLayout a_layout = EJsonLayout::Compact)
{
    return WriteJson(ToValue(Wrapper<T>{a_array}), a_layout);
}

} // namespace cb::JsonHelper
