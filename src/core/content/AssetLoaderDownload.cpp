// The loader's first half: fetching the bundles.
#include "core/content/AssetLoader.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Storage.h"

namespace cb {
namespace {

// 256 * 1,048,576 = 268,435,456 bytes. Request applies it to the manifest as well as to the
// bundles.
constexpr size_t kMaxBundleBytes = size_t{256} << 20;
constexpr float kSpeedWindow = 0.5f; // seconds

// Null without a successful response. The result points into the exchange, so the caller must keep
// the exchange alive while using it.
const std::string* BodyOf(const HttpExchange& a_exchange)
{
    const HttpResponse* response = a_exchange.Response();
    return response && response->IsSuccess() ? &response->body : nullptr;
}

} // namespace

Task AssetLoader::InitAssetLoader()
{
    Assets().CloseDownloaded();
    const Core& core = Core::Instance();
    const Hosts* hosts = core.CurrentHosts();
    if (!hosts) {
        Logger::LogError("AssetLoader configuration failed !", "AssetLoader");
        co_return;
    }
    m_relativePath = Format("{0}/AssetBundles/{1}/Android/", hosts->content, core.config.assetBundleVersion);
    Logger::Log(Format("RelativePath = {0}", m_relativePath), "AssetLoader");
    // The failure flag has to be reset too: left over from an earlier run, it would stop the loop
    // below before its first bundle.
    downloadDone = m_bundleFail = false;

    const std::shared_ptr<HttpExchange> exchange = Request(kManifestFile);
    while (!exchange->IsDone())
        co_await NextFrame();
    const std::string* body = BodyOf(*exchange);
    // A manifest that did not arrive and one that does not parse end the same way.
    const std::optional<BundleManifest> manifest = body ? BundleManifest::Parse(*body) : std::nullopt;
    if (!manifest) {
        OnAllBundleLoaded.Emit(EStartUpResult::ManifestFailed);
        co_return;
    }

    downloadTotal = static_cast<int>(manifest->bundles.size());
    // LoadAssetBundle sets m_bundleFail, and the first failure ends the loop. If the third of five
    // bundles fails, downloadId stays at 2 and the last two are not requested.
    for (int index = 0; index < downloadTotal && !m_bundleFail; ++index) {
        downloadId = index;
        co_await LoadAssetBundle(manifest->bundles[index]);
    }
    // Set after a failure as well; only the signal's argument tells the outcome. The signal
    // follows two frame ends later, so code that polls the flag can see it first.
    downloadDone = true;
    co_await EndOfFrame();
    co_await EndOfFrame();
    OnAllBundleLoaded.Emit(m_bundleFail ? EStartUpResult::BundleFailed : EStartUpResult::Loaded);
}

Task AssetLoader::LoadAssetBundle(BundleManifest::Entry a_bundle)
{
    downloadText = Format("Download {0}", a_bundle.name);
    downloadSpeed.clear();
    downloadProgress = 0;
    // Stays false for a bundle from the cache, because only FollowDownload sets it.
    displayDownload = false;

    BundleCache cache(Storage::Current().folders.cache / kBundlesFolder);
    bool isOpen = false;
    if (std::unique_ptr<const BundleFiles> files = cache.Open(a_bundle.name, a_bundle.hash)) {
        co_await NextFrame();
        isOpen = Assets().TryOpen(a_bundle.name, std::move(files));
    } else {
        const std::shared_ptr<HttpExchange> exchange = Request(a_bundle.name);
        co_await FollowDownload(exchange);
        // A body that Store turns down leaves isOpen false. Opening from memory happens only when
        // Store succeeded but the cache then gives no files.
        if (const std::string* body = BodyOf(*exchange); body && cache.Store(a_bundle.name, a_bundle.hash, *body)) {
            // Once stored, a bundle is read from the disk as its assets are needed; it stays in memory only when the
            // cache cannot keep it.
            files = cache.Open(a_bundle.name, a_bundle.hash);
            isOpen = files ? Assets().TryOpen(a_bundle.name, std::move(files)) : Assets().Open(a_bundle.name, *body);
        }
    }

    m_bundleFail = !isOpen;
    if (m_bundleFail) {
        Logger::LogError(Format("AssetBundle \"{0}\" failed.", a_bundle.name));
        co_return;
    }
    Logger::Log(Format("AssetBundle \"{0}\" loaded.", a_bundle.name));
    // Comes after the new bundle has opened, so a failed one does not cost the cache its other
    // versions.
    cache.RemoveOtherVersions(a_bundle.name, a_bundle.hash);
}

Task AssetLoader::FollowDownload(std::shared_ptr<HttpExchange> a_exchange)
{
    uint64_t bytesBefore = 0;
    float windowLeft = 0;
    while (!a_exchange->IsDone()) {
        const uint64_t received = a_exchange->BytesReceived();
        // The window starts at 0, so the first pass takes a count at once. No speed is shown until
        // an earlier count is above 0. Going from 1,000,000 to 1,600,000 bytes in one window gives
        // 600,000 / 0.5 = 1,200,000, shown as "(1.20MB/s)".
        windowLeft -= Time::Delta(ETimeBase::Real);
        if (windowLeft <= 0) {
            if (bytesBefore != 0)
                downloadSpeed = FormatDownloadSpeed(static_cast<double>(received - bytesBefore) / kSpeedWindow);
            bytesBefore = received;
            // Adding instead of assigning carries the overshoot along: at -0.1 the next window
            // lasts 0.4 seconds.
            windowLeft += kSpeedWindow;
        }
        if (received > 0) {
            downloadProgress = a_exchange->Progress();
            displayDownload = true;
        }
        co_await NextFrame();
    }
}

std::shared_ptr<HttpExchange> AssetLoader::Request(std::string_view a_file) const
{
    // InitAssetLoader must have set the path, which ends in a slash, so the file name is simply
    // appended.
    return Core::Instance().httpClient->Send(
        {.url = m_relativePath + std::string(a_file), .maxResponseBytes = kMaxBundleBytes});
}

std::string AssetLoader::FormatDownloadSpeed(double a_bytesPerSecond)
{
    // The units are decimal: 2,500,000 gives "(2.50MB/s)".
    return a_bytesPerSecond < 1e6 ? Format("({0:0.00}kB/s)", a_bytesPerSecond / 1e3)
                                  : Format("({0:0.00}MB/s)", a_bytesPerSecond / 1e6);
}

} // namespace cb
