// Writes zip archives that depend on nothing but their files.
#pragma once

#include <map>
#include <string>

namespace cb::pack {

std::string WriteZip(const std::map<std::string, std::string>& a_files);

} // namespace cb::pack
