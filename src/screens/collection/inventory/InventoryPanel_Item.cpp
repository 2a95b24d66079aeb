/*
 * A press hands the entry's goods to the sheet, has the panel highlight this entry alone, and
 * slides the sheet in.
 */
#include "screens/collection/inventory/InventoryPanel_Item.h"

#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "screens/collection/inventory/InventoryGoods.h"
#include "screens/collection/inventory/InventoryPanel.h"
#include "screens/collection/inventory/InventoryPanel_ItemDetailPopup.h"

namespace cb {

void InventoryPanel_Item::Describe(Type<InventoryPanel_Item>& a_type)
{
    a_type.Field("goods", &InventoryPanel_Item::goods);
    a_type.Field("highlight", &InventoryPanel_Item::highlight);
    a_type.Field("itemDetailPopup", &InventoryPanel_Item::itemDetailPopup);
    a_type.Required("ingameBoosterHighlight", &InventoryPanel_Item::ingameBoosterHighlight);
    a_type.Required("pregameBoosterHighlight", &InventoryPanel_Item::pregameBoosterHighlight);
    a_type.Action("OnClick", &InventoryPanel_Item::OnClick);
}

void InventoryPanel_Item::OnClick()
{
    itemDetailPopup->goods->SetData(goods->Data());
    // The entry for lives holds no goods data, so the null case gives ClickItem the id "Life"
    // instead.
    itemDetailPopup->inventoryPanel->ClickItem(goods->Data() ? goods->Data()->id : InventoryPanel::kLifeId);
    itemDetailPopup->Display(true, true);
}

void InventoryPanel_Item::SetActiveHighlight(bool a_value)
{
    // The null test comes first because lives have no staticData to read. They take the in-game
    // sprite, as does a booster whose isMatchBooster is false.
    const bool isPregame = goods->Data() && goods->Data()->staticData.isMatchBooster;
    highlight->sprite = isPregame ? pregameBoosterHighlight : ingameBoosterHighlight;
    highlight->SetActive(a_value);
}

} // namespace cb
