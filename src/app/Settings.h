// Reads the settings: their file, and the size of the window.
#pragma once

#include "core/Config.h"
#include "engine/base/Math.h"

#include <filesystem>
#include <string_view>

namespace cb {

// A key that is left out keeps its default. Throws DataError, naming the key, for an unknown key or a bad value.
Config ParseSettings(std::string_view a_json);

// As above, with the file's name in the message.
Config ReadSettings(const std::filesystem::path& a_file);

// "1280x720". Throws when it is no size that a window can have.
Vec2i ParseWindowSize(std::string_view a_text);

} // namespace cb
