// The page of one booster, or of the lives: what the player holds, and the shop's offers of more.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/inventory/InventoryManager.h"
#include "screens/shared/currency/CurrencyTab.h"

namespace cb {

class InventoryGoods;
class InventoryItemDetailPanel_Item;

class InventoryItemDetailPanel : public UIPanel, public LifeDetailView {
public:
    static void Describe(Type<InventoryItemDetailPanel>& a_type);

    void RegisterEvents() override;
    void UnregisterEvents() override;

    // Null stands for the lives.
    void SetData(std::shared_ptr<InventoryManager::Item> a_data);
    void SetLifeData() override { SetData(nullptr); }
    void SetPanelToDisplayOnReturn(std::string a_panelName) { m_panelToDisplayOnReturnName = std::move(a_panelName); }
    void Close();

    Ref<InventoryGoods> goods;
    Ref<InventoryItemDetailPanel_Item> shopItemTemplate;

private:
    void RefreshItems();

    std::vector<Ref<InventoryItemDetailPanel_Item>> m_items;
    std::string m_panelToDisplayOnReturnName;
};

} // namespace cb
