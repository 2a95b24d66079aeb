/*
 * Puts the server's cards, cosmetics and hands in place of the client's copy, then has the shop
 * and the hand panels refresh. An upgrade works differently: the answer brings only gains, so the
 * new level and its cost are worked out here from the card's own upgrade data. An answer that
 * cannot be read leaves everything as it was.
 */
#include "core/Core.h"
#include "core/Logger.h"
#include "core/panels/UIManager.h"
#include "engine/base/Lists.h"
#include "online/answers/AccountAnswers.h"
#include "online/answers/Callbacks.h"
#include "playerdata/Announce.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/shop/ShopManager.h"
#include "playerdata/views/CollectionViews.h"

namespace cb {

void Answers::RetrievePlayerCollections_Callback(const ApiAnswer& a_answer)
{
    const auto collection = a_answer.Read<RetrievePlayerCollections_ResponseJson>();
    if (!collection)
        return;
    Core& core = Core::Instance();
    // Cleared first, so that a card missing from the answer does not stay owned.
    core.cardManager->ClearOwnedCards();
    for (const auto& [name, level] : collection->cards)
        core.cardManager->MarkCardAsOwned(name, level);
    Self().ownedFrames = collection->frames;
    Self().ownedPortraits = collection->portraits;
    // Has to follow the frames and portraits, so that the refresh runs on the new lists.
    core.shopManager->RefreshOwnedStatus();
    Announce::Event("RefreshHandEditPanel");
}

void Answers::RetrievePlayerHands_Callback(const ApiAnswer& a_answer)
{
    const auto answer = a_answer.Read<RetrievePlayerHands_ResponseJson>();
    if (!answer)
        return;
    if (answer->hands.empty()) {
        Logger::LogError("Hands empty !!", "RetrievePlayerHands_Callback");
        return;
    }
    for (size_t index = 0; index < answer->hands.size(); ++index) {
        const auto& cards = answer->hands[index].cards;
        Hand& hand = Core::Instance().cardManager->GetCurrentModeHands().GetHandById(index);
        // Sized before it is filled, because the loop runs to CardCount while it indexes the cards
        // received. A larger count would read past their end.
        hand.SetHandSize(cards.size());
        for (int slot = 0; slot < hand.CardCount(); ++slot)
            hand.SetCardInSlot(slot, cards[slot]);
    }
    Announce::Event("UpdateHandsPacketReceived");
    Announce::Event("RefreshHandEditPanel");
}

void Answers::RetrievePlayerActiveHandIndex_Callback(const ApiAnswer& a_answer)
{
    if (const auto answer = a_answer.Read<RetrievePlayerActiveHandIndex_ResponseJson>())
        Core::Instance().cardManager->GetCurrentModeHands().SetActiveHand(
            static_cast<uint8_t>(answer->activeHandIndex));
}

void Answers::UpgradeCard_Callback(const ApiAnswer& a_answer)
{
    const auto payload = a_answer.Read<JsonGains>();
    if (!payload)
        return;
    Core& core = Core::Instance();
    CardManager& cards = *core.cardManager;
    const std::string name = a_answer.Path(0);
    // Read before the upgrade, because the cost is looked up by the level being left: a card at
    // level 3 pays entry 3 of upgradeData. Without such an entry nothing is taken off.
    const uint8_t oldLevel = cards.GetCardLevel(name);
    cards.UpgradeOwnedCard(name);
    if (const UpgradeData* step = ItemAt(cards.GetCardByName(name)->upgradeData, oldLevel)) {
        // Widened before the sign is turned, so that the negation cannot wrap in a narrower type.
        cards.ModifyCardPieces(name, -int64_t{step->cardPiecesCost});
        Self().RemovePlayerThune(step->thunesCost);
    }
    // The upgrade screen shows the experience alone.
    GameUtility::TreatGains(*payload, false, std::nullopt, EGainOrigin::None);

    // Stays empty when the gains hold no experience. If they hold several such entries, the last
    // one wins.
    std::string experience;
    for (const auto& [type, value] : payload->gains)
        if (GameUtility::ParseGainType(type) == EGainType::Experience)
            experience = value;
    if (auto* hands = core.uiManager->FindPanel<HandEditView>("HandEditTabPanel"))
        hands->Refresh();
    if (auto* cardInfo = core.uiManager->FindPanel<CardInfoView>("CardInfoPopupPanel"))
        cardInfo->UpgradeFeedback(experience);
}

} // namespace cb
