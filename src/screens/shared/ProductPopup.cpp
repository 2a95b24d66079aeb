/*
 * Finds the pop-up by its panel name, displays that panel and hands it the product.
 */
#include "screens/shared/ProductPopup.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanel.h"

namespace cb {

namespace {

constexpr char kPanelName[] = "ShopDetailPopupPanel";

} // namespace

ProductPopup* ProductPopup::Find()
{
    return Core::Instance().uiManager->FindPanel<ProductPopup>(kPanelName);
}

bool ProductPopup::Open(std::shared_ptr<ShopProduct> a_product)
{
    ProductPopup* popup = Find();
    // Both are checked before anything is displayed, so a call that returns false leaves the
    // screen as it was.
    if (!popup || !a_product)
        return false;
    Core::Instance().uiManager->DisplayPanel(kPanelName);
    popup->SetProduct(std::move(a_product));
    return true;
}

} // namespace cb
