// What each kind of source file becomes. A new kind is a function and a line in FindBaker's table.
#pragma once

#include <filesystem>
#include <span>

namespace cb::pack {

class BakeCache;
class BundleBuilder;
class Expander;
class Faults;
class TextTable;

struct BakeContext {
    BundleBuilder& bundle;
    Faults& faults;
    Expander& expander;
    const TextTable& texts;
    const BakeCache& cache;
    bool sharesPagesAcrossFolders = false;
};

// Takes all of a bundle's files of its extension at once.
using Baker = void (*)(std::span<const std::filesystem::path> a_files, BakeContext& a_context);

// Null for an extension that is not content.
Baker FindBaker(const std::string& a_extension);

} // namespace cb::pack
