/*
 * Writes files only when their content differs, and lists folders in a repeatable order.
 */
#include "tools/pack/Files.h"

#include <glib.h>

#include <algorithm>
#include <stdexcept>

namespace cb::pack {

namespace fs = std::filesystem;

void WriteIfChanged(const fs::path& a_file, std::string_view a_bytes)
{
    // A missing file compares unequal even to empty bytes, so an empty file still gets created.
    if (ReadFileIfPresent(a_file) == a_bytes)
        return;
    fs::create_directories(a_file.parent_path());
    if (!g_file_set_contents_full(a_file.c_str(), a_bytes.data(), std::ssize(a_bytes), G_FILE_SET_CONTENTS_CONSISTENT,
                                  0666, nullptr))
        throw std::runtime_error("cannot write " + a_file.string());
}

std::vector<fs::path> ListFiles(const fs::path& a_folder)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(a_folder))
        return files;
    for (fs::recursive_directory_iterator entry(a_folder), end; entry != end; ++entry) {
        const char first = entry->path().filename().native().front();
        // Skipping a folder here also keeps the walk out of everything below it.
        if (first == '_' || first == '.')
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            files.push_back(entry->path());
    }
    // The file system yields entries in no fixed order, and the order of assets in a bundle
    // follows this list.
    std::ranges::sort(files, {}, [](const fs::path& a_path) -> const std::string& { return a_path.native(); });
    return files;
}

} // namespace cb::pack
