#include "engine/assets/BundleCache.h"

#include "engine/assets/BundleManifest.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace cb {

namespace {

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

std::optional<std::string> BundleCache::Read(std::string_view a_name, const ContentHash& a_hash) const
{
    std::optional<std::string> bytes;
    WarnOnFailure([&] { bytes = ReadFileIfPresent(FolderOf(a_name) / a_hash.ToHex()); });
    if (bytes && ContentHash::Of(*bytes) != a_hash)
        bytes.reset();
    return bytes;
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
    std::ranges::replace(folder, '/', '.');
    return m_folder / folder;
}

} // namespace cb
