// One entry of the shop's catalogue.
#pragma once

#include "engine/services/Store.h"
#include "playerdata/records/ShopRecords.h"

#include <optional>

namespace cb {

class ShopProduct : public std::enable_shared_from_this<ShopProduct> {
public:
    void SetApiProduct(const ProductRecord& a_record);
    void CacheOwnedStatus();
    // A product that sells a single card becomes that card's `shopProduct`.
    void AttributeClientCategory();
    // Null unless the product gives exactly one thing, of that type.
    const RewardContent* SoleContent(std::string_view a_type) const;
    void SetAvailability(bool a_available) { apiProduct.available = a_available; }
    // Starts the wait before it can be bought again.
    void ResetTimer();

    ProductRecord apiProduct;            // With each "cardWithPortrait" split into its card and its portrait.
    std::optional<StoreProduct> product; // What the device's store says of it, once it has answered.
    bool owned = false;                  // The player has every card and avatar it gives, and it gives at least one.

    // In real time.
    double availableAt = 0;
    double unavailableAt = 0;
    bool hasExpirationTime = false;
};

} // namespace cb
