/*
 * Tells the type system under which names the card display assets hold their sprites and units,
 * and registers those types. LoadUiSprite fetches a sprite by name from the UI bundle.
 */
#include "playerdata/DisplayAssets.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"

namespace cb {

void ArchetypeData::Describe(Type<ArchetypeData>& a_type)
{
    a_type.Required("background", &ArchetypeData::background);
    a_type.Required("icon", &ArchetypeData::icon);
}

void RarityData::Describe(Type<RarityData>& a_type)
{
    a_type.Required("frame", &RarityData::frame);
}

void CharacInfo::Describe(Type<CharacInfo>& a_type)
{
    a_type.Required("icon", &CharacInfo::icon);
    a_type.Field("unit", &CharacInfo::unit);
}

std::string CharacInfo::GetUnitKey() const
{
    if (unit == EUnit::None)
        return {};
    // None has already returned, so whatever is not Seconds gives percent: a new unit needs its
    // own case here.
    return unit == EUnit::Seconds ? "KEY_GENERIC_UNIT_SECONDS" : "KEY_GENERIC_UNIT_PERCENT";
}

void RegisterPlayerDataTypes(TypeRegistry& a_types)
{
    a_types.Add<ArchetypeData, CharacInfo, RarityData>();
}

std::shared_ptr<const Sprite> LoadUiSprite(std::string_view a_name)
{
    return LoadNamedAsset<Sprite>(a_name, "graphics/ui");
}

} // namespace cb
