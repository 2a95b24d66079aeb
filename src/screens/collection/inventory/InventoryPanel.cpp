/*
 * Keeps an entry for each item of the inventory, and one for the lives, in a map by id.
 * FillEntries creates the missing entries and renews the data of the others, and ClickItem then
 * sets the highlight on all of them. Opening the panel resets the highlight, while a shop refresh
 * applies the remembered one again.
 */
#include "screens/collection/inventory/InventoryPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "screens/collection/inventory/InventoryGoods.h"
#include "screens/collection/inventory/InventoryPanel_Item.h"
#include "screens/collection/inventory/InventoryPanel_ItemDetailPopup.h"

namespace cb {

void InventoryPanel::Describe(Type<InventoryPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("itemTemplate", &InventoryPanel::itemTemplate);
    a_type.Field("lifeItem", &InventoryPanel::lifeItem);
    a_type.Field("itemDetailPopup", &InventoryPanel::itemDetailPopup);
    a_type.Action("Close", &InventoryPanel::Close);
}

void InventoryPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    // The sheet is reset along with the highlight, which RefreshItems clears next.
    itemDetailPopup->Display(false, false);
    RefreshItems();
    useAnimUI = true;
}

// The currency bar opens the offers of lives over this panel, whose counts must follow a purchase there. The sheet
// stays as it is, and so does the highlight of the entry that it shows.
void InventoryPanel::RegisterEvents()
{
    Core::Instance().eventManager->RegisterEvent("ShopRefreshed", *this, [this] {
        FillEntries();
        ClickItem(m_highlightedId);
    });
}

void InventoryPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void InventoryPanel::RefreshItems()
{
    FillEntries();
    ClickItem({});
}

void InventoryPanel::FillEntries()
{
    for (const auto& item : Core::Instance().inventoryManager->GetAllItem()) {
        // Looking up a new id inserts a null reference, which the test below replaces with a copy
        // of the template. Known ids reuse their entry, so filling again makes no duplicates.
        Ref<InventoryPanel_Item>& entry = m_items[item->id];
        if (!entry) {
            entry = &Instantiate(*itemTemplate, itemTemplate->GetNode().Parent());
            entry->GetNode().SetName(item->id);
            entry->SetActive(true);
        }
        entry->goods->SetData(item);
    }
    // The lives use a fixed entry instead of a copy, and join the map so that ClickItem treats
    // them like the rest.
    m_items[kLifeId] = lifeItem;
    lifeItem->goods->SetLifeData();
}

void InventoryPanel::ClickItem(const std::string& a_itemId)
{
    // On a shop refresh the argument is m_highlightedId itself, and assigning it to itself changes
    // nothing.
    m_highlightedId = a_itemId;
    for (const auto& [id, entry] : m_items)
        entry->SetActiveHighlight(id == a_itemId);
}

} // namespace cb
