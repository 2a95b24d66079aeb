/*
 * Reads, writes and deletes text files, with each path resolved against the data folder of the
 * current storage.
 */
#include "core/utility/SaveUtility.h"

#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

namespace cb::SaveUtility {
namespace {

std::filesystem::path PathOf(std::string_view a_relativePath)
{
    // The path must be relative: with an absolute one, the / operator drops the folder.
    return Storage::Current().folders.data / a_relativePath;
}

} // namespace

void SaveText(std::string_view a_text, std::string_view a_relativePath)
{
    WriteFileAtomically(PathOf(a_relativePath), a_text);
}

std::string LoadText(std::string_view a_relativePath)
{
    return ReadFile(PathOf(a_relativePath));
}

void DeleteJSON(std::string_view a_relativePath)
{
    // A missing file only makes this return false; other failures throw.
    std::filesystem::remove(PathOf(a_relativePath));
}

} // namespace cb::SaveUtility
