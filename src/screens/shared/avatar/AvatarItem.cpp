/*
 * Holds what avatar tiles share: the mark on new items, the click that leads to the product
 * pop-up, and the helpers with which subclasses draw their layers. A subclass's SetData stores the
 * product's guid, which ClickGetItem later looks up in the shop.
 */
#include "screens/shared/avatar/AvatarItem.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "playerdata/TempStorage.h"
#include "playerdata/shop/ShopManager.h"
#include "screens/shared/NewMarks.h"
#include "screens/shared/ProductPopup.h"
#include "screens/shared/TutorialView.h"

namespace cb {

void AvatarItem::Describe(Type<AvatarItem>& a_type)
{
    a_type.Optional("button", &AvatarItem::button);
    a_type.Optional("newItemObj", &AvatarItem::newItemObj);
    a_type.Optional("getButton", &AvatarItem::getButton);
    a_type.Optional("chosenMark", &AvatarItem::chosenMark);
    a_type.Action("ClickGetItem", &AvatarItem::ClickGetItem);
    a_type.Action("PlaySoundFx", &AvatarItem::PlaySoundFx);
}

void AvatarItem::DisplayNewItemObj(bool a_isShown)
{
    if (newItemObj)
        newItemObj->SetActive(a_isShown);
}

void AvatarItem::ClickGetItem()
{
    // The lesson's highlight is hidden on each click, whether or not the pop-up then opens.
    if (TutorialView* tutorial = TutorialView::Playing())
        tutorial->SetHighlightActive(false);

    const Core& core = Core::Instance();
    // Open comes first in the test, so it runs on each click. The mark is cleared only if the
    // pop-up opened and the mark was showing; otherwise the item stays new.
    if (ProductPopup::Open(core.shopManager->GetShopProduct(m_guid)) && newItemObj && newItemObj->IsActive()) {
        MarkAsSeen(core.tempStorage->newShopProductsUnlocked, m_guid);
        DisplayNewItemObj(false);
    }
}

void AvatarItem::PlaySoundFx(std::string_view a_name)
{
    PlayUiSound(a_name);
}

void AvatarItem::ShowLayer(Image* a_image, std::shared_ptr<const Sprite> a_sprite)
{
    if (!a_image)
        return;
    // The test must precede the move, which empties a_sprite. An image disabled here is enabled
    // again by a later call that brings a sprite.
    a_image->SetEnabled(a_sprite != nullptr);
    a_image->sprite = std::move(a_sprite);
}

void AvatarItem::GreyLayer(Image* a_image, bool a_isGrey)
{
    if (a_image)
        a_image->saturation = a_isGrey ? 0 : 1;
}

} // namespace cb
