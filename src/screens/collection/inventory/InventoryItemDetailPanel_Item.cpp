/*
 * Fills the tile of one offer, deriving its discount badge from the price ratio alone, and leaves
 * the purchase to the buy buttons.
 */
#include "screens/collection/inventory/InventoryItemDetailPanel_Item.h"

#include "core/audio/AudioManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/collection/shop/BuyButtonGroup.h"

namespace cb {

void InventoryItemDetailPanel_Item::Describe(Type<InventoryItemDetailPanel_Item>& a_type)
{
    a_type.Field("icon", &InventoryItemDetailPanel_Item::icon);
    a_type.Field("shadowIcon", &InventoryItemDetailPanel_Item::shadowIcon);
    a_type.Field("countText", &InventoryItemDetailPanel_Item::countText);
    a_type.Field("buyButtons", &InventoryItemDetailPanel_Item::buyButtons);
    a_type.Field("promoObj", &InventoryItemDetailPanel_Item::promoObj);
    a_type.Field("promoText", &InventoryItemDetailPanel_Item::promoText);
    a_type.Action("PlayFxSound", &InventoryItemDetailPanel_Item::PlayFxSound);
}

void InventoryItemDetailPanel_Item::SetData(std::shared_ptr<const Sprite> a_sprite, const std::string& a_count,
                                            double a_priceRatio, std::shared_ptr<ShopProduct> a_shopProduct)
{
    icon->sprite = shadowIcon->sprite = std::move(a_sprite);
    // The dearest offer and those that cannot be compared arrive with a ratio of 1, and so show no
    // promotion.
    promoObj->SetActive(a_priceRatio < 1);
    // A ratio of 0.8 gives 100 - 80, shown as -20%. The text is also written for a ratio of 1,
    // when promoObj is off.
    promoText->SetText(Format("-{0:0}%", 100 - a_priceRatio * 100));
    countText->SetLiteral(Format("x {0}", a_count));
    buyButtons->SetShopProduct(std::move(a_shopProduct));
}

// Registered as an action in Describe, so the name of the sound comes from whatever triggers it.
void InventoryItemDetailPanel_Item::PlayFxSound(std::string_view a_name)
{
    PlayUiSound(a_name);
}

} // namespace cb
