// The device's store of consumable products, bought with real money.
#pragma once

#include "engine/base/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace cb {

struct StoreProduct {
    std::string id;
    std::string localizedPrice;
    // Of its latest purchase; empty before the first.
    std::string transactionId;
    std::string receipt;
};

// The numbers are shown to the player.
enum class EPurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

enum class EPurchaseProcessing { Complete, Pending };

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed() = 0;
    virtual void OnFetchSuccess() = 0;
    virtual void OnFetchFailed() = 0;
    // A purchase that is left pending is delivered again at each start, until it is confirmed.
    virtual EPurchaseProcessing ProcessPurchase(const StoreProduct& a_product) = 0;
    virtual void OnPurchaseFailed(EPurchaseFailure a_reason) = 0;
};

// Each operation ends in one call to the listener, at once or later.
class Store {
public:
    virtual ~Store() = default;

    virtual void Initialize(const std::vector<std::string>& a_productIds, Ref<StoreListener> a_listener) = 0;
    virtual void FetchProducts(const std::vector<std::string>& a_productIds) = 0;
    virtual void Purchase(const std::string& a_productId) = 0;

    virtual void ConfirmPurchase(const std::string& a_transactionId) = 0;
    virtual std::optional<StoreProduct> FindProduct(const std::string& a_productId) const = 0;
};

} // namespace cb
