/*
 * Reads a bundle's index when it is opened and builds each asset when it is first asked for. Load
 * finds an entry by name and kind, LoadAt returns the asset it holds or has Build make one, and
 * the entry keeps the result until ReleaseUnused finds no other holder. Templates and data receive
 * a BundleResolver for the names they mention, which leads back into Load, so building can nest.
 * Sprites cut from the same page file share one texture through m_pages.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/PackedSprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Json.h"
#include "engine/base/ScopeExit.h"
#include "engine/render/Texture.h"
#include "engine/scene/TemplateReader.h"
#include "engine/text/Font.h"

#include <mutex>
#include <optional>

namespace cb {

namespace {

EAssetKind KindOf(const std::type_info& a_type)
{
    if (a_type == typeid(Sprite))
        return EAssetKind::Sprite;
    if (a_type == typeid(Font))
        return EAssetKind::Font;
    if (a_type == typeid(AudioClip))
        return EAssetKind::Sound;
    if (a_type == typeid(TextAsset))
        return EAssetKind::Text;
    // Every type not listed counts as Data, so a match of kinds does not prove the exact type;
    // AssetLibrary::Load settles that with its cast.
    return a_type == typeid(NodeTemplate) ? EAssetKind::Template : EAssetKind::Data;
}

bool Fits(const PackedAsset& a_packed, const std::type_info& a_type)
{
    // Asking for a plain Asset accepts any kind.
    return a_type == typeid(Asset) || a_packed.kind == KindOf(a_type);
}

// Looks a name up as the assets of one bundle mean it.
class BundleResolver final : public AssetResolver {
public:
    BundleResolver(Bundle& a_bundle, AssetLibrary& a_library) : m_bundle(a_bundle), m_library(a_library) {}

    std::shared_ptr<Asset> Find(std::string_view a_name, const std::type_info& a_type) override
    {
        // The bundle's own assets come first here, even before a built-in one of the same name,
        // whereas the library starts with the built-in bundle.
        std::shared_ptr<Asset> own = m_bundle.Load(a_name, a_type);
        // The built-in assets are in use before any other bundle is there.
        return own || &m_bundle == m_library.Builtin() ? own : m_library.Find(a_name, a_type);
    }

private:
    Bundle& m_bundle;
    AssetLibrary& m_library;
};

// A page's file, read when the sprite is built, so that a missing page fails it, and again for each later decoding:
// a page on the device needs no copy of its bytes.
class PageFile {
public:
    PageFile(std::shared_ptr<const BundleFiles> a_files, std::string a_name)
        : m_files(std::move(a_files)), m_name(std::move(a_name)), m_first(m_files->ReadBytes(m_name))
    {}

    // On any thread.
    std::string Read()
    {
        {
            // The first call takes the bytes read by the constructor, and later ones read the file
            // again. The lock covers only the handover, so that threads do not wait here for each
            // other's reading.
            const std::lock_guard lock(m_mutex);
            if (m_first)
                return *std::exchange(m_first, std::nullopt);
        }
        return m_files->ReadBytes(m_name);
    }

private:
    // Shared with the bundle, so a texture that outlives it can still read its page. This and
    // m_name must stay declared before m_first, whose initializer uses both.
    const std::shared_ptr<const BundleFiles> m_files;
    const std::string m_name;
    std::mutex m_mutex;
    std::optional<std::string> m_first;
};

} // namespace

Bundle::Bundle(std::string a_name, std::unique_ptr<const BundleFiles> a_files, AssetLibrary& a_library)
    : m_name(std::move(a_name)), m_files(std::move(a_files)), m_library(a_library)
{
    for (PackedAsset& packed : FromValue<std::vector<PackedAsset>>(m_files->ReadData(kBundleIndexFile))) {
        // Must come before the next line, which moves the name away. The size before the push is
        // the index that the new entry will get.
        m_byName.emplace(packed.name, m_entries.size());
        m_entries.push_back({std::move(packed)});
    }
}

std::shared_ptr<Asset> Bundle::Load(std::string_view a_name, const std::type_info& a_type)
{
    // Assets of different kinds may share a name, so a sprite and a sound both called Click are
    // told apart by the type asked for.
    for (auto [named, end] = m_byName.equal_range(a_name); named != end; ++named) {
        if (Fits(m_entries[named->second].packed, a_type))
            return LoadAt(named->second);
    }
    return nullptr;
}

std::vector<std::string> Bundle::NamesOf(const std::type_info& a_type) const
{
    std::vector<std::string> names;
    for (const Entry& entry : m_entries) {
        if (Fits(entry.packed, a_type))
            names.push_back(entry.packed.name);
    }
    return names;
}

std::shared_ptr<Asset> Bundle::LoadAt(size_t a_index)
{
    Entry& entry = m_entries.at(a_index);
    if (entry.asset)
        return entry.asset;
    // Reached when building an asset leads back to itself: A asks for B, B asks for A, and A's
    // entry is still marked. Without this the calls would never end.
    if (entry.isLoading)
        throw DataError(entry.packed.name + " is among the assets that it refers to");

    entry.isLoading = true;
    // Also clears the mark when Build throws. The entry then stays empty, and the next request
    // tries again.
    const ScopeExit done([&entry] { entry.isLoading = false; });
    entry.asset = Build(entry.packed);
    entry.asset->SetName(entry.packed.name);
    return entry.asset;
}

bool Bundle::ReleaseUnused()
{
    bool released = false;
    for (Entry& entry : m_entries) {
        // A count of 1 means that only the entry holds the asset; one that is not loaded counts 0
        // and is passed over.
        if (entry.asset.use_count() == 1) {
            entry.asset.reset();
            released = true;
        }
    }
    // After the assets, as a sprite released above may have been the last holder of its page.
    std::erase_if(m_pages, [](const auto& a_page) { return a_page.second.use_count() == 1; });
    return released;
}

std::shared_ptr<Asset> Bundle::Build(const PackedAsset& a_packed)
{
    BundleResolver resolver(*this, m_library);
    switch (a_packed.kind) {
    case EAssetKind::Sprite:
        return BuildSprite(a_packed);
    case EAssetKind::Font:
        return std::make_shared<Font>(m_files->ReadBytes(a_packed.file));
    case EAssetKind::Sound:
        return std::make_shared<AudioClip>(m_files->ReadBytes(a_packed.file));
    case EAssetKind::Text:
        return std::make_shared<TextAsset>(m_files->ReadBytes(a_packed.file));
    case EAssetKind::Template:
        return ReadTemplate(m_files->ReadData(a_packed.file), m_library.Types(), resolver);
    case EAssetKind::Data:
        return ReadDataAsset(m_files->ReadData(a_packed.file), m_library.Types(), resolver);
    }
    // Reached when the kind is none of the values above.
    throw DataError(a_packed.name + " is of an unknown kind");
}

std::shared_ptr<Asset> Bundle::BuildSprite(const PackedAsset& a_packed)
{
    const auto sprite = FromValue<PackedSprite>(a_packed.details);
    const Vec2i pageSize(sprite.pageWidth, sprite.pageHeight);
    const auto [narrowest, widest] = std::minmax({pageSize.x, pageSize.y});
    const SpriteShape& shape = sprite.shape;
    // Tested before m_pages is touched, so a refused sprite leaves no slot behind. Both sides of
    // the page must be within Bitmap::kMaxSide, and the shape's size and unitsPerCell above zero.
    if (narrowest == 0 || widest > Bitmap::kMaxSide ||
        !(std::min({shape.size.x, shape.size.y, shape.unitsPerCell}) > 0))
        throw DataError(a_packed.name + " has an impossible size");

    // Creates an empty slot for a page not seen before. If making the texture throws, the slot
    // stays empty and the next sprite on that page tries again.
    std::shared_ptr<const Texture>& page = m_pages[a_packed.file];
    if (!page)
        page = Texture::FromPng(pageSize,
                                [file = std::make_shared<PageFile>(m_files, a_packed.file)] { return file->Read(); });
    return std::make_shared<Sprite>(page, Vec2i(sprite.x, sprite.y), Vec2i(sprite.pixelWidth, sprite.pixelHeight),
                                    shape);
}

} // namespace cb
