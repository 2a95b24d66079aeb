/*
 * Shows one content of a product as a picture with a caption. The pop-up first asks GroupOf
 * whether a content can be shown and where it is listed, then gives the accepted ones to SetData.
 * The helpers above them look up ownership, boosters and captions in the player's managers.
 */
#include "screens/collection/shop/ShopDetail_SimpleItem.h"

#include "core/Core.h"
#include "core/localization/LocalizedText.h"
#include "core/widgets/AvatarAssets.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/text/RichText.h"
#include "engine/ui/CanvasGroup.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/shared/rewards/RewardPicture.h"
#include "screens/shared/rewards/RewardWords.h"

namespace cb {

namespace {

// Cards and avatars stay grey until they are owned.
bool IsLacking(const RewardContent& a_content)
{
    if (a_content.type == "card")
        return !Core::Instance().cardManager->IsCardOwned(a_content.data);
    if (a_content.type == "frame")
        return !Contains(Self().ownedFrames, a_content.data);
    // Contents of other types are never lacking, so they keep their colours.
    return a_content.type == "portrait" && !Contains(Self().ownedPortraits, a_content.data);
}

// Null for a type without the "booster_" prefix and for a booster that the inventory does not
// know. GroupOf relies on this to leave unknown boosters out, and CaptionOf to fall through to the
// general caption.
std::shared_ptr<InventoryManager::Item> BoosterOf(const RewardContent& a_content)
{
    return a_content.type.starts_with("booster_") ? Core::Instance().inventoryManager->GetItem(RewardSubject(a_content))
                                                  : nullptr;
}

std::string CaptionOf(const RewardContent& a_content)
{
    const std::string amount = Literal(a_content.data);
    // The type doubles as the sprite's name: 50 mojo reads "50<sprite name=mojo>".
    if (a_content.type == "thune" || a_content.type == "mojo")
        return Format("{0}<sprite name={1}>", amount, a_content.type);
    if (a_content.type == "life")
        return Format("{0} {1}", amount, Loc("KEY_GENERAL_LIFE"));
    if (a_content.type == "cardpiece")
        return amount;
    if (const auto booster = BoosterOf(a_content))
        return Format("+{0} {1}", amount, Loc(booster->staticData.label));
    return Literal(RewardCaption(a_content));
}

} // namespace

void ShopDetail_SimpleItem::Describe(Type<ShopDetail_SimpleItem>& a_type)
{
    a_type.Field("picture", &ShopDetail_SimpleItem::picture);
    a_type.Field("pictureGroup", &ShopDetail_SimpleItem::pictureGroup);
    a_type.Field("text", &ShopDetail_SimpleItem::text);
}

// The group is also the sort key of the pop-up's list, so moving an enumerator moves the items on
// screen.
std::optional<ShopDetail_SimpleItem::EGroup> ShopDetail_SimpleItem::GroupOf(const RewardContent& a_content)
{
    const auto when = [](bool a_isShown, EGroup a_group) { return a_isShown ? std::optional(a_group) : std::nullopt; };
    switch (GameUtility::ParseGainType(a_content.type)) {
    case EGainType::Card:
        return EGroup::Card;
    case EGainType::AvatarFrame:
        // A frame or portrait whose asset cannot be loaded is left out.
        return when(LoadDataAsset<AvatarFrame>(a_content.data) != nullptr, EGroup::Frame);
    case EGainType::AvatarPortrait:
        return when(LoadDataAsset<AvatarPortrait>(a_content.data) != nullptr, EGroup::Portrait);
    case EGainType::Thune:
        return EGroup::Thune;
    case EGainType::Mojo:
        return EGroup::Mojo;
    case EGainType::Life:
    case EGainType::Chest:
        return EGroup::Other;
    case EGainType::CardPiece: {
        // Pieces are previewed by the rarity they promise; pieces of one named card have no preview.
        const bool hasRarity = a_content.guarantees.size() == 1 && a_content.guarantees.front().type == "rarity";
        // Exactly one guarantee, of type "rarity", is needed. With none, with two or with another
        // type, the pieces are not listed.
        return when(a_content.type == "cardpiece" && hasRarity, EGroup::Other);
    }
    case EGainType::Booster:
        return when(BoosterOf(a_content) != nullptr, EGroup::Booster);
    default:
        return std::nullopt;
    }
}

void ShopDetail_SimpleItem::SetData(const RewardContent& a_content)
{
    picture->Show(a_content, ECardDisplayPreset::Shop);
    // Set both ways, because an item may have shown another content before and would otherwise
    // stay grey.
    pictureGroup->saturation = IsLacking(a_content) ? 0 : 1;
    text->SetText(CaptionOf(a_content));
}

} // namespace cb
