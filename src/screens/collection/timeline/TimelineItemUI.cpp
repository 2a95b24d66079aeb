/*
 * Draws one stage of the timeline and answers a click on it. SetData turns the stage's first
 * reward into a picture, a background and a title, and takes off the done mark and the claim
 * offer, so the panel must call SetDone and CanClickToClaim after it. The claim flag that
 * CanClickToClaim keeps decides what a click does: it goes to the panel as a claim, or opens the
 * card popup for the card in the picture.
 */
#include "screens/collection/timeline/TimelineItemUI.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/records/RewardRecords.h"
#include "playerdata/shop/ShopManager.h"
#include "playerdata/timeline/Timeline.h"
#include "playerdata/views/CollectionViews.h"
#include "screens/collection/timeline/TimelinePanel.h"
#include "screens/shared/chests/RewardChest.h"
#include "screens/shared/rewards/RewardPicture.h"
#include "screens/shared/rewards/RewardWords.h"

namespace cb {

namespace {

// A stage that gives a product shows the card, frame or portrait that the product holds first, and nothing for the
// rest, whose pictures would pass for the stage's own gain.
void ShowProductPicture(RewardPicture& a_picture, const std::string& a_guid)
{
    // A product without contents, or whose first content is of another type, clears the picture
    // that SetData has just shown for the product itself.
    const RewardContent* content = FirstContentOfProduct(a_guid);
    if (content && (content->type == "card" || content->type == "frame" || content->type == "portrait"))
        a_picture.Show(*content, ECardDisplayPreset::Timeline);
    else
        a_picture.Clear();
}

} // namespace

void TimelineItemUI::Describe(Type<TimelineItemUI>& a_type)
{
    a_type.Field("timelinePanel", &TimelineItemUI::timelinePanel);
    a_type.Field("rTrsf", &TimelineItemUI::rTrsf);
    a_type.Field("title", &TimelineItemUI::title);
    a_type.Field("background", &TimelineItemUI::background);
    a_type.Field("cost", &TimelineItemUI::cost);
    a_type.Field("picture", &TimelineItemUI::picture);
    a_type.Field("doneObj", &TimelineItemUI::doneObj);
    a_type.Field("shopObjImage", &TimelineItemUI::shopObjImage);
    a_type.Field("anim", &TimelineItemUI::anim);
    a_type.Field("vfx", &TimelineItemUI::vfx);
    a_type.Required("backgroundTypeCard", &TimelineItemUI::backgroundTypeCard);
    a_type.Required("backgroundTypeRessource", &TimelineItemUI::backgroundTypeRessource);
    a_type.Required("backgroundTypePortrait", &TimelineItemUI::backgroundTypePortrait);
    a_type.Required("backgroundTypeFrame", &TimelineItemUI::backgroundTypeFrame);
    a_type.Required("backgroundTypeShop", &TimelineItemUI::backgroundTypeShop);
    a_type.Action("OnItemClicked", &TimelineItemUI::OnItemClicked);
}

void TimelineItemUI::SetData(const TimelineStage& a_stage)
{
    // Only the first item of a stage is drawn. A stage without items gets a default item, so the
    // code below needs no empty case of its own.
    const auto [data, type] = a_stage.items.empty() ? TimelineItem{} : a_stage.items.front();
    cost->SetText(Format("{0} <sprite name=ticket>", a_stage.tickets));
    picture->Show(type, data, ECardDisplayPreset::Timeline);
    shopObjImage->SetActive(type == EGainType::ShopProduct);
    // The panel fills the same item again on each redraw, so the marks of the stage it held before
    // must go. DisplayStages then sets the done mark, and HaltAtStage the offer.
    SetDone(false);
    CanClickToClaim(false);

    const std::string name = Loc(RewardNameKey(type, data));
    switch (type) {
    case EGainType::AvatarFrame:
        return SetLook(backgroundTypeFrame, name);
    case EGainType::AvatarPortrait:
        return SetLook(backgroundTypePortrait, name);
    case EGainType::Card:
        return SetLook(backgroundTypeCard, name);
    case EGainType::ShopProduct: // The picture names what it gives.
        ShowProductPicture(*picture, data);
        // A product that the shop does not know gets a dash, so that its tile does not look merely
        // untitled.
        return SetLook(backgroundTypeShop, Core::Instance().shopManager->GetShopProduct(data) ? "" : "-");
    case EGainType::Mojo:
        // For a currency the item's data is the amount: data "50" gives "50 <sprite name=mojo>".
        return SetLook(backgroundTypeRessource, Format("{0} <sprite name=mojo>", data));
    case EGainType::Thune:
        return SetLook(backgroundTypeRessource, Format("{0} <sprite name=thune>", data));
    default: // What the timeline cannot show is drawn empty.
        picture->Clear();
        return SetLook(backgroundTypeRessource, "");
    }
}

void TimelineItemUI::SetLook(const std::shared_ptr<const Sprite>& a_background, const std::string& a_title)
{
    background->sprite = a_background;
    title->SetText(a_title);
}

void TimelineItemUI::SetDone(bool a_isDone)
{
    doneObj->SetActive(a_isDone);
}

void TimelineItemUI::CanClickToClaim(bool a_canClaim)
{
    // The flag, the effect and the looping clip change together, so that the item looks claimable
    // exactly while a click would claim.
    m_canClaim = a_canClaim;
    vfx->SetActive(a_canClaim);
    SetLooping(*anim, a_canClaim);
}

void TimelineItemUI::OnItemClicked()
{
    // The panel takes the offer back once its request has gone out. If the request is refused, the
    // flag stays and the next click tries again.
    if (m_canClaim)
        return timelinePanel->ClaimRewards();
    const CardDisplayer& card = *picture->cardDisplayer;
    if (!card.IsRunning())
        return;
    UIManager& ui = *Core::Instance().uiManager;
    ui.DisplayPanel("CardInfoPopupPanel");
    // The popup is displayed before it is looked up, and a failed lookup just leaves the card
    // unset.
    if (auto* popup = ui.FindPanel<CardInfoView>("CardInfoPopupPanel"))
        popup->SetCardToDisplay(card.cardData, 0, false, nullptr);
}

} // namespace cb
