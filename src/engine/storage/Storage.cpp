/*
 * Finds and makes the program's folders, opens the log, the preferences and the credentials in the
 * data folder, and registers the object that Current returns.
 */
#include "engine/storage/Storage.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <stdexcept>

namespace cb {
namespace {

Storage* g_current = nullptr;

std::filesystem::path UserFolder(const char* a_variable, const char* a_underHome)
{
    // The XDG rules ignore a relative path.
    if (const char* folder = std::getenv(a_variable); folder && folder[0] == '/')
        return folder;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / a_underHome;
    throw std::runtime_error("HOME is not set, so there is no folder for the player's data");
}

// Makes both folders and returns absolute paths, so a later change of the working directory does
// not move them. Only a failure for the data folder throws; the cache folder's is logged.
StorageFolders Create(StorageFolders a_folders)
{
    for (std::filesystem::path* folder : {&a_folders.data, &a_folders.cache}) {
        std::error_code error;
        std::filesystem::create_directories(*folder, error);
        // A data folder that is read-only, or full, may have no room for the cache beneath it.
        if (error && folder == &a_folders.data)
            throw std::system_error(error, "cannot make the folder " + folder->string());
        if (error)
            Log(ELogLevel::Warning, "Storage",
                fmt::format("cannot make the folder {}: {}", folder->string(), error.message()));
        *folder = std::filesystem::absolute(*folder);
    }
    return a_folders;
}

} // namespace

StorageFolders StorageFolders::OfUser(std::string_view a_program)
{
    // With XDG_DATA_HOME unset and HOME at /home/player, the program "cards" gets
    // /home/player/.local/share/cards.
    return {UserFolder("XDG_DATA_HOME", ".local/share") / a_program,
            UserFolder("XDG_CACHE_HOME", ".cache") / a_program};
}

StorageFolders StorageFolders::Under(const std::filesystem::path& a_folder)
{
    return {a_folder, a_folder / "cache"};
}

// folders is declared first in the class and so is initialised first; the other members build
// their paths from it.
Storage::Storage(StorageFolders a_folders)
    : folders(Create(std::move(a_folders))), crashLog(folders.data / "crash.log"),
      preferences(folders.data / "preferences.json"),
      protectedStore(folders.data / "credentials.bin", folders.data / "credentials.key")
{
    // A constructor that throws runs no ~Storage, so the existing object stays the current one.
    if (g_current)
        throw std::logic_error("a Storage already exists");
    g_current = this;
}

Storage::~Storage()
{
    g_current = nullptr;
}

Storage& Storage::Current()
{
    if (!g_current)
        throw std::logic_error("there is no Storage");
    return *g_current;
}

} // namespace cb
