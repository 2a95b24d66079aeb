// The packer's file operations. Each throws when it fails.
#pragma once

#include "engine/storage/Files.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cb::pack {

// Makes the file's folder. The file is replaced in one step, since a running server may be reading it.
void WriteIfChanged(const std::filesystem::path& a_file, std::string_view a_bytes);

// The files under a folder, sorted, without those whose own name or folder starts with '_' or '.'. A folder that does
// not exist has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& a_folder);

} // namespace cb::pack
