/*
 * Keeps each bundle version as one file, named by the hex of its hash, in a folder derived from
 * the bundle's name. Store checks the bytes against the hash before it writes, and Open checks
 * them again as they come off the disk, so a file that has changed since counts as absent.
 * FolderOf throws for a name that is not valid, which WarnOnFailure turns into a logged warning.
 */
#include "engine/assets/BundleCache.h"

#include "engine/assets/Archive.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace cb {

namespace {

// Filesystem errors end here too, since std::filesystem::filesystem_error derives from
// std::runtime_error. Exceptions of other families, such as std::bad_alloc, pass through.
template <class Function>
void WarnOnFailure(Function a_function)
{
    try {
        a_function();
    } catch (const std::runtime_error& error) {
        Log(ELogLevel::Warning, "BundleCache", error.what());
    }
}

} // namespace

std::unique_ptr<const BundleFiles> BundleCache::Open(std::string_view a_name, const ContentHash& a_hash) const
{
    std::unique_ptr<const BundleFiles> files;
    WarnOnFailure([&] {
        // The hash is taken through the descriptor that the archive then reads, so that the file that was checked is
        // the one that is read, even if another takes its name meanwhile.
        const std::filesystem::path path = FolderOf(a_name) / a_hash.ToHex();
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        std::string bytes;
        std::array<char, 65'536> block;
        ssize_t count = 0;
        while ((count = read(descriptor, block.data(), block.size())) != 0) {
            if (count > 0)
                bytes.append(block.data(), static_cast<size_t>(count));
            else if (errno != EINTR)
                break;
        }
        // A count other than 0 means that the loop gave up on a read error. The seek undoes the
        // reads above, which left the descriptor's offset at the end of the file.
        if (count != 0 || ContentHash::Of(bytes) != a_hash || lseek(descriptor, 0, SEEK_SET) != 0) {
            close(descriptor);
            return;
        }
        files = Archive::FromDescriptor(descriptor);
    });
    return files;
}

bool BundleCache::Store(std::string_view a_name, const ContentHash& a_hash, std::string_view a_bytes)
{
    if (ContentHash::Of(a_bytes) != a_hash)
        return false;
    WarnOnFailure([&] { WriteFileAtomically(FolderOf(a_name) / a_hash.ToHex(), a_bytes); });
    return true;
}

void BundleCache::RemoveOtherVersions(std::string_view a_name, const ContentHash& a_kept)
{
    WarnOnFailure([&] {
        // For a folder that does not exist the iterator throws, so a warning is logged and nothing
        // is removed.
        for (const auto& version : std::filesystem::directory_iterator(FolderOf(a_name))) {
            if (version.path().filename() != a_kept.ToHex())
                std::filesystem::remove(version);
        }
    });
}

// One flat folder a bundle, so that "graphics" would not contain "graphics/ui".
std::filesystem::path BundleCache::FolderOf(std::string_view a_name) const
{
    if (!IsValidBundleName(a_name))
        throw std::runtime_error("not a bundle name");
    std::string folder(a_name);
    // A valid name has no '.', so two bundles cannot meet in one folder: "graphics/ui" becomes
    // "graphics.ui", which no bundle can be called.
    std::ranges::replace(folder, '/', '.');
    return m_folder / folder;
}

} // namespace cb
