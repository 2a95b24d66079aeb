/*
 * Turns a received product record into what the shop works with: expanded contents, points in time
 * instead of durations, and a cached owned flag. SetApiProduct does this in a fixed order, because
 * both the link to a card and the owned flag read the expanded contents. The flag is a snapshot
 * and has to be recomputed when the player's collection changes.
 */
#include "playerdata/shop/ShopProduct.h"

#include "core/Core.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/profile/ProfileManager.h"

#include <algorithm>

namespace cb {
namespace {

constexpr size_t kCardPrefixLength = 4;

std::vector<RewardContent> ExpandContent(const std::vector<RewardContent>& a_content)
{
    std::vector<RewardContent> expanded;
    for (const RewardContent& entry : a_content) {
        if (entry.type != "cardWithPortrait") {
            expanded.push_back(entry);
            continue;
        }
        expanded.push_back({.data = entry.data, .type = "card"});
        // The first four characters are dropped without being compared, so "CardA" gives
        // "PortraitA". A shorter name yields the card alone, as substr would throw.
        if (entry.data.size() >= kCardPrefixLength)
            expanded.push_back({.data = "Portrait" + entry.data.substr(kCardPrefixLength), .type = "portrait"});
    }
    return expanded;
}

// Nothing for what cannot be owned once and for all, such as a currency.
std::optional<bool> IsOwned(const RewardContent& a_entry)
{
    if (a_entry.type == "card") {
        const CardManager& cards = *Core::Instance().cardManager;
        return cards.ContainsCard(a_entry.data) && cards.IsCardOwned(a_entry.data);
    }
    if (a_entry.type == "frame")
        return Contains(Self().ownedFrames, a_entry.data);
    if (a_entry.type == "portrait")
        return Contains(Self().ownedPortraits, a_entry.data);
    return std::nullopt;
}

} // namespace

void ShopProduct::SetApiProduct(const ProductRecord& a_record)
{
    apiProduct = a_record;
    apiProduct.content = ExpandContent(a_record.content);
    // The later of the two delays wins: 30 and 100 seconds make the product available in 100.
    availableAt = Time::RealSeconds() + std::max(a_record.availabilityStartRemainingTime, a_record.remainingTime);
    hasExpirationTime = a_record.availabilityEndRemainingTime != 0;
    // Without an end, unavailableAt keeps its former value, so it means something only while
    // hasExpirationTime is true.
    if (hasExpirationTime)
        unavailableAt = Time::RealSeconds() + a_record.availabilityEndRemainingTime;
    AttributeClientCategory();
    CacheOwnedStatus();
}

void ShopProduct::CacheOwnedStatus()
{
    owned = false;
    if (apiProduct.store_product)
        return;
    for (const RewardContent& entry : apiProduct.content) {
        // Entries that cannot be owned are skipped. An owned card sold with thune counts as owned,
        // one unowned entry settles the matter as not owned, and a product of currency alone stays
        // false.
        if (const auto entryOwned = IsOwned(entry)) {
            owned = *entryOwned;
            if (!owned)
                return;
        }
    }
}

void ShopProduct::AttributeClientCategory()
{
    // A "cardWithPortrait" has become two entries by now and is not linked. shared_from_this
    // requires that a shared_ptr already owns the product.
    if (apiProduct.category == "card" && apiProduct.content.size() == 1)
        Core::Instance().cardManager->GetCardByName(apiProduct.content.front().data)->shopProduct = shared_from_this();
}

const RewardContent* ShopProduct::SoleContent(std::string_view a_type) const
{
    const std::vector<RewardContent>& content = apiProduct.content;
    return content.size() == 1 && content.front().type == a_type ? &content.front() : nullptr;
}

void ShopProduct::ResetTimer()
{
    availableAt = Time::RealSeconds() + apiProduct.reactivationDuration;
}

} // namespace cb
