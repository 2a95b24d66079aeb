// The tile of a product that sells a card.
#pragma once

#include "screens/collection/shop/ShopProductItem.h"

namespace cb {

class ArtDisplayer;
class Card;

class ShopProductItem_Card : public ShopProductItem {
public:
    static void Describe(Type<ShopProductItem_Card>& a_type);

    void RefreshData() override;
    void DisplayCardInfo();

    Ref<ArtDisplayer> artDisplayer;

private:
    void ClearPicture() override;
    void RequestPicture() override;

    std::shared_ptr<Card> m_card;
};

} // namespace cb
