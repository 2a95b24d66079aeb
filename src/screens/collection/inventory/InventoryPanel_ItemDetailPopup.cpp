/*
 * Slides the sheet by moving the y of bottomRtrsf, and leads from it to the offers of the entry
 * shown. An inventory entry fills goods before it calls Display, and OnClick later passes that
 * same data to the detail page. OnClick ends in Close, which also clears the highlight in the
 * inventory.
 */
#include "screens/collection/inventory/InventoryPanel_ItemDetailPopup.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/panels/UIManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "screens/collection/inventory/InventoryGoods.h"
#include "screens/collection/inventory/InventoryItemDetailPanel.h"
#include "screens/collection/inventory/InventoryPanel.h"

namespace cb {

void InventoryPanel_ItemDetailPopup::Describe(Type<InventoryPanel_ItemDetailPopup>& a_type)
{
    a_type.Field("inventoryPanel", &InventoryPanel_ItemDetailPopup::inventoryPanel);
    a_type.Field("bottomRtrsf", &InventoryPanel_ItemDetailPopup::bottomRtrsf);
    a_type.Field("goods", &InventoryPanel_ItemDetailPopup::goods);
    a_type.Action("OnClick", &InventoryPanel_ItemDetailPopup::OnClick);
    a_type.Action("Close", &InventoryPanel_ItemDetailPopup::Close);
    a_type.Action("PlayFxSound", &InventoryPanel_ItemDetailPopup::PlayFxSound);
}

void InventoryPanel_ItemDetailPopup::Display(bool a_value, bool a_animate)
{
    constexpr float kSlideSeconds = 0.4f;
    // At 0 the sheet is in place; a sheet 300 high is put away at -300.
    const float y = a_value ? 0 : -bottomRtrsf->Height();
    // Ends a slide still under way, so that an older tween does not go on moving the same y.
    CompleteTweens(*bottomRtrsf);
    if (a_animate)
        TweenTo(*bottomRtrsf, &AnchoredRect::Y, &AnchoredRect::SetY, y, kSlideSeconds);
    else
        bottomRtrsf->SetY(y);
}

void InventoryPanel_ItemDetailPopup::OnClick()
{
    // The page takes the inventory's place at once.
    inventoryPanel->useAnimUI = false;
    inventoryPanel->Close();
    if (auto* page = dynamic_cast<InventoryItemDetailPanel*>(
            Core::Instance().uiManager->DisplayPanel("InventoryItemDetailPanel"))) {
        page->SetData(goods->Data());
        // Lets the page lead back to the inventory, which was closed above.
        page->SetPanelToDisplayOnReturn(inventoryPanel->UIPanelName());
    }
    Close();
}

void InventoryPanel_ItemDetailPopup::Close()
{
    Display(false, true);
    // The empty id stands for no entry, so none stays highlighted.
    inventoryPanel->ClickItem({});
}

void InventoryPanel_ItemDetailPopup::PlayFxSound(std::string_view a_name)
{
    PlayUiSound(a_name);
}

} // namespace cb
