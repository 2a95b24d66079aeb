// The downloaded bundles, kept on disk by name and content hash.
#pragma once

#include "engine/assets/BundleFormat.h"
#include "engine/assets/ContentHash.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace cb {

// None of these throws: a cache that cannot be read or written only costs a download.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path a_folder) : m_folder(std::move(a_folder)) {}

    // Nothing when that version is absent or damaged. The files are read from disk as they are asked for; a later
    // change to the stored file does not reach them.
    std::unique_ptr<const BundleFiles> Open(std::string_view a_name, const ContentHash& a_hash) const;

    // False, and nothing is stored, when the bytes do not have that hash: the download has failed. A failure to write
    // is only logged.
    bool Store(std::string_view a_name, const ContentHash& a_hash, std::string_view a_bytes);

    void RemoveOtherVersions(std::string_view a_name, const ContentHash& a_kept);

private:
    std::filesystem::path FolderOf(std::string_view a_name) const;

    std::filesystem::path m_folder;
};

} // namespace cb
