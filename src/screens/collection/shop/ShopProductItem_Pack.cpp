/*
 * Fills a shop tile with the one sprite that the product's visual names, leaving the image blank
 * and faint until that sprite arrives.
 */
#include "screens/collection/shop/ShopProductItem_Pack.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "playerdata/shop/ShopProduct.h"

namespace cb {

void ShopProductItem_Pack::Describe(Type<ShopProductItem_Pack>& a_type)
{
    a_type.Base<ShopProductItem>();
    a_type.Field("resourceImage", &ShopProductItem_Pack::resourceImage);
}

void ShopProductItem_Pack::ClearPicture()
{
    constexpr float kMissingAlpha = 0.25f;
    resourceImage->sprite = nullptr;
    resourceImage->color = kWhite.WithAlpha(kMissingAlpha);
}

void ShopProductItem_Pack::RequestPicture()
{
    Request<Sprite>(shopProduct->apiProduct.visual, "graphics/shop", [this](const auto& a_sprite) {
        resourceImage->sprite = a_sprite;
        // The tint has to go back to full white here, since ClearPicture left it at a quarter
        // alpha.
        resourceImage->color = kWhite;
    });
}

} // namespace cb
