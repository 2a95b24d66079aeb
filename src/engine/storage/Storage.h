// Everything that the program keeps on the device. One exists at a time, owned by the program or by a test.
#pragma once

#include "engine/storage/CrashLog.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"

#include <filesystem>
#include <string_view>

namespace cb {

struct StorageFolders {
    // The user's XDG data and cache folders for a program.
    static StorageFolders OfUser(std::string_view a_program);
    // Everything under one folder.
    static StorageFolders Under(const std::filesystem::path& a_folder);

    std::filesystem::path data;
    std::filesystem::path cache; // what can be fetched again
};

class Storage {
public:
    // Throws when the data folder cannot be made. Without a cache folder, what would be cached is fetched again.
    explicit Storage(StorageFolders a_folders);
    ~Storage();

    // Throws when there is none.
    static Storage& Current();

    const StorageFolders folders;
    CrashLog crashLog;
    Preferences preferences;
    ProtectedStore protectedStore;
};

inline Preferences& Prefs()
{
    return Storage::Current().preferences;
}

} // namespace cb
