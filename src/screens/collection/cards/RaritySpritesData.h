// The picture and the name of each rarity.
#pragma once

#include "engine/scene/Asset.h"
#include "playerdata/records/CardRecords.h"

namespace cb {

class Sprite;

template <class T>
class Type;

struct RaritySpritesData : Asset {
    static void Describe(Type<RaritySpritesData>& a_type);

    // By the server's word for it; what is not a rarity counts as common.
    std::shared_ptr<const Sprite> GetSprite(std::string_view a_word) const;
    std::shared_ptr<const Sprite> GetSprite(ERarity a_rarity) const;
    std::string GetKey(ERarity a_rarity) const;

    // Both by ERarity.
    std::vector<std::shared_ptr<const Sprite>> sprites;
    std::vector<std::string> keys;
};

} // namespace cb
