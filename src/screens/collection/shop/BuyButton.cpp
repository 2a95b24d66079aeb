/*
 * Shows one price of a product and passes a press on. The group above fills it through SetButton,
 * which keeps the currency beside the visible price. Purchase then hands the whole button back,
 * and the group reads that currency to know how the player wants to pay.
 */
#include "screens/collection/shop/BuyButton.h"

#include "core/localization/LocalizedText.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/collection/shop/BuyButtonGroup.h"

namespace cb {

void BuyButton::Describe(Type<BuyButton>& a_type)
{
    a_type.Field("button", &BuyButton::button);
    a_type.Field("priceText", &BuyButton::priceText);
    a_type.Optional("background", &BuyButton::background);
    a_type.Field("unlockedSprite", &BuyButton::unlockedSprite);
    a_type.Field("lockedSprite", &BuyButton::lockedSprite);
    a_type.Optional("lockObject", &BuyButton::lockObject);
    a_type.Optional("minLevelText", &BuyButton::minLevelText);
    a_type.Field("useTextOffset", &BuyButton::useTextOffset);
    a_type.Field("unlockedTextOffset", &BuyButton::unlockedTextOffset);
    a_type.Field("lockedTextOffset", &BuyButton::lockedTextOffset);
    a_type.Action("Purchase", &BuyButton::Purchase);
}

void BuyButton::SetButton(std::string_view a_text, bool a_isLocked, int a_lockedLevel, std::string a_currency)
{
    constexpr Color kLockedColor{0.4f, 0.4f, 0.4f, 1};
    currency = std::move(a_currency);
    priceText->SetText(a_text);
    priceText->color = a_isLocked ? kLockedColor : kWhite;
    // A dark outline would swallow the grey.
    priceText->outlineColor.a = priceText->shadowColor.a = a_isLocked ? 0 : 1;
    // Describe declares background, lockObject and minLevelText optional, so each is tested before
    // use; priceText has to be there.
    if (background)
        background->sprite = a_isLocked ? lockedSprite : unlockedSprite;
    if (lockObject)
        lockObject->SetActive(a_isLocked);
    if (minLevelText)
        minLevelText->SetKey("KEY_GENERIC_LEVEL", {std::to_string(a_lockedLevel)});
    // Only the left edge moves and the lower offset is written back as it was. With the defaults
    // the text starts at 5, or at 35 when locked.
    if (useTextOffset) {
        AnchoredRect& rect = priceText->GetRect();
        rect.SetOffsetMin({a_isLocked ? lockedTextOffset : unlockedTextOffset, rect.OffsetMin().y});
    }
}

void BuyButton::Purchase()
{
    // A locked button sends its press too; refusing it is up to the group.
    Require(GetNode().GetInParents<BuyButtonGroup>()).PurchaseItem(*this);
}

} // namespace cb
