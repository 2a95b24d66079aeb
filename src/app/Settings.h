// Reads the settings file.
#pragma once

#include "core/Config.h"

#include <filesystem>
#include <string_view>

namespace cb {

// A key that is left out keeps its default. Throws DataError, naming the key, for an unknown key or a bad value.
Config ParseSettings(std::string_view a_json);

// As above, with the file's name in the message.
Config ReadSettings(const std::filesystem::path& a_file);

} // namespace cb
