/*
 * Shows a card's details and lets the player upgrade it, buy it, or learn that the story unlocks
 * it. Open displays the panel and hands it the card; SetCardToDisplay fills the fixed part, then
 * RefreshProgress redraws what depends on level and resources, and does so again at each resource
 * event. An upgrade takes two clicks: the first shows the comparison, the second sends the
 * request. UpgradeFeedback then presents the result and updates the level here.
 */
#include "screens/collection/cards/CardInfoPopupPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "core/popups/PopOver.h"
#include "engine/base/Lists.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "match/hud/cardview/CharacInfoDisplayer.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/collection/cards/ArtDisplayer.h"
#include "screens/collection/cards/CardNames.h"
#include "screens/collection/cards/PieceGauge.h"
#include "screens/collection/cards/RaritySpritesData.h"
#include "screens/collection/cards/UpgradeCardPanel.h"
#include "screens/collection/shop/BuyButtonGroup.h"
#include "screens/shared/ProductPopup.h"

namespace cb {

void CardInfoPopupPanel::Describe(Type<CardInfoPopupPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("nameText", &CardInfoPopupPanel::nameText);
    a_type.Field("artDisplayer", &CardInfoPopupPanel::artDisplayer);
    a_type.Field("frameImage", &CardInfoPopupPanel::frameImage);
    a_type.Field("descriptionText", &CardInfoPopupPanel::descriptionText);
    a_type.Field("archetypeImage", &CardInfoPopupPanel::archetypeImage);
    a_type.Field("archetypeText", &CardInfoPopupPanel::archetypeText);
    a_type.Field("categoryText", &CardInfoPopupPanel::categoryText);
    a_type.Field("incomeText", &CardInfoPopupPanel::incomeText);
    a_type.Field("characInfoDisplayer", &CardInfoPopupPanel::characInfoDisplayer);
    a_type.Field("pieceGauge", &CardInfoPopupPanel::pieceGauge);
    a_type.Field("rarityImg", &CardInfoPopupPanel::rarityImg);
    a_type.Field("rarityText", &CardInfoPopupPanel::rarityText);
    a_type.Required("rarityData", &CardInfoPopupPanel::rarityData);
    a_type.Field("upgradeButton", &CardInfoPopupPanel::upgradeButton);
    a_type.Field("upgradeButtonImage", &CardInfoPopupPanel::upgradeButtonImage);
    a_type.Field("upgradeCostText", &CardInfoPopupPanel::upgradeCostText);
    a_type.Field("locker", &CardInfoPopupPanel::locker);
    a_type.Field("upgradeFx", &CardInfoPopupPanel::upgradeFx);
    a_type.Field("yesNoButtons", &CardInfoPopupPanel::yesNoButtons);
    a_type.Field("yesBtnText", &CardInfoPopupPanel::yesBtnText);
    a_type.Field("buyButtonGroup", &CardInfoPopupPanel::buyButtonGroup);
    a_type.Field("cardUnlockedByStoryText", &CardInfoPopupPanel::cardUnlockedByStoryText);
    a_type.Required("enabledSprite", &CardInfoPopupPanel::enabledSprite);
    a_type.Required("disabledSprite", &CardInfoPopupPanel::disabledSprite);
    a_type.Required("lvlMaxDisableSprite", &CardInfoPopupPanel::lvlMaxDisableSprite);
    a_type.Field("popovers", &CardInfoPopupPanel::popovers);
    a_type.Action("ClosePopup", &CardInfoPopupPanel::ClosePopup);
    a_type.Action("OnUpgradeClicked", &CardInfoPopupPanel::OnUpgradeClicked);
    a_type.Action("HidePlayerDiff", &CardInfoPopupPanel::HidePlayerDiff);
    a_type.Action("YesClick", &CardInfoPopupPanel::YesClick);
    a_type.Action("DisplayShopDetail", &CardInfoPopupPanel::DisplayShopDetail);
}

void CardInfoPopupPanel::Open(std::shared_ptr<Card> a_card, uint8_t a_level, bool a_displayUpgradeButton,
                              std::shared_ptr<ShopProduct> a_shopProduct)
{
    if (auto* popup = dynamic_cast<CardInfoView*>(Core::Instance().uiManager->DisplayPanel("CardInfoPopupPanel")))
        popup->SetCardToDisplay(std::move(a_card), a_level, a_displayUpgradeButton, std::move(a_shopProduct));
}

void CardInfoPopupPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    // A comparison left open when the panel was last closed must not carry over.
    SetActivePlayerDiff(false);
    RefreshProgress();
}

void CardInfoPopupPanel::OnHide()
{
    for (PopOver* popover : popovers)
        popover->Display(false);
    UIPanel::OnHide();
}

void CardInfoPopupPanel::RegisterEvents()
{
    Core::Instance().eventManager->RegisterEvent("Self_ResourcesUpdated", *this, &CardInfoPopupPanel::RefreshProgress);
}

void CardInfoPopupPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void CardInfoPopupPanel::SetCardToDisplay(std::shared_ptr<Card> a_card, uint8_t a_level, bool a_displayUpgradeButton,
                                          std::shared_ptr<ShopProduct> a_shopProduct)
{
    card = std::move(a_card);
    m_shopProduct = std::move(a_shopProduct);
    // kNoLevel means that the caller gave no level: the player's own is looked up for the figures,
    // but the name shows none and the upgrade button stays away.
    m_showsLevel = a_level != CardDisplayer::kNoLevel;
    level = m_showsLevel ? a_level : Core::Instance().cardManager->GetCardLevel(Require(card.get()).name);
    displayUpgradeButton = a_displayUpgradeButton && m_showsLevel;

    ShowIdentity();
    buyButtonGroup->SetShopProduct(m_shopProduct);
    RefreshProgress();
}

void CardInfoPopupPanel::UpgradeFeedback(const std::string& a_xpToNotify)
{
    const Core& core = Core::Instance();
    // The popup may show another card by the time the upgrade is done, so the one remembered by
    // UpgradeCard comes first, and the card on show serves only when none was remembered. Taking
    // it also clears it, so a later call does not use it again.
    const std::shared_ptr<Card> upgraded = m_upgradingCard ? std::exchange(m_upgradingCard, nullptr) : card;
    if (!upgraded)
        return;
    // At least 1, because the level before is passed on as newLevel - 1: a new level of 3 passes
    // 2, and a lookup of 0 still passes 0 and not -1.
    const uint8_t newLevel = std::max<uint8_t>(core.cardManager->GetCardLevel(upgraded->name), 1);
    if (auto* result = dynamic_cast<UpgradeCardPanel*>(core.uiManager->DisplayPanel("UpgradeCardPanel")))
        result->SetCard(upgraded, newLevel - 1, a_xpToNotify);
    if (upgraded == card) {
        level = newLevel;
        RefreshProgress();
    }
}

void CardInfoPopupPanel::ClosePopup()
{
    HideSelf();
    Announce::Event("CloseCardInfo");
}

// Spends nothing yet: it opens the comparison, with the yes and no buttons if there are enough
// pieces. Otherwise the upgrade button stays and a message names the pieces needed.
void CardInfoPopupPanel::OnUpgradeClicked()
{
    DisplayPlayerDiff();
    if (!HasEnoughPieces())
        DisplayNotEnoughtCards();
}

void CardInfoPopupPanel::DisplayPlayerDiff()
{
    SetActivePlayerDiff(true);
    if (HasEnoughPieces()) {
        SetButtonMode(EButtonMode::YesNo);
        yesBtnText->SetKey("KEY_GENERIC_YES");
    }
}

void CardInfoPopupPanel::HidePlayerDiff()
{
    SetButtonMode(RestingMode());
    SetActivePlayerDiff(false);
}

void CardInfoPopupPanel::YesClick()
{
    HidePlayerDiff();
    UpgradeCard();
}

// Names the step's whole cost, not the shortfall: with 15 of 20 pieces it says 20.
void CardInfoPopupPanel::DisplayNotEnoughtCards()
{
    if (const UpgradeData* step = NextStep())
        Announce::Text(Loc("KEY_CARD_INFO_UPGRADE_LOW_PIECES", {std::to_string(step->cardPiecesCost)}));
}

void CardInfoPopupPanel::UpgradeCard()
{
    // NextStep rules out a missing card, one not owned and one without a further step. The card is
    // remembered only if RequestAPI returns true, so a request that was not accepted leaves
    // nothing for UpgradeFeedback.
    if (NextStep() && Api().RequestAPI(EApiRequest::UpgradeCard, {card->name}))
        m_upgradingCard = card;
}

void CardInfoPopupPanel::DisplayShopDetail()
{
    if (card)
        ProductPopup::Open(card->shopProduct);
}

// level counts from 0 and is also the index of the step that leads on from it: level 2 uses the
// third entry. Null means that no upgrade is possible, be it for lack of a card, of ownership or
// of a further step, so callers test for it.
const UpgradeData* CardInfoPopupPanel::NextStep() const
{
    return card && card->Owned() ? ItemAt(card->upgradeData, level) : nullptr;
}

bool CardInfoPopupPanel::HasEnoughPieces() const
{
    const UpgradeData* step = NextStep();
    // cmp_greater_equal compares by value even when one count is signed and the other is not,
    // where a plain comparison could turn a negative number into a huge one.
    return step && std::cmp_greater_equal(card->PieceCount(), step->cardPiecesCost);
}

// The order decides: a product passed in wins for a card not yet owned, even when no upgrade
// button is wanted. After that nothing is shown unless displayUpgradeButton is set, and Story is
// left for a card neither owned nor with a product of its own.
CardInfoPopupPanel::EButtonMode CardInfoPopupPanel::RestingMode() const
{
    if (card && m_shopProduct && !card->Owned())
        return EButtonMode::Shop;
    if (!card || !displayUpgradeButton)
        return EButtonMode::None;
    return card->Owned() || card->shopProduct ? EButtonMode::Upgrade : EButtonMode::Story;
}

// What is the same for every player.
void CardInfoPopupPanel::ShowIdentity()
{
    const CardManager& cards = *Core::Instance().cardManager;
    // LoadArtData copies what it needs and keeps no pointer, so the asset need not outlive this
    // statement. A null one hides the images.
    artDisplayer->LoadArtData(LoadDataAsset<ArtData>(card->cardVisual).get());
    incomeText->SetText(std::to_string(card->incomeCost));
    descriptionText->SetKey(card->desc);
    categoryText->SetKey(CategoryKeyOf(*card));
    archetypeText->SetKey(ArchetypeKeyOf(*card));
    archetypeImage->sprite = cards.GetCardIconFromType(card->archetype);
    rarityImg->sprite = rarityData->GetSprite(card->rarity);
    rarityText->SetKey(rarityData->GetKey(card->rarity));
    const auto rarity = cards.GetRarityData(card->rarity);
    // Without rarity data the frame is cleared, so the previous card's does not stay.
    frameImage->sprite = rarity ? rarity->frame : nullptr;
}

// What follows from the player's level, pieces and money.
void CardInfoPopupPanel::RefreshProgress()
{
    // Comes before the test because it also works without a card, and then hides the buttons.
    RefreshButton();
    if (!card)
        return;
    RefreshName();
    characInfoDisplayer->SetInfos(card->characInfos, level, m_showDiff, false);
    pieceGauge->Show(*card, level);
}

void CardInfoPopupPanel::RefreshName()
{
    // level counts from 0 but is shown from 1: level 0 reads as 1.
    if (m_showsLevel && card->Owned())
        nameText->SetText(Loc(card->label) + " - " + Loc("KEY_GENERIC_LEVEL", {std::to_string(level + 1)}));
    else
        nameText->SetKey(card->label);
}

void CardInfoPopupPanel::RefreshButton()
{
    // This also withdraws an open yes and no, for instance when resources change in the meantime.
    SetButtonMode(RestingMode());
    const UpgradeData* step = NextStep();
    const bool hasPieces = HasEnoughPieces();
    upgradeFx->SetActive(hasPieces);
    locker->SetActive(step && !hasPieces);
    upgradeButton->disabledSprite = step ? disabledSprite : lvlMaxDisableSprite;
    // Clickable even without enough pieces, so that OnUpgradeClicked can explain the lack; only a
    // missing step blocks it.
    upgradeButton->SetInteractable(step != nullptr);
    if (!step) {
        upgradeCostText->SetKey("KEY_CARD_INFO_MAX_LEVEL");
        return;
    }
    // A lack of thunes only reddens the price: the server has the last word.
    const bool hasThune = Self().thune >= step->thunesCost;
    upgradeButtonImage->sprite = hasPieces && hasThune ? enabledSprite : disabledSprite;
    const char* pattern = hasThune ? "{0} {1}<sprite name=thune>" : "{0} <color=red>{1}</color><sprite name=thune>";
    upgradeCostText->SetText(Format(pattern, Loc("KEY_CARD_INFO_UPGRADE"), step->thunesCost));
}

// Each mode shows one element and hides the other three; None hides all four.
void CardInfoPopupPanel::SetButtonMode(EButtonMode a_mode)
{
    upgradeButton->SetActive(a_mode == EButtonMode::Upgrade);
    yesNoButtons->SetActive(a_mode == EButtonMode::YesNo);
    buyButtonGroup->SetActive(a_mode == EButtonMode::Shop);
    cardUnlockedByStoryText->SetActive(a_mode == EButtonMode::Story);
}

void CardInfoPopupPanel::SetActivePlayerDiff(bool a_isActive)
{
    // Kept so that RefreshProgress redraws the figures with the comparison still on or off.
    m_showDiff = a_isActive;
    characInfoDisplayer->DisplayDiff(a_isActive);
}

} // namespace cb
