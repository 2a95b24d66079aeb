// The player's boosters and lives.
#pragma once

#include "core/panels/UIPanel.h"

#include <map>

namespace cb {

class InventoryPanel_Item;
class InventoryPanel_ItemDetailPopup;

class InventoryPanel : public UIPanel {
public:
    static constexpr char kLifeId[] = "Life";

    static void Describe(Type<InventoryPanel>& a_type);

    void OnDisplay() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void RefreshItems();
    // Highlights that entry alone.
    void ClickItem(const std::string& a_itemId);
    void Close() { HideSelf(); }

    Ref<InventoryPanel_Item> itemTemplate;
    Ref<InventoryPanel_Item> lifeItem;
    Ref<InventoryPanel_ItemDetailPopup> itemDetailPopup;

private:
    // Makes the missing entries and writes every count.
    void FillEntries();

    std::map<std::string, Ref<InventoryPanel_Item>> m_items;
    std::string m_highlightedId; // Of the entry that the sheet shows; empty while it is down.
};

} // namespace cb
