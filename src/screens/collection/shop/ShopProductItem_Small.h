// The tile of a single thing: an amount of a resource, a chest, a portrait or a frame.
#pragma once

#include "screens/collection/shop/ShopProductItem.h"

namespace cb {

class AvatarFrameItem;
class AvatarPortraitItem;
class ChestObject;
class Sprite;

// The picture of a product that sells a resource.
struct ShopProductResource : Asset {
    static void Describe(Type<ShopProductResource>& a_type);

    std::shared_ptr<const Sprite> sprite;
};

class ShopProductItem_Small : public ShopProductItem {
public:
    static void Describe(Type<ShopProductItem_Small>& a_type);

    Ref<AvatarFrameItem> frame;
    Ref<AvatarPortraitItem> portrait;
    Ref<ChestObject> chestObj;
    Ref<Image> resourceImage;
    Ref<Text> countText;

private:
    void ClearPicture() override;
    void RequestPicture() override;
};

} // namespace cb
