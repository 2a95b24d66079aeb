/*
 * Passes the product id of a buy button to the store that Core finds; when it finds no store, the
 * press does nothing.
 */
#include "match/debug/TestPanel.h"

#include "core/Core.h"
#include "engine/scene/Type.h"
#include "playerdata/api/StoreFront.h"

namespace cb {

void TestPanel::Describe(Type<TestPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Action("OnBuyButtonClicked", &TestPanel::OnBuyButtonClicked);
}

void TestPanel::OnBuyButtonClicked(const std::string& a_productId)
{
    if (auto* store = Core::Instance().Find<StoreFront>(EManager::IAP))
        store->PurchaseProduct(a_productId);
}

} // namespace cb
