// The large tile of a pack of several things.
#pragma once

#include "screens/collection/shop/ShopProductItem.h"

namespace cb {

class ShopProductItem_Pack : public ShopProductItem {
public:
    static void Describe(Type<ShopProductItem_Pack>& a_type);

    Ref<Image> resourceImage;

private:
    void ClearPicture() override;
    void RequestPicture() override;
};

} // namespace cb
