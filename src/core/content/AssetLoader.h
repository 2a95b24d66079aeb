// Fetches the content bundles at start-up, and gives the whole game its assets by name and bundle.
#pragma once

#include "core/content/EStartUpResult.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Signal.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Task.h"

#include <map>
#include <vector>

namespace cb {

class HttpExchange;

using AssetList = std::vector<std::shared_ptr<Asset>>;

class AssetLoader : public Object {
public:
    // Closes what is open, then fetches the manifest and each bundle in turn, from the cache when it is there.
    Task InitAssetLoader();
    // "(12.50kB/s)"
    static std::string FormatDownloadSpeed(double a_bytesPerSecond);

    bool IsOpen(std::string_view a_assetBundleName) const;
    // False too when the bundle is not open.
    bool Holds(std::string_view a_path, std::string_view a_assetBundleName) const;

    // Null, with a warning, when the bundle does not hold the path. Throws when the bundle is not open.
    template <class T>
    std::shared_ptr<T> GetAssetFromBundle(std::string_view a_path, std::string_view a_assetBundleName) const
    {
        return std::dynamic_pointer_cast<T>(Load(a_path, a_assetBundleName, typeid(T)));
    }

    // From the first bundle that holds the path, the built-in one first: null when what it holds there is not a T, even
    // if a later bundle has one. Null too, and nothing is logged, when no bundle holds the path.
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view a_path) const
    {
        return std::dynamic_pointer_cast<T>(LoadFromAny(a_path, typeid(T)));
    }

    // Waits for the bundle to open, and calls back at the end of a frame with a shared_ptr<T>. It never calls back for
    // a path that the bundle does not hold, nor once the owner is gone.
    template <class T, std::derived_from<Object> Owner, class Function>
    void GetAssetFromBundleAsync(std::string_view a_path, std::string_view a_assetBundleName, Owner& a_owner,
                                 Function a_callback)
    {
        const Callback<std::shared_ptr<T>> typed(a_owner, std::move(a_callback));
        const auto cast = [typed](std::shared_ptr<Asset> a_asset) { typed(std::dynamic_pointer_cast<T>(a_asset)); };
        StartLoad(a_path, a_assetBundleName, typeid(T), {a_owner, cast});
    }

    // Throws when the bundle is not open.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllAssetFromBundle(std::string_view a_assetBundleName) const
    {
        std::vector<std::shared_ptr<T>> all;
        for (const std::shared_ptr<Asset>& asset : LoadAll(a_assetBundleName, typeid(T))) {
            if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset))
                all.push_back(std::move(typed));
        }
        return all;
    }

    // A task for the caller to start. The bundle must be open.
    Task GetAllAssetFromBundleAsync(std::string a_assetBundleName, Callback<AssetList> a_callback) const;

    // Fetches an asset of the bundle "atlases" by its tag. A later request for a tag replaces the earlier one.
    void RequestAtlas(const std::string& a_tag, Callback<std::shared_ptr<Asset>> a_callback);

    // Raised once at the end of each InitAssetLoader.
    Signal<EStartUpResult> OnAllBundleLoaded;

    // For the loading screen.
    std::string downloadText;
    std::string downloadSpeed;
    float downloadProgress = 0; // Of the present bundle.
    int downloadId = 0;         // From 0.
    int downloadTotal = 0;
    bool displayDownload = false; // Bytes of the present bundle have arrived.
    bool downloadDone = false;

private:
    Task LoadAssetBundle(BundleManifest::Entry a_bundle);
    Task FollowDownload(std::shared_ptr<HttpExchange> a_exchange);
    std::shared_ptr<HttpExchange> Request(std::string_view a_file) const;

    std::shared_ptr<Asset> Load(std::string_view a_path, std::string_view a_bundle, const std::type_info& a_type) const;
    std::shared_ptr<Asset> LoadFromAny(std::string_view a_path, const std::type_info& a_type) const;
    AssetList LoadAll(std::string_view a_bundle, const std::type_info& a_type) const;
    void StartLoad(std::string_view a_path, std::string_view a_bundle, const std::type_info& a_type,
                   Callback<std::shared_ptr<Asset>> a_callback);
    void OnAtlasLoaded(std::shared_ptr<Asset> a_atlas);

    std::string m_relativePath; // The address of the bundles' folder.
    bool m_bundleFail = false;
    std::map<std::string, Callback<std::shared_ptr<Asset>>> m_spriteAtlasCallbacks;
};

} // namespace cb
