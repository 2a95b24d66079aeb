/*
 * Splits a reward's type word, finds the text key of its name, and builds the caption that goes
 * with its picture. RewardCaption tries the data as an amount, then as a range, and asks
 * RewardNameKey only when both fail. Names of cards, chests, boosters and products come from their
 * managers in Core; the others are fixed keys.
 */
#include "screens/shared/rewards/RewardWords.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/chests/ChestManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/shop/ShopManager.h"

namespace cb {

std::string RewardSubject(const RewardContent& a_content)
{
    const size_t separator = a_content.type.find('_');
    // In "cardpiece_Deputy" the separator is at 9, so the subject starts at 10. Only the first
    // underscore splits, and later ones stay in the subject.
    return separator == std::string::npos ? std::string() : a_content.type.substr(separator + 1);
}

std::string RewardNameKey(EGainType a_type, const std::string& a_name)
{
    const Core& core = Core::Instance();
    switch (a_type) {
    case EGainType::AvatarFrame:
        return "KEY_GENERIC_FRAME";
    case EGainType::AvatarPortrait:
        return "KEY_GENERIC_PORTRAIT";
    case EGainType::Card:
    case EGainType::CardPiece:
        return core.cardManager->GetCardByName(a_name)->label;
    case EGainType::Chest:
        return core.chestManager->GetLabel(a_name);
    case EGainType::Experience:
        return "KEY_REWARD_EXPERIENCE";
    case EGainType::Mojo:
        return "KEY_GENERIC_MOJO";
    case EGainType::Thune:
        return "KEY_GENERIC_THUNES";
    case EGainType::Ticket:
        return "KEY_REWARD_TICKETS";
    case EGainType::Life:
        return "KEY_GENERAL_LIFE";
    case EGainType::Booster: {
        const auto item = core.inventoryManager->GetItem(a_name);
        return item ? item->staticData.label : "";
    }
    case EGainType::ShopProduct: {
        const auto product = core.shopManager->GetShopProduct(a_name);
        return product ? product->apiProduct.label : "";
    }
    default:
        return {};
    }
}

std::string RewardCaption(const RewardContent& a_content)
{
    // "50" becomes "x50", even for "cardpiece_Deputy": a counted reward shows its amount and not
    // its name.
    if (ParseInteger<int64_t>(a_content.data))
        return "x" + a_content.data;
    // Only the part before the first hyphen is tested: "50-100" gives "50" and is shown unchanged.
    // A name without a hyphen is tested whole, fails, and is translated.
    const bool isRange = ParseInteger<int64_t>(a_content.data.substr(0, a_content.data.find('-'))).has_value();
    return isRange ? a_content.data : Loc(RewardNameKey(GameUtility::ParseGainType(a_content.type), a_content.data));
}

// The result points into the product's own content list, so use it at once and do not keep it.
const RewardContent* FirstContentOfProduct(const std::string& a_guid)
{
    const auto product = Core::Instance().shopManager->GetShopProduct(a_guid);
    return product ? ItemAt(product->apiProduct.content, 0) : nullptr;
}

} // namespace cb
