// The way from the shop up to the in-app purchase manager, which implements it.
#pragma once

#include <string>
#include <vector>

namespace cb {

class StoreFront {
public:
    virtual ~StoreFront() = default;

    // Makes these consumable products known to the store.
    virtual void FetchAdditionalProducts(const std::vector<std::string>& a_productIds) = 0;

    // Ends, now or later, in ShopManager::OnPurchaseResult.
    virtual void PurchaseProduct(const std::string& a_productId) = 0;
};

} // namespace cb
