/*
 * SetData records what to load and OnStart marks the component ready, and both then call TryLoad,
 * as does a change in the image's culling. Whichever of these comes last starts the load, so data
 * may be set before or after the start.
 */
#include "core/widgets/LazyImage.h"

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutQueue.h"

namespace cb {

void LazyImage::Describe(Type<LazyImage>& a_type)
{
    a_type.Field("img", &LazyImage::img);
}

void LazyImage::SetData(std::string a_assetName, std::string a_assetBundleName)
{
    m_assetName = std::move(a_assetName);
    m_assetBundleName = std::move(a_assetBundleName);
    m_needsLoad = true;
    ++m_request;
    TryLoad();
}

void LazyImage::OnStart()
{
    // A new tile has no place in its list yet, and would pass for visible.
    LayoutQueue::Current().Flush();
    m_isReadyToLoad = true;
    img->CullChanged().Connect(*this, &LazyImage::TryLoad);
    TryLoad();
}

void LazyImage::TryLoad()
{
    if (!m_isReadyToLoad || !m_needsLoad || img->IsCulled())
        return;
    // Cleared before the load begins, so that scrolling out and back in does not ask for the same
    // asset again. Only new data sets it.
    m_needsLoad = false;
    const auto show = [this, request = m_request](std::shared_ptr<Sprite> a_sprite) {
        if (request == m_request)
            img->sprite = std::move(a_sprite);
    };
    Core::Instance().assetLoader->GetAssetFromBundleAsync<Sprite>(m_assetName, m_assetBundleName, *this, show);
}

} // namespace cb
