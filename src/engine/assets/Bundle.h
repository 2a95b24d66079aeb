// An open bundle. Each asset is built when first asked for, and kept until it is released.
#pragma once

#include "engine/assets/BundleFormat.h"
#include "engine/base/Object.h"
#include "engine/scene/Asset.h"

#include <map>

namespace cb {

class AssetLibrary;
class Texture;

// Loading throws DataError for an asset that is damaged.
class Bundle : public Object {
public:
    // Throws DataError when the index is damaged.
    Bundle(std::string a_name, std::unique_ptr<const BundleFiles> a_files, AssetLibrary& a_library);

    const std::string& Name() const { return m_name; }
    bool Contains(std::string_view a_name) const { return m_byName.contains(a_name); }

    // Null when the bundle has no T of that name. Assets of different kinds may share a name.
    template <class T>
    std::shared_ptr<T> Load(std::string_view a_name)
    {
        return std::dynamic_pointer_cast<T>(Load(a_name, typeid(T)));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll()
    {
        std::vector<std::shared_ptr<T>> all;
        for (const std::string& name : NamesOf(typeid(T))) {
            if (std::shared_ptr<T> asset = Load<T>(name))
                all.push_back(std::move(asset));
        }
        return all;
    }

    // These go by kind alone: all described data assets are one kind, and the class Asset stands for any.
    std::shared_ptr<Asset> Load(std::string_view a_name, const std::type_info& a_type);
    std::vector<std::string> NamesOf(const std::type_info& a_type) const;

    // By its place in the index.
    std::shared_ptr<Asset> LoadAt(size_t a_index);

    // Drops the assets and pages that only this bundle holds, and returns whether there was such an asset.
    bool ReleaseUnused();

private:
    struct Entry {
        PackedAsset packed;
        std::shared_ptr<Asset> asset;
        bool isLoading = false;
    };

    std::shared_ptr<Asset> Build(const PackedAsset& a_packed);
    std::shared_ptr<Asset> BuildSprite(const PackedAsset& a_packed);

    std::string m_name;
    std::shared_ptr<const BundleFiles> m_files; // shared with the pages, which read their files again
    AssetLibrary& m_library;
    std::vector<Entry> m_entries;
    std::multimap<std::string, size_t, std::less<>> m_byName;
    std::map<std::string, std::shared_ptr<const Texture>> m_pages; // by file
};

} // namespace cb
