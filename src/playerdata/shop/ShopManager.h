// The shop's catalogue, and the one purchase that may be under way.
#pragma once

#include "core/Manager.h"
#include "playerdata/shop/ShopProduct.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cb {

class ShopManager : public Manager {
public:
    using Products = std::vector<std::shared_ptr<ShopProduct>>;

    struct LevelUnlock {
        int32_t level = 0;
        std::string guid;
    };

    // Products that the answer no longer lists stay, with their last record.
    void RefreshProducts(const RetrieveShopProducts_ResponseJson& a_answer);
    void RefreshOwnedStatus();
    // Marks as new what the levels above the old one have unlocked.
    void OnNewLevelReach(uint32_t a_oldLevel, uint32_t a_newLevel);

    // Null for an unknown guid.
    std::shared_ptr<ShopProduct> GetShopProduct(const std::string& a_guid) const;
    // In the order of first receipt.
    const Products& GetAllShopProducts() const { return m_shopProducts; }
    // With a content type, only the products that give exactly one thing, of that type.
    Products GetShopProductsByCategory(const std::string& a_category, const std::string& a_contentType = {}) const;
    // The real time from which a free product can be taken; the largest double when there is none.
    double GetNextFreeProductTiming() const;

    // Every outcome, a purchase that cannot start included, closes the loading pop-up: show it before calling.
    void BuyItem(const std::string& a_productGuid, const std::string& a_currency);
    void OnPurchaseResult(bool a_success);
    bool IsPurchaseInProgress() const { return m_currentPurchaseItem != nullptr; }

    std::vector<LevelUnlock> unlockedProductLvlUp;

private:
    Products m_shopProducts;
    std::shared_ptr<ShopProduct> m_currentPurchaseItem;
    std::string m_selectedCurrency;
};

} // namespace cb
