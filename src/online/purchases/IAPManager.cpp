/*
 * Links the device's store to the shop and to the server that checks receipts. The first fetch of
 * products initialises the store, which reports back through the callbacks here, and its products
 * are then attached to the shop's offers. A purchase waits in a pending list while its receipt is
 * with the server. OnPurchaseValidation confirms it with the store if it is valid, drops it and
 * sends the next, so receipts go out one at a time.
 */
#include "online/purchases/IAPManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Lists.h"
#include "engine/services/DeviceServices.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/shop/ShopManager.h"

namespace cb {
namespace {

Store& DeviceStore()
{
    return *Core::Instance().deviceServices->store;
}

std::string ReasonText(EPurchaseFailure a_reason)
{
    if (a_reason == EPurchaseFailure::UserCancelled)
        return Loc("KEY_SHOP_IAP_FAILED_REASON_USER_CANCELLED");
    if (a_reason == EPurchaseFailure::PaymentDeclined)
        return Loc("KEY_SHOP_IAP_FAILED_REASON_PAYMENT_DECLINED");
    return Loc("KEY_SHOP_IAP_FAILED_REASON_CODE", {std::to_string(static_cast<int>(a_reason))});
}

} // namespace

IAPManager::IAPManager()
{
    Core::Instance().storeFront = this;
}

void IAPManager::FetchAdditionalProducts(const std::vector<std::string>& a_productIds)
{
    // While initialisation is pending a call does nothing. After a failure the next call tries
    // again.
    if (initState == EInitialisationState::success) {
        DeviceStore().FetchProducts(a_productIds);
    } else if (initState != EInitialisationState::pending) {
        // Set before the call, so that a callback arriving during Initialize isn't overwritten.
        initState = EInitialisationState::pending;
        DeviceStore().Initialize(a_productIds, this);
    }
}

void IAPManager::PurchaseProduct(const std::string& a_productId)
{
    // If the store isn't ready the shop hears of a failure at once, and isn't left waiting for a
    // result.
    if (initState == EInitialisationState::success)
        DeviceStore().Purchase(a_productId);
    else
        Core::Instance().shopManager->OnPurchaseResult(false);
}

std::optional<StoreProduct> IAPManager::GetProductByID(const std::string& a_productId) const
{
    return initState == EInitialisationState::success ? DeviceStore().FindProduct(a_productId) : std::nullopt;
}

void IAPManager::OnPurchaseValidation(bool a_validated, const std::string& a_transactionId)
{
    if (a_validated && !a_transactionId.empty())
        DeviceStore().ConfirmPurchase(a_transactionId);
    // Dropped whether valid or not, because an entry left at the front would be sent again and
    // hold up those behind it.
    std::erase_if(m_pendingProducts, [&](const auto& a_product) { return a_product.transactionId == a_transactionId; });
    SendNextReceipt();
}

void IAPManager::OnInitialized()
{
    // Has to come first: AttachStoreProduct goes through GetProductByID, which finds nothing
    // before success.
    initState = EInitialisationState::success;
    for (const auto& offer : Core::Instance().shopManager->GetAllShopProducts())
        AttachStoreProduct(*offer);
    Announce::Event("ShopRefreshed");
}

void IAPManager::OnInitializeFailed()
{
    initState = EInitialisationState::failure;
    Announce::Event("ShopRefreshed");
}

// Screens redraw after each product, so an empty shop has nothing to redraw.
void IAPManager::OnFetchSuccess()
{
    for (const auto& offer : Core::Instance().shopManager->GetAllShopProducts()) {
        AttachStoreProduct(*offer);
        Announce::Event("ShopRefreshed");
    }
}

void IAPManager::OnFetchFailed()
{
    Announce::Event("ShopRefreshed");
}

void IAPManager::AttachStoreProduct(ShopProduct& a_offer) const
{
    if (a_offer.apiProduct.store_product)
        a_offer.product = GetProductByID(a_offer.apiProduct.productid_google);
}

EPurchaseProcessing IAPManager::ProcessPurchase(const StoreProduct& a_product)
{
    // Without a receipt there is nothing to send to the server, so the purchase counts as failed
    // and isn't listed.
    if (a_product.receipt.empty()) {
        Logger::LogError("IAP -> WTF, this never supposed to happen !");
        OnPurchaseFailed(EPurchaseFailure::Unknown);
        return EPurchaseProcessing::Complete;
    }
    // A transaction that is already listed isn't added twice, but sending is tried again.
    if (!FindBy(m_pendingProducts, a_product.transactionId, &StoreProduct::transactionId))
        m_pendingProducts.push_back(a_product);
    SendNextReceipt();
    // Stays pending for the store until OnPurchaseValidation confirms it.
    return EPurchaseProcessing::Pending;
}

void IAPManager::OnPurchaseFailed(EPurchaseFailure a_reason)
{
    // The shop is told whatever the reason; only the message depends on it.
    Core::Instance().shopManager->OnPurchaseResult(false);
    // A reason that the store added after these is not worth a message.
    if (static_cast<int>(a_reason) <= static_cast<int>(EPurchaseFailure::Unknown))
        Announce::Text(Loc("KEY_SHOP_PURCHASE_FAILED", {ReasonText(a_reason)}), kFailureMessageDuration);
}

void IAPManager::SendNextReceipt()
{
    // The front entry stays listed until OnPurchaseValidation names its transaction, so a later
    // call sends the same receipt again if no verdict came.
    if (m_pendingProducts.empty() || Api().IsInFlight(EApiRequest::ProcessProductIAP))
        return;
    const StoreProduct& product = m_pendingProducts.front();
    Api().RequestAPI(EApiRequest::ProcessProductIAP, {"google"},
                     {{"receipt", product.receipt}, {"transactionId", product.transactionId}});
}

} // namespace cb
