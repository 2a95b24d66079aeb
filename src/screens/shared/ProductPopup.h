// The pop-up that shows what a product of the shop holds: the panel "ShopDetailPopupPanel", which implements it.
#pragma once

#include <memory>
#include <string>

namespace cb {

class ShopProduct;

class ProductPopup {
public:
    virtual ~ProductPopup() = default;

    // Null while the panel is not loaded.
    static ProductPopup* Find();
    // Opens the pop-up on a product. False, and nothing opens, without a product or without the panel.
    static bool Open(std::shared_ptr<ShopProduct> a_product);

    virtual void SetProduct(std::shared_ptr<ShopProduct> a_product) = 0;
    // Opens on the pack that best makes up for a lack of a resource, or else shows the message of that key.
    virtual void SuggestPack(const std::string& a_resource, int64_t a_gap, std::string_view a_errorMessageKey) = 0;
};

} // namespace cb
