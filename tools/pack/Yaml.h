// Reads YAML sources into values that know their file and line.
#pragma once

#include "engine/base/Value.h"

#include <filesystem>
#include <initializer_list>

namespace cb::pack {

// Only unquoted true, false, ~ and decimal numbers are anything but text. "<<" merges a map in. Throws DataError.
Value LoadYaml(const std::filesystem::path& a_file);

// Throws DataError at the first key of a map that is not in the list.
void RejectUnknownKeys(const Value& a_map, std::initializer_list<std::string_view> a_known);

} // namespace cb::pack
