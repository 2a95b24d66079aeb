/*
 * Keeps the open bundles in the order in which names are looked up, with the built-in one in
 * front. Bundles from bytes or files all pass through the last Open, which builds the new bundle
 * before it drops one of the same name; the variants that return a pointer log a DataError and
 * return null.
 */
#include "engine/assets/AssetLibrary.h"

#include "engine/assets/Archive.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/TextLayout.h"

#include <fcntl.h>

#include <system_error>

namespace cb {

Bundle& AssetLibrary::OpenBuiltin()
{
    // The source outlives this call and may outlive the library, hence the Ref and its test.
    TextLayout::SetSpriteSource(
        [library = Ref(this)](std::string_view a_name) { return library ? library->Load<Sprite>(a_name) : nullptr; });
    const std::filesystem::path file = PackedContentFolder() / kBuiltinBundleFile;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
    // The archive owns the descriptor from here on, whether or not it opens.
    return Open(std::string(kBuiltinName), Archive::FromDescriptor(descriptor));
}

Bundle* AssetLibrary::Open(std::string a_name, std::string a_bytes)
{
    std::unique_ptr<Archive> archive;
    try {
        archive = std::make_unique<Archive>(std::move(a_bytes));
    } catch (const DataError& error) {
        Log(ELogLevel::Error, "AssetLibrary", fmt::format("Bundle \"{}\" cannot be opened: {}", a_name, error.what()));
        return nullptr;
    }
    return TryOpen(std::move(a_name), std::move(archive));
}

Bundle* AssetLibrary::TryOpen(std::string a_name, std::unique_ptr<const BundleFiles> a_files)
{
    try {
        // The name is copied, as the message below still needs it.
        return &Open(a_name, std::move(a_files));
    } catch (const DataError& error) {
        Log(ELogLevel::Error, "AssetLibrary", fmt::format("Bundle \"{}\" cannot be opened: {}", a_name, error.what()));
        return nullptr;
    }
}

Bundle& AssetLibrary::Open(std::string a_name, std::unique_ptr<const BundleFiles> a_files)
{
    // If this throws, a bundle already open under the name stays as it was.
    auto bundle = std::make_unique<Bundle>(a_name, std::move(a_files), *this);
    std::erase_if(m_bundles, [&](const auto& a_open) { return a_open->Name() == a_name; });
    // A replaced bundle moves to the back: opening A again in builtin, A, B gives builtin, B, A.
    return **m_bundles.insert(a_name == kBuiltinName ? m_bundles.begin() : m_bundles.end(), std::move(bundle));
}

void AssetLibrary::CloseDownloaded()
{
    std::erase_if(m_bundles, [](const auto& a_open) { return a_open->Name() != kBuiltinName; });
}

void AssetLibrary::ReleaseUnused()
{
    // Releasing a template can leave its pictures unused in turn.
    for (bool released = true; std::exchange(released, false);) {
        // Repeats until a round releases nothing. If a sprite is visited before the template that
        // holds it, the first round frees the template and the second the sprite. The |= does not
        // short-circuit, so each round visits every downloaded bundle.
        for (const auto& bundle : m_bundles)
            released |= bundle->Name() != kBuiltinName && bundle->ReleaseUnused();
    }
}

Bundle* AssetLibrary::FindBundle(std::string_view a_name) const
{
    const auto found = std::ranges::find(m_bundles, a_name, &Bundle::Name);
    return found == m_bundles.end() ? nullptr : found->get();
}

Bundle* AssetLibrary::FindHolder(std::string_view a_assetName) const
{
    const auto found =
        std::ranges::find_if(m_bundles, [&](const auto& a_open) { return a_open->Contains(a_assetName); });
    return found == m_bundles.end() ? nullptr : found->get();
}

std::shared_ptr<Asset> AssetLibrary::Find(std::string_view a_name, const std::type_info& a_type)
{
    for (const auto& bundle : m_bundles) {
        // Null sends the search on to the next bundle, but an asset that fails to build throws and
        // ends it, so a damaged asset is not replaced by a namesake.
        if (std::shared_ptr<Asset> asset = bundle->Load(a_name, a_type))
            return asset;
    }
    return nullptr;
}

AssetLibrary& Assets()
{
    return Stage::Current().Service<AssetLibrary>();
}

} // namespace cb
