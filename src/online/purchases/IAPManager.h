// Purchases for real money: the device's store takes the payment, and the server checks the receipt and credits it.
#pragma once

#include "core/Manager.h"
#include "engine/services/Store.h"
#include "playerdata/api/StoreFront.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace cb {

class ShopProduct;

// A transaction is confirmed at the store only once the server has accepted it; until then the store delivers it
// again at each start, so that nothing paid for is lost.
class IAPManager : public Manager, public StoreFront, public StoreListener {
public:
    enum class EInitialisationState { None, pending, success, failure };

    static constexpr float kFailureMessageDuration = 4; // seconds

    IAPManager();

    void FetchAdditionalProducts(const std::vector<std::string>& a_productIds) override;
    void PurchaseProduct(const std::string& a_productId) override;
    // Nothing until the store has answered, and for a product that it does not sell.
    std::optional<StoreProduct> GetProductByID(const std::string& a_productId) const;
    void OnPurchaseValidation(bool a_validated, const std::string& a_transactionId);

    void OnInitialized() override;
    void OnInitializeFailed() override;
    void OnFetchSuccess() override;
    void OnFetchFailed() override;
    EPurchaseProcessing ProcessPurchase(const StoreProduct& a_product) override;
    void OnPurchaseFailed(EPurchaseFailure a_reason) override;

    EInitialisationState initState = EInitialisationState::None;

private:
    // Gives a store product of the shop the store's record of it.
    void AttachStoreProduct(ShopProduct& a_offer) const;
    void SendNextReceipt();

    // The server takes one receipt at a time. The first is the one it is looking at.
    std::deque<StoreProduct> m_pendingProducts;
};

} // namespace cb
