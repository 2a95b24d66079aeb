// The data assets that cards are shown with, and the loading of assets by the names that the server uses.
#pragma once

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "core/widgets/AvatarAssets.h"

#include <memory>
#include <string>
#include <string_view>

namespace cb {

class TypeRegistry;

struct ArchetypeData : Asset {
    static void Describe(Type<ArchetypeData>& a_type);

    std::shared_ptr<const Sprite> background;
    std::shared_ptr<const Sprite> icon;
};

struct RarityData : Asset {
    static void Describe(Type<RarityData>& a_type);

    std::shared_ptr<const Sprite> frame;
};

// How one characteristic of a card is shown.
struct CharacInfo : Asset {
    enum class EUnit { None, Seconds, Percent };

    static void Describe(Type<CharacInfo>& a_type);

    // Empty without a unit.
    std::string GetUnitKey() const;

    std::shared_ptr<const Sprite> icon;
    EUnit unit = EUnit::None;
};

void RegisterPlayerDataTypes(TypeRegistry& a_types);

// Null for an empty name, and with a warning for one that the content lacks.
template <class T>
std::shared_ptr<const T> LoadNamedAsset(std::string_view a_name, std::string_view a_bundle)
{
    const AssetLoader* loader = Core::Instance().assetLoader;
    return loader && !a_name.empty() ? loader->GetAssetFromBundle<T>(a_name, a_bundle) : nullptr;
}

template <class T>
std::shared_ptr<const T> LoadDataAsset(std::string_view a_name)
{
    return LoadNamedAsset<T>(a_name, "dataassets");
}

std::shared_ptr<const Sprite> LoadUiSprite(std::string_view a_name);

} // namespace cb
