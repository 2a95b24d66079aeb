/*
 * Loads a picture by name from the preview bundle, and Preview_NotFound from the same bundle when
 * the first lookup gives nothing. The caller receives whatever that second lookup returns.
 */
#include "match/hud/matchinfo/MatchPreview.h"

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "engine/render/Sprite.h"

namespace cb {

std::shared_ptr<const Sprite> LoadMatchPreview(std::string_view a_name)
{
    constexpr std::string_view kBundle = "matchpreview";
    const AssetLoader& loader = *Core::Instance().assetLoader;
    const auto picture = loader.GetAssetFromBundle<Sprite>(a_name, kBundle);
    return picture ? picture : loader.GetAssetFromBundle<Sprite>("Preview_NotFound", kBundle);
}

} // namespace cb
