/*
 * Shows one booster as a toggle and writes its state back to the inventory item. SetItem fills the
 * toggle and hands the item's present state to SetActivated, which taps go through as well, so
 * stock is checked in one place for both.
 */
#include "screens/menu/battle/MatchDetailPopupPanel_Booster.h"

#include "core/localization/LocalizedText.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/Announce.h"
#include "playerdata/inventory/InventoryManager.h"

namespace cb {

void MatchDetailPopupPanel_Booster::Describe(Type<MatchDetailPopupPanel_Booster>& a_type)
{
    a_type.Field("rtrsf", &MatchDetailPopupPanel_Booster::rtrsf);
    a_type.Field("icon", &MatchDetailPopupPanel_Booster::icon);
    a_type.Field("quantityText", &MatchDetailPopupPanel_Booster::quantityText);
    a_type.Field("labelText", &MatchDetailPopupPanel_Booster::labelText);
    a_type.Field("activatedImage", &MatchDetailPopupPanel_Booster::activatedImage);
    a_type.Action("OnClick", &MatchDetailPopupPanel_Booster::OnClick);
}

void MatchDetailPopupPanel_Booster::SetItem(std::shared_ptr<InventoryManager::Item> a_item)
{
    constexpr Color kOutOfStock = Color::FromRgba(0xff4538ff);
    m_item = std::move(a_item);
    SetActive(m_item != nullptr);
    if (!m_item)
        return;
    icon->sprite = m_item->icon;
    labelText->SetKey(m_item->staticData.label);
    quantityText->SetText(Format("x {0}", m_item->quantity));
    quantityText->color = m_item->quantity > 0 ? kWhite : kOutOfStock;
    // With errors hidden, a refill gives no complaint: an activated item whose quantity has
    // dropped to 0 is silently switched off.
    SetActivated(m_item->isActivated, true);
}

void MatchDetailPopupPanel_Booster::SetActivated(bool a_value, bool a_hideError)
{
    if (!m_item)
        return;
    // The request and the outcome can differ: a tap at quantity 0 asks for on, yields off and
    // leads to the error message.
    const bool isOn = a_value && m_item->quantity > 0;
    if (isOn) {
        Announce::UiSound("BoosterClick");
    } else if (a_value && !a_hideError) {
        Announce::Message("KEY_ERROR_NOT_ENOUGHT_RESOURCES");
        Announce::UiSound("BoosterNone");
    } else if (!a_hideError) {
        // A booster put back by a tap is heard too.
        Announce::UiSound("CloseClick");
    }
    m_item->SetActivated(isOn);
    // Ends a scaling still under way, so that two quick taps do not leave two tweens pulling the
    // mark to different sizes.
    KillTweens(activatedImage->GetNode());
    TweenScale(activatedImage->GetNode(), isOn ? 1.0f : 0.0f, 0.2f);
}

} // namespace cb
