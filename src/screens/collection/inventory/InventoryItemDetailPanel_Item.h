// One of the shop's offers of a booster or of lives.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace cb {

class BuyButtonGroup;
class Image;
class ShopProduct;
class Sprite;
class Text;

class InventoryItemDetailPanel_Item : public Component {
public:
    static void Describe(Type<InventoryItemDetailPanel_Item>& a_type);

    // a_priceRatio compares the price of one unit with that of the dearest offer.
    void SetData(std::shared_ptr<const Sprite> a_sprite, const std::string& a_count, double a_priceRatio,
                 std::shared_ptr<ShopProduct> a_shopProduct);
    void PlayFxSound(std::string_view a_name);

    Ref<Image> icon;
    Ref<Image> shadowIcon;
    Ref<Text> countText;
    Ref<BuyButtonGroup> buyButtons;
    Ref<Node> promoObj;
    Ref<Text> promoText;
};

} // namespace cb
