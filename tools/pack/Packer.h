// Checks a content folder and packs it; docs/content.md describes both sides.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace cb {
class TypeRegistry;
}

namespace cb::pack {

struct PackOptions {
    std::filesystem::path content;
    std::filesystem::path testContent; // optional: one more bundle, which is in no manifest
    std::filesystem::path output;
    std::filesystem::path cache;
};

// Returns the faults, each as "file:line: what". All that is sound is packed even so.
std::set<std::string> Pack(const PackOptions& a_options, const TypeRegistry& a_types);

} // namespace cb::pack
