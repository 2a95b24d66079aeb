/*
 * Hands out assets from open bundles, either at once or through tasks that spread the loading over
 * frames. The direct calls need the bundle to be open already, while StartLoad runs a task that
 * waits for it. Atlas requests use that waiting path too, and keep one callback for each tag in a
 * map that OnAtlasLoaded reads.
 */
#include "core/content/AssetLoader.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/Root.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetLoad.h"
#include "engine/base/Format.h"

namespace cb {
namespace {

bool CheckNamed(std::string_view a_bundle)
{
    if (a_bundle.empty())
        Logger::LogError("a_assetBundleName is NULL !");
    return !a_bundle.empty();
}

bool CheckHolds(const Bundle& a_bundle, std::string_view a_path)
{
    if (a_bundle.Contains(a_path))
        return true;
    Logger::LogWarning(Format("Asset {0} not found in bundle \"{1}\"", a_path, a_bundle.Name()), "AssetBundle Error");
    return false;
}

Bundle& OpenBundle(std::string_view a_name)
{
    if (Bundle* bundle = Assets().FindBundle(a_name))
        return *bundle;
    throw std::out_of_range(Format("the bundle \"{0}\" is not open", a_name));
}

// The strings and the callback are taken by value because the task outlives the call that starts
// it. The type may stay a reference, since typeid objects live as long as the program.
Task LoadWhenOpen(std::string a_path, std::string a_bundle, const std::type_info& a_type,
                  Callback<std::shared_ptr<Asset>> a_callback)
{
    constexpr double kPollSeconds = 0.1;
    // Polls in real time and without a limit, so the task keeps waiting for as long as the bundle
    // stays closed.
    while (!Assets().FindBundle(a_bundle))
        co_await WaitRealSeconds(kPollSeconds);
    if (!CheckHolds(OpenBundle(a_bundle), a_path))
        co_return;

    AssetLoad load(OpenBundle(a_bundle), {a_path}, a_type);
    while (!load.Advance())
        co_await NextFrame();
    co_await EndOfFrame();
    a_callback(load.Loaded().front());
}

} // namespace

bool AssetLoader::IsOpen(std::string_view a_assetBundleName) const
{
    return Assets().FindBundle(a_assetBundleName) != nullptr;
}

bool AssetLoader::Holds(std::string_view a_path, std::string_view a_assetBundleName) const
{
    const Bundle* bundle = Assets().FindBundle(a_assetBundleName);
    return bundle && bundle->Contains(a_path);
}

std::shared_ptr<Asset> AssetLoader::Load(std::string_view a_path, std::string_view a_bundle,
                                         const std::type_info& a_type) const
{
    if (!CheckNamed(a_bundle))
        return nullptr;
    // An empty name has already been logged and answered with null; a name that is not open throws
    // here.
    Bundle& bundle = OpenBundle(a_bundle);
    return CheckHolds(bundle, a_path) ? bundle.Load(a_path, a_type) : nullptr;
}

std::shared_ptr<Asset> AssetLoader::LoadFromAny(std::string_view a_path, const std::type_info& a_type) const
{
    Bundle* bundle = Assets().FindHolder(a_path);
    return bundle ? bundle->Load(a_path, a_type) : nullptr;
}

AssetList AssetLoader::LoadAll(std::string_view a_bundle, const std::type_info& a_type) const
{
    AssetList assets;
    if (CheckNamed(a_bundle)) {
        Bundle& bundle = OpenBundle(a_bundle);
        // The names come from the bundle itself, so CheckHolds is not needed.
        for (const std::string& name : bundle.NamesOf(a_type))
            assets.push_back(bundle.Load(name, a_type));
    }
    return assets;
}

void AssetLoader::StartLoad(std::string_view a_path, std::string_view a_bundle, const std::type_info& a_type,
                            Callback<std::shared_ptr<Asset>> a_callback)
{
    // Without a running root or a bundle name the request is dropped and the callback never runs.
    if (Root* root = Core::Instance().root; root && root->IsRunning() && CheckNamed(a_bundle))
        root->StartTask(LoadWhenOpen(std::string(a_path), std::string(a_bundle), a_type, std::move(a_callback)));
}

Task AssetLoader::GetAllAssetFromBundleAsync(std::string a_assetBundleName, Callback<AssetList> a_callback) const
{
    // An empty name ends the task without a callback.
    if (!CheckNamed(a_assetBundleName))
        co_return;
    Bundle& bundle = OpenBundle(a_assetBundleName);
    AssetLoad load(bundle, bundle.NamesOf(typeid(Asset)), typeid(Asset));
    while (!load.Advance())
        co_await NextFrame();
    a_callback(load.Loaded());
}

void AssetLoader::RequestAtlas(const std::string& a_tag, Callback<std::shared_ptr<Asset>> a_callback)
{
    // Stored before the load starts, so that OnAtlasLoaded can find it.
    m_spriteAtlasCallbacks[a_tag] = std::move(a_callback);
    GetAssetFromBundleAsync<Asset>(a_tag, "atlases", *this, &AssetLoader::OnAtlasLoaded);
}

void AssetLoader::OnAtlasLoaded(std::shared_ptr<Asset> a_atlas)
{
    // The lookup uses the atlas's own name, so that has to equal the requested tag. A null atlas
    // calls nobody.
    if (a_atlas)
        m_spriteAtlasCallbacks[a_atlas->Name()](a_atlas);
}

} // namespace cb
