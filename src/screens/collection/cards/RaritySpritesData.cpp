/*
 * Finds a rarity's sprite or key in lists indexed by ERarity; a word is parsed to an ERarity
 * first.
 */
#include "screens/collection/cards/RaritySpritesData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "playerdata/gains/GameUtility.h"

namespace cb {

namespace {

template <class T>
const T& EntryOf(const std::vector<T>& a_list, ERarity a_rarity)
{
    // An index past the end falls back to entry 0, and so does a negative rarity, which the cast
    // turns into a huge number. An empty list still throws from at().
    const auto index = static_cast<size_t>(a_rarity);
    return a_list.at(index < a_list.size() ? index : 0);
}

} // namespace

void RaritySpritesData::Describe(Type<RaritySpritesData>& a_type)
{
    a_type.Required("sprites", &RaritySpritesData::sprites);
    a_type.Required("keys", &RaritySpritesData::keys);
}

std::shared_ptr<const Sprite> RaritySpritesData::GetSprite(std::string_view a_word) const
{
    return GetSprite(GameUtility::ParseRarity(a_word));
}

std::shared_ptr<const Sprite> RaritySpritesData::GetSprite(ERarity a_rarity) const
{
    return EntryOf(sprites, a_rarity);
}

std::string RaritySpritesData::GetKey(ERarity a_rarity) const
{
    return EntryOf(keys, a_rarity);
}

} // namespace cb
