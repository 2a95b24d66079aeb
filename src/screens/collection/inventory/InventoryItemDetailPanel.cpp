/*
 * Shows a booster or the lives together with the shop's offers of it, each rated against the
 * dearest by unit price. SetData fills goods first, because RefreshItems takes the content type
 * and the icon from there. A ShopRefreshed event updates only the count held, and the offers stay
 * until the next SetData.
 */
#include "screens/collection/inventory/InventoryItemDetailPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "playerdata/shop/ShopManager.h"
#include "screens/collection/inventory/InventoryGoods.h"
#include "screens/collection/inventory/InventoryItemDetailPanel_Item.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {

namespace {

// In mojo; 0 for an offer that has no such price or no amount, and so cannot be compared.
double UnitPrice(const ShopProduct& a_offer)
{
    // The first content entry holds the amount, so the list must not be empty. Text that does not
    // parse counts as 0.
    const double amount = ParseReal(a_offer.apiProduct.content.front().data).value_or(0);
    return amount > 0 ? a_offer.apiProduct.ingame_price.mojo / amount : 0;
}

} // namespace

void InventoryItemDetailPanel::Describe(Type<InventoryItemDetailPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("goods", &InventoryItemDetailPanel::goods);
    a_type.Field("shopItemTemplate", &InventoryItemDetailPanel::shopItemTemplate);
    a_type.Action("Close", &InventoryItemDetailPanel::Close);
}

void InventoryItemDetailPanel::RegisterEvents()
{
    Core::Instance().eventManager->RegisterEvent("ShopRefreshed", *this, [this] { goods->UpdateQuantity(); });
}

void InventoryItemDetailPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void InventoryItemDetailPanel::SetData(std::shared_ptr<InventoryManager::Item> a_data)
{
    goods->SetData(std::move(a_data));
    RefreshItems();
}

void InventoryItemDetailPanel::Close()
{
    HideSelf();
    // The name is kept after use, so later closings return to the same panel until another is set.
    if (!m_panelToDisplayOnReturnName.empty())
        Core::Instance().uiManager->DisplayPanel(m_panelToDisplayOnReturnName);
}

void InventoryItemDetailPanel::RefreshItems()
{
    const auto offers = Core::Instance().shopManager->GetShopProductsByCategory("booster", goods->ContentType());
    double dearest = 0;
    for (const auto& offer : offers)
        dearest = std::max(dearest, UnitPrice(*offer));

    // Comes before the loop, which pairs offers and copies by index.
    FitCopies(m_items, shopItemTemplate, offers.size());
    for (size_t index = 0; index < offers.size(); ++index) {
        const auto& offer = offers[index];
        const double price = UnitPrice(*offer);
        // If 10 units cost 100 in one offer and 80 in another, the unit prices are 10 and 8, and
        // the ratios 1 and 0.8. An offer that cannot be compared gets 1, which also avoids
        // dividing by zero when no offer has a unit price.
        m_items[index]->SetData(goods->icon->sprite, offer->apiProduct.content.front().data,
                                price > 0 ? price / dearest : 1, offer);
    }
}

} // namespace cb
