/*
 * Keeps the shop's catalogue up to date across server answers and sees one purchase at a time
 * through to its result. Known products are updated in place, so pointers held elsewhere remain
 * valid, and the level unlocks gathered on a refresh are what a later level-up consults. A
 * purchase parks its product in m_currentPurchaseItem, which doubles as the busy flag, and goes
 * either to the store front or to the server. OnPurchaseResult has to follow, since it alone frees
 * the shop for the next purchase.
 */
#include "playerdata/shop/ShopManager.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "engine/base/Lists.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/RequestSender.h"
#include "playerdata/api/StoreFront.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/views/CollectionViews.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace cb {
namespace {

// The category matters as much as the price: an available "card" product that costs nothing is not
// counted.
bool IsFreeOffer(const ProductRecord& a_product)
{
    constexpr std::array<std::string_view, 4> kCategories{"promo", "pack", "chest", "mojo"};
    return !a_product.store_product && a_product.available && a_product.ingame_price.mojo == 0 &&
           a_product.ingame_price.thune == 0 && Contains(kCategories, a_product.category);
}

} // namespace

void ShopManager::RefreshProducts(const RetrieveShopProducts_ResponseJson& a_answer)
{
    // Rebuilt from each answer, as appending would list a product once per refresh. A product that
    // the answer omits thus loses its unlock entry although it stays in the catalogue.
    unlockedProductLvlUp.clear();
    std::vector<std::string> storeProductIds;
    for (const ProductRecord& record : a_answer.products) {
        auto product = GetShopProduct(record.guid);
        if (!product)
            product = m_shopProducts.emplace_back(std::make_shared<ShopProduct>());
        product->SetApiProduct(record);
        if (record.minlvl > 1)
            unlockedProductLvlUp.push_back({record.minlvl, record.guid});
        if (record.store_product && !record.productid_google.empty())
            AddUnique(storeProductIds, record.productid_google);
    }
    Core::Instance().storeFront->FetchAdditionalProducts(storeProductIds);
    Announce::Event("ShopRefreshed");
}

void ShopManager::RefreshOwnedStatus()
{
    for (const auto& product : m_shopProducts)
        product->CacheOwnedStatus();
    Announce::Event("ShopRefreshed");
}

void ShopManager::OnNewLevelReach(uint32_t a_oldLevel, uint32_t a_newLevel)
{
    for (const auto& [level, guid] : unlockedProductLvlUp) {
        // The old level is excluded and the new one included: going from 4 to 6 takes the unlocks
        // of 5 and 6. The std::cmp functions are needed because level is signed and the arguments
        // are not.
        if (std::cmp_less_equal(level, a_oldLevel) || std::cmp_greater(level, a_newLevel))
            continue;
        if (const auto product = GetShopProduct(guid); product && product->apiProduct.available && !product->owned)
            AddUnique(Core::Instance().tempStorage->newShopProductsUnlocked, guid);
    }
    Announce::Event("Self_ResourcesUpdated");
}

std::shared_ptr<ShopProduct> ShopManager::GetShopProduct(const std::string& a_guid) const
{
    return FindShared(
        m_shopProducts, a_guid, [](const auto& a_product) -> auto& { return a_product->apiProduct.guid; });
}

ShopManager::Products ShopManager::GetShopProductsByCategory(const std::string& a_category,
                                                             const std::string& a_contentType) const
{
    Products products;
    for (const auto& product : m_shopProducts) {
        if (product->apiProduct.category == a_category &&
            (a_contentType.empty() || product->SoleContent(a_contentType)))
            products.push_back(product);
    }
    return products;
}

double ShopManager::GetNextFreeProductTiming() const
{
    // The sentinel loses to every real time in std::min. A result in the past means that a free
    // product can be taken now.
    double earliest = std::numeric_limits<double>::max();
    for (const auto& product : m_shopProducts)
        if (IsFreeOffer(product->apiProduct))
            earliest = std::min(earliest, product->availableAt);
    return earliest;
}

void ShopManager::BuyItem(const std::string& a_productGuid, const std::string& a_currency)
{
    // Starting a second purchase would overwrite the pending item, and the first result would then
    // be applied to the wrong product.
    if (IsPurchaseInProgress()) {
        Announce::Popup({.titleKey = "KEY_GENERIC_ERROR",
                         .messageKey = "KEY_SHOP_ERROR_PURCHASE_IN_PROGRESS",
                         .width = 500,
                         .height = 150});
        return;
    }
    Core& core = Core::Instance();
    m_currentPurchaseItem = GetShopProduct(a_productGuid);
    m_selectedCurrency = a_currency;
    if (!m_currentPurchaseItem)
        OnPurchaseResult(false);
    else if (m_currentPurchaseItem->apiProduct.store_product)
        core.storeFront->PurchaseProduct(m_currentPurchaseItem->apiProduct.productid_google);
    else
        core.requestSender->RequestAPI(EApiRequest::BuyProduct, {},
                                       {{"productGuid", a_productGuid}, {"currency", a_currency}});
}

void ShopManager::OnPurchaseResult(bool a_success)
{
    Core& core = Core::Instance();
    // Taken out first, so code that runs in response to the calls below already sees no purchase
    // under way. A second result for the same purchase finds null and ends in the error branch.
    const auto product = std::exchange(m_currentPurchaseItem, nullptr);
    if (a_success && product) {
        Announce::UiSound("BuyProduct");
        product->CacheOwnedStatus();
        product->ResetTimer();
        const auto& price = product->apiProduct.ingame_price;
        // Any currency other than "mojo" is charged the thune price. At 50 mojo or 900 thune, a
        // choice of "thune" removes 900.
        Self().RemoveCurrency(m_selectedCurrency, m_selectedCurrency == "mojo" ? price.mojo : price.thune);
    } else {
        Announce::UiSound("Error");
    }
    Announce::EndOfWait();
    if (auto* detail = core.uiManager->FindPanel<ShopDetailView>("ShopDetailPopupPanel"))
        detail->ClosePopup(false);
    Announce::Event("ShopRefreshed");
}

} // namespace cb
