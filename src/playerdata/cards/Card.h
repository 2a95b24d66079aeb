// A card of the gamedata, with what the player holds of it.
#pragma once

#include "engine/render/Sprite.h"
#include "playerdata/records/CardRecords.h"

#include <cstdint>
#include <memory>

namespace cb {

class ShopProduct;

class Card : public CardData {
public:
    void SetData(const CardData& a_data);

    bool Owned() const;
    int32_t PieceCount() const;
    std::shared_ptr<const Sprite> GetPortrait() const;
    // The next of its category, wrapping round; null for a card outside the gamedata.
    std::shared_ptr<Card> GetNextCategoryCard() const;

    std::shared_ptr<ShopProduct> shopProduct; // The product that sells this card alone, if any.

private:
    mutable std::shared_ptr<const Sprite> m_portrait;
};

} // namespace cb
