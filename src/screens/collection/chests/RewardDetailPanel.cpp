/*
 * Fills the chest preview and handles its buttons. Both SetData methods go through SetChestData,
 * which fetches the rewards for the player's level, lets ChestContents add them up and hides the
 * lines that have nothing to show. They differ in what they leave on, the unlock button or the
 * purchase group. The names of the pool's cards wait in m_cardPool until ClickInfo hands them to
 * the pop-up.
 */
#include "screens/collection/chests/RewardDetailPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "online/ApiManager.h"
#include "playerdata/api/EApiRequest.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/chests/ChestManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/records/CardRecords.h"
#include "playerdata/records/RewardRecords.h"
#include "playerdata/shop/ShopProduct.h"
#include "screens/collection/shop/BuyButtonGroup.h"
#include "screens/shared/chests/ChestObject.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {

void RewardDetailPanel_Item::Describe(Type<RewardDetailPanel_Item>& a_type)
{
    a_type.Field("countText", &RewardDetailPanel_Item::countText);
}

void RewardDetailPanel_Item::SetTextCount(const std::optional<ChestContents::Range>& a_range)
{
    // Without a range the old text stays in place, unseen because the line is off.
    SetActive(a_range.has_value());
    if (a_range)
        countText->SetText(a_range->ToText());
}

void RewardDetail_PoolPopUp::Describe(Type<RewardDetail_PoolPopUp>& a_type)
{
    a_type.Field("cardTemplate", &RewardDetail_PoolPopUp::cardTemplate);
}

void RewardDetail_PoolPopUp::SetPool(const std::vector<std::string>& a_cardNames)
{
    constexpr uint8_t kPoolLevel = 1;
    // Has to come before the loop, which counts on one card object for each name.
    FitCopies(m_cardPoolObjects, cardTemplate, a_cardNames.size());
    const CardManager& cards = *Core::Instance().cardManager;
    for (size_t index = 0; index < a_cardNames.size(); ++index)
        m_cardPoolObjects[index]->SetCardInfos(cards.GetCardByName(a_cardNames[index]), kPoolLevel,
                                               ECardDisplayPreset::Reward);
}

void RewardDetailPanel::Describe(Type<RewardDetailPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Required("rarityCards", &RewardDetailPanel::rarityCards);
    a_type.Field("thuneItem", &RewardDetailPanel::thuneItem);
    a_type.Field("mojoItem", &RewardDetailPanel::mojoItem);
    a_type.Field("totalCardPieceItem", &RewardDetailPanel::totalCardPieceItem);
    a_type.Field("poolInfoBtn", &RewardDetailPanel::poolInfoBtn);
    a_type.Field("chestObject", &RewardDetailPanel::chestObject);
    a_type.Field("lvlText", &RewardDetailPanel::lvlText);
    a_type.Field("chestNameTxt", &RewardDetailPanel::chestNameTxt);
    a_type.Field("poolPopUp", &RewardDetailPanel::poolPopUp);
    a_type.Field("unlockedBtn", &RewardDetailPanel::unlockedBtn);
    a_type.Field("purchaseChestBtnGroup", &RewardDetailPanel::purchaseChestBtnGroup);
    a_type.Action("ClickUnlockedSlottableChest", &RewardDetailPanel::ClickUnlockedSlottableChest);
    a_type.Action("ClickInfo", &RewardDetailPanel::ClickInfo);
    a_type.Action("ClosePanel", &RewardDetailPanel::ClosePanel);
}

void RewardDetailPanel::SetDataUnlockChest(const std::string& a_chestName, int a_chestId)
{
    // Kept for ClickUnlockedSlottableChest, which sends it as the request's parameter.
    m_chestId = a_chestId;
    SetChestData(a_chestName);
    unlockedBtn->SetActive(true);
    purchaseChestBtnGroup->SetActive(false);
}

void RewardDetailPanel::SetDataBuyChest(std::shared_ptr<ShopProduct> a_product)
{
    // Only the first entry of the product's content is previewed. A product without content passes
    // on an empty chest name.
    const RewardContent* chest = ItemAt(a_product->apiProduct.content, 0);
    SetChestData(chest ? chest->data : "");
    unlockedBtn->SetActive(false);
    purchaseChestBtnGroup->SetActive(true);
    // Handed over only after the last use of chest, which points into the product that a_product
    // may be keeping alive.
    purchaseChestBtnGroup->SetShopProduct(std::move(a_product));
    purchaseChestBtnGroup->RefreshPrice();
}

void RewardDetailPanel::SetChestData(const std::string& a_chestName)
{
    const Core& core = Core::Instance();
    const std::span<const RewardContent> rewards = core.chestManager->GetRewards(Self().level, a_chestName);
    // A chest without rewards at this level counts as unknown. Its name, picture and total are
    // then hidden or blanked, where the total would otherwise read "x0".
    const bool isKnown = !rewards.empty();
    ChestContents contents(rewards);

    lvlText->SetKey("KEY_LVL_UP_LVL", {std::to_string(Self().level)});
    chestNameTxt->SetKey(isKnown ? core.chestManager->GetLabel(a_chestName) : "");
    chestObject->SetImgs(a_chestName);
    chestObject->SetActive(isKnown);
    // Thunes and mojo need no isKnown test, since their ranges stay empty unless a reward sets
    // them.
    thuneItem->SetTextCount(contents.thunes);
    mojoItem->SetTextCount(contents.mojo);
    totalCardPieceItem->SetTextCount(isKnown ? std::optional(contents.totalPieces) : std::nullopt);
    for (size_t rarity = 0; rarity < rarityCards.size(); ++rarity) {
        // The list position is the rarity. For a rarity that the chest does not promise,
        // operator[] inserts an empty range, whose max of 0 hides the line.
        const ChestContents::Range& pieces = contents.piecesByRarity[static_cast<ERarity>(rarity)];
        rarityCards[rarity]->SetTextCount(pieces.max > 0 ? std::optional(pieces) : std::nullopt);
    }

    // Can be moved out because contents is not read again below.
    m_cardPool = std::move(contents.cardPool);
    poolInfoBtn->SetActive(!core.cardManager->GetAllPoolCard().empty());
    // A pop-up left open from an earlier chest would still show that chest's cards.
    poolPopUp->SetActive(false);
}

void RewardDetailPanel::InputRegister()
{
    Core::Instance().eventManager->RegisterEvent("ShopRefreshed", *this, &RewardDetailPanel::ClosePanel);
}

void RewardDetailPanel::InputUnregister()
{
    // Undoes InputRegister and has to name the same event and object.
    Core::Instance().eventManager->UnregisterEvent("ShopRefreshed", *this);
}

void RewardDetailPanel::ClickUnlockedSlottableChest()
{
    Api().RequestAPI(EApiRequest::ClaimSlottableChestUnlock, {std::to_string(m_chestId)});
    // Closes at once, without waiting for the server to answer the claim.
    ClosePanel();
}

void RewardDetailPanel::ClickInfo()
{
    // The pop-up is filled on each opening, so it follows the chest that was set last.
    poolPopUp->SetPool(m_cardPool);
    poolPopUp->SetActive(true);
}

void RewardDetailPanel::ClosePanel()
{
    if (poolPopUp->GetNode().IsActive())
        poolPopUp->SetActive(false);
    else
        HideSelf();
}

} // namespace cb
