/*
 * Deals the shop's products out to the shelves whose labels match their categories, and keeps the
 * shelves' timers going while the panel is shown. RefreshProducts rebuilds everything, both on
 * display and on the "ShopRefreshed" event. Its order counts: separators depend on the final
 * number of products on each shelf, and culling on the finished layout.
 */
#include "screens/collection/shop/ShopTabPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/widgets/ScrollHider.h"
#include "engine/base/Lists.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/shop/ShopManager.h"
#include "screens/collection/shop/ShopProductList.h"

namespace cb {

void ShopTabPanel::Describe(Type<ShopTabPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("shopProductListArray", &ShopTabPanel::shopProductListArray);
    a_type.Field("promoSeparator", &ShopTabPanel::promoSeparator);
    a_type.Field("scrollview", &ShopTabPanel::scrollview);
    a_type.Field("scrollHider", &ShopTabPanel::scrollHider);
    a_type.Action("ClosePanel", &ShopTabPanel::ClosePanel);
}

void ShopTabPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    scrollview->StopMovement();
    scrollview->content->SetPosition(Vec2(0));
    RefreshProducts();
    // Stopped first so that at most one timer loop runs, even if OnDisplay comes twice without an
    // OnHide.
    m_timerTask.Stop();
    m_timerTask = StartTask(RunTimers());
    Core::Instance().deviceServices->analytics->ScreenVisit("ShopPanel");
}

void ShopTabPanel::OnHide()
{
    UIPanel::OnHide();
    m_timerTask.Stop();
}

void ShopTabPanel::RegisterEvents()
{
    Core::Instance().eventManager->RegisterEvent("ShopRefreshed", *this, &ShopTabPanel::RefreshProducts);
}

void ShopTabPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void ShopTabPanel::RefreshProducts()
{
    for (ShopProductList* list : shopProductListArray)
        list->Clear();
    for (const auto& product : Core::Instance().shopManager->GetAllShopProducts()) {
        const ProductRecord& record = product->apiProduct;
        const auto* list =
            FindBy(shopProductListArray, record.category, [](const auto& a_list) { return a_list->label; });
        // A product is left out silently if no shelf carries its category, if it is not available
        // or if it has no content.
        if (list && record.available && !record.content.empty())
            (*list)->Addproduct(product);
    }
    for (ShopProductList* list : shopProductListArray)
        list->RefreshDisplaying();
    PlaceSeparators();

    // Which tiles are in view is only known once they are in their places.
    scrollview->content->RebuildLayout();
    for (ShopProductList* list : shopProductListArray)
        list->RefreshCulledItems();
    scrollHider->UpdateArray();
}

void ShopTabPanel::RefreshTimers()
{
    for (ShopProductList* list : shopProductListArray)
        list->RefreshTimers();
}

void ShopTabPanel::PlaceSeparators()
{
    // The exchange leaves m_separators empty for the new set while the old separators are hidden
    // and destroyed.
    for (Node* separator : std::exchange(m_separators, {})) {
        separator->SetActive(false);
        separator->Destroy();
    }
    bool isFirst = true;
    for (const ShopProductList* list : shopProductListArray) {
        // The empty test comes first, so an empty shelf does not use up isFirst. With shelves of
        // 0, 2, 0 and 3 products, only the last gets a separator.
        if (list->GetCurrentIndex() == 0 || std::exchange(isFirst, false))
            continue;
        Node& separator = Instantiate(*promoSeparator, &scrollview->content->GetNode());
        separator.SetSiblingIndex(list->GetNode().SiblingIndex());
        separator.SetActive(true);
        m_separators.emplace_back(&separator);
    }
}

Task ShopTabPanel::RunTimers()
{
    // The loop has no end of its own; it runs until m_timerTask is stopped.
    while (true) {
        co_await WaitSeconds(1);
        RefreshTimers();
    }
}

} // namespace cb
