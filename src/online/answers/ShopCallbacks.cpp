/*
 * Handles the answers about shop products, real-money purchases and the chest slots of the main
 * menu. A purchase first changes the player's data, then reports its result to the managers, then
 * reveals the gains; a failed one is reported to them as well, so that none keeps waiting. Both
 * chest claims meet in OpenChest, with the slot read from the request's path. The chest row may be
 * absent, in which case the data is still updated. The failure branches of shop buying and chest
 * claiming also clear the reward animation held in the temporary storage.
 */
#include "core/Core.h"
#include "core/Logger.h"
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIManager.h"
#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "online/ApiManager.h"
#include "online/answers/Callbacks.h"
#include "online/answers/Claims.h"
#include "online/answers/RewardAnswers.h"
#include "online/notifications/NotificationsManager.h"
#include "online/purchases/IAPManager.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/shop/ShopManager.h"
#include "playerdata/views/CollectionViews.h"

#include <fmt/format.h>

namespace cb {
namespace {

std::string PurchaseFailedText(const ApiAnswer& a_answer)
{
    // The status becomes a short code inside the translated text: 503 gives A503.
    return Loc("KEY_SHOP_PURCHASE_FAILED", {fmt::format("A{}", a_answer.Status())});
}

ChestRowView* ChestRow()
{
    // Null when the main menu's panel is not found, so callers test it before use.
    return Core::Instance().uiManager->FindPanel<ChestRowView>("MainMenuTabPanel");
}

// Negative when the request named no slot.
int SlotOf(const ApiAnswer& a_answer)
{
    // A path part of 2 gives slot 2; one that is no integer gives -1, which callers take as no
    // slot.
    return ParseInteger<int>(a_answer.Path(0)).value_or(-1);
}

void OpenChest(const ClaimSlottableChest_ReponseJson& a_claim, int a_slot)
{
    Core& core = Core::Instance();
    // Without a row or a slot only the display is skipped; the gains below are still applied.
    if (ChestRowView* row = ChestRow(); row && a_slot >= 0)
        row->ClaimChest(a_claim.nextChest, a_slot);
    // The slot gets a new chest, so the star count last shown for it starts again from 0. An index
    // outside the list, such as -1, changes nothing.
    if (uint32_t* starsShown = ItemAt(core.tempStorage->oldStarCounts, a_slot))
        *starsShown = 0;
    // The chest has just been claimed, so a reminder that it can be claimed would be out of date.
    core.notificationsManager->CancelScheduledNotification(
        core.notificationsManager->notificationsData->slottableChestClaimableNotification.technicalName);
    ApplyClaim(a_claim.gainNotification, EGainOrigin::SlottableChests);
    // Queued first and displayed next; in the other order this chest's gains would miss the
    // display.
    GameUtility::AddNewGains(a_claim.gainNotification.gains, EGainOrigin::SlottableChests);
    GameUtility::DisplayGainNotification();
}

} // namespace

void Answers::RetrieveShopProducts_Callback(const ApiAnswer& a_answer)
{
    if (const auto products = a_answer.Read<RetrieveShopProducts_ResponseJson>())
        Core::Instance().shopManager->RefreshProducts(*products);
}

void Answers::BuyProduct_Callback(const ApiAnswer& a_answer)
{
    Core& core = Core::Instance();
    if (const auto payload = a_answer.Read<JsonGains>()) {
        // Applied before the shop hears of the success, so that whatever it refreshes shows the
        // new balance. The reveal comes last.
        ApplyClaim(*payload, EGainOrigin::Shop);
        Logger::Log(fmt::format("Product {} buyed !", a_answer.Field("productGuid")));
        core.shopManager->OnPurchaseResult(true);
        RevealClaim(*payload, EGainOrigin::Shop);
        return;
    }
    // A 400 for any reason but NotEnoughCurrency shows the code text, here A400. Missing currency,
    // other statuses and a request without a response go through ShowFailure.
    if (a_answer.Status() == 400 && a_answer.Body() != "NotEnoughCurrency")
        Announce::Text(PurchaseFailedText(a_answer));
    else
        a_answer.ShowFailure({{400, "", "KEY_SHOP_FORBIDDEN_ACTION_NOT_ENOUGH_RESOURCE"}});
    // The animation was meant for this purchase; left in place, it could play for a later reward.
    core.tempStorage->specificRewardAnim.clear();
    core.shopManager->OnPurchaseResult(false);
}

void Answers::ProcessProductIAP_Callback(const ApiAnswer& a_answer)
{
    Core& core = Core::Instance();
    const auto payload = a_answer.Read<JsonGains>();
    if (payload) {
        ApplyClaim(*payload, EGainOrigin::Shop);
        Logger::Log("(APIManager) - \"ProcessProductIAP_Callback\" -> Confirmed !");
    } else if (a_answer.HasResponse()) {
        // A refusal's body is one word of the server's, never a receipt or a credential.
        Logger::LogError(fmt::format("(APIManager) - \"ProcessProductIAP_Callback\" -> StatusCode: {} / {}",
                                     a_answer.Status(), a_answer.Body()));
    }
    // Told of success and failure alike, with the transaction id the request carried, so that the
    // store purchase can be matched to its verdict.
    core.iapManager->OnPurchaseValidation(payload.has_value(), a_answer.Field("transactionId"));
    core.shopManager->OnPurchaseResult(payload.has_value());
    if (!payload) {
        // With no response there is no status worth showing, so the player gets no message here.
        if (a_answer.HasResponse())
            Announce::Text(PurchaseFailedText(a_answer), IAPManager::kFailureMessageDuration);
        return;
    }
    // A confirmed purchase may bring no gains, and then no success message appears.
    if (!payload->gains.empty())
        Announce::Message("KEY_SHOP_PURCHASE_SUCCESS");
    RevealClaim(*payload, EGainOrigin::Shop);
    // Fetches the balances again, so that the server's figures replace those computed from the
    // gains.
    Api().RequestAPI(EApiRequest::RetrievePlayerResources);
}

void Answers::RetrieveSlottableChests_Callback(const ApiAnswer& a_answer)
{
    // Logged before parsing, so a body that does not parse is in the log as well.
    if (a_answer.Succeeded())
        Logger::LargeDebugLog(a_answer.Body());
    // The chests go to the row only; when it is not there, this answer is dropped.
    if (const auto chests = a_answer.Read<RetrieveSlottableChests_ResponseJson>(); chests && ChestRow())
        ChestRow()->SetData(*chests);
}

void Answers::ClaimSlottableChestUnlock_Callback(const ApiAnswer& a_answer)
{
    const auto unlock = a_answer.Read<ClaimSlottableChestUnlock_ReponseJson>();
    if (!unlock) {
        a_answer.ShowFailure({
            {404, "", "KEY_SLOTTABLE_CHEST_ALREADY_UNLOCKED"},
            {400, "NotEnoughStars", "KEY_ERROR_NOT_ENOUGH_STARS"},
            {400, "AlreadyUnlocked", "KEY_SLOTTABLE_CHEST_ALREADY_UNLOCKED"},
            {400, "AnotherChestUnlocking", "KEY_SLOTTABLE_CHEST_ALREADY_UNLOCKED"},
            {400, "", ""},
        });
        Announce::Sound("ChestLocked");
        return;
    }
    // Only the row needs the slot: the sound and the cancelled reminder follow any successful
    // unlock.
    if (ChestRowView* row = ChestRow(); row && SlotOf(a_answer) >= 0)
        row->ClaimSlottableChestUnlock(*unlock, SlotOf(a_answer));
    Announce::Sound("ChestUnlocked");
    // An unlock has now begun, so the reminder that a chest is ready to unlock no longer applies.
    NotificationsManager& notifications = *Core::Instance().notificationsManager;
    notifications.CancelScheduledNotification(
        notifications.notificationsData->slottableChestReadyToUnlockNotification.technicalName);
}

void Answers::ClaimSlottableChest_Callback(const ApiAnswer& a_answer)
{
    if (const auto claim = a_answer.Read<ClaimSlottableChest_ReponseJson>()) {
        OpenChest(*claim, SlotOf(a_answer));
        return;
    }
    a_answer.ShowFailure({{400, "", ""}});
    // Picks the sound by the refusal: ChestLocked has its own, while InvalidSlotId, ChestUnlocking
    // and any status other than 400 play Error. Another 400, or no response at all, stays silent.
    if (a_answer.Is(400, "ChestLocked"))
        Announce::Sound("ChestLocked");
    else if (a_answer.Is(400, "InvalidSlotId") || a_answer.Is(400, "ChestUnlocking") ||
             (a_answer.HasResponse() && a_answer.Status() != 400))
        Announce::Sound("Error");
    Core::Instance().tempStorage->specificRewardAnim.clear();
}

void Answers::ClaimBuySlottableChests_Callback(const ApiAnswer& a_answer)
{
    if (const auto claim = a_answer.Read<ClaimSlottableChest_ReponseJson>()) {
        // The price is taken before the chest's gains are applied, so mojo found in the chest adds
        // to what is left. With 100 held, a cost of 30 and 10 in the chest, the player ends at 80.
        Self().RemovePlayerMojo(claim->viverCost);
        OpenChest(*claim, SlotOf(a_answer));
        Announce::Sound("ChestUnlocked");
        return;
    }
    a_answer.ShowFailure(
        {{400, "NotEnoughCurrency", "KEY_ERROR_NOT_ENOUGHT_RESOURCES"}, {400, "", "KEY_GENERIC_ERROR_OCCURED"}}, "");
    // Every answered refusal sounds the same here, whatever its reason; only a missing response is
    // silent.
    if (a_answer.HasResponse())
        Announce::Sound("ChestLocked");
    Core::Instance().tempStorage->specificRewardAnim.clear();
}

} // namespace cb
