/*
 * Draws one product as a frame, a portrait, a chest or a plain resource picture, chosen by the
 * record's category. ClearPicture hides all four views and empties the count; RequestPicture then
 * asks for the one type of asset that fits, and its callback fills the matching view before
 * turning it on. The views share a tile, so a tile that gets a new product has to be cleared
 * first, or the old view would stay visible beside the new one.
 */
#include "screens/collection/shop/ShopProductItem_Small.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/shop/ShopProduct.h"
#include "screens/shared/avatar/AvatarFrameItem.h"
#include "screens/shared/avatar/AvatarPortraitItem.h"
#include "screens/shared/chests/ChestObject.h"
#include "screens/shared/chests/RewardAnimData.h"

namespace cb {

void ShopProductResource::Describe(Type<ShopProductResource>& a_type)
{
    a_type.Field("sprite", &ShopProductResource::sprite);
}

void ShopProductItem_Small::Describe(Type<ShopProductItem_Small>& a_type)
{
    a_type.Base<ShopProductItem>();
    a_type.Field("frame", &ShopProductItem_Small::frame);
    a_type.Field("portrait", &ShopProductItem_Small::portrait);
    a_type.Field("chestObj", &ShopProductItem_Small::chestObj);
    a_type.Field("resourceImage", &ShopProductItem_Small::resourceImage);
    a_type.Field("countText", &ShopProductItem_Small::countText);
}

void ShopProductItem_Small::ClearPicture()
{
    frame->SetActive(false);
    portrait->SetActive(false);
    chestObj->SetActive(false);
    resourceImage->SetActive(false);
    countText->SetText({});
}

void ShopProductItem_Small::RequestPicture()
{
    constexpr std::string_view kBundle = "dataassets";
    const ProductRecord& record = shopProduct->apiProduct;
    // The search is case-sensitive: a promo visual such as "BigChest" is drawn as a chest, while
    // "bigchest" goes to the resource branch below.
    const bool isPromotedChest = record.category == "promo" && record.visual.find("Chest") != std::string::npos;

    if (record.category == "frame") {
        Request<AvatarFrame>(record.visual, kBundle, [this](const auto& a_frame) {
            frame->SetData(a_frame);
            frame->SetActive(true);
        });
    } else if (record.category == "portrait") {
        Request<AvatarPortrait>(record.visual, kBundle, [this](const auto& a_portrait) {
            portrait->SetData(a_portrait);
            portrait->SetActive(true);
        });
    } else if (record.category == "chest" || isPromotedChest) {
        Request<ChestSpriteData>(record.visual, kBundle, [this](const auto& a_chest) {
            chestObj->SetImgs(*a_chest);
            chestObj->SetActive(true);
        });
    } else {
        Request<ShopProductResource>(record.visual, kBundle, [this](const auto& a_resource) {
            resourceImage->sprite = a_resource->sprite;
            resourceImage->SetActive(a_resource->sprite != nullptr);
            // Calling front() on an empty list is undefined, so a product without content keeps
            // the blank count.
            if (!shopProduct->apiProduct.content.empty())
                countText->SetLiteral(shopProduct->apiProduct.content.front().data);
        });
    }
}

} // namespace cb
