// A bundle that a test writes out in place.
#pragma once

#include <map>
#include <string>

namespace cb {

// Replaces the open bundle of that name. Each asset is a name and the JSON of a template, or of a data asset.
void OpenMemoryBundle(const std::string& a_name, const std::map<std::string, std::string>& a_assets);

} // namespace cb
