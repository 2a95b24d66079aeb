/*
 * Builds a list of rows from a step's rewards, then opens the pop-up. Display parses the type of
 * each reward to choose a template and the way to fill it; pieces, boosters and plain amounts have
 * helpers of their own. The base class copies the templates, removes the old rows and does the
 * scaling.
 */
#include "story/overlay/Story_RewardClaimedPopUp.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/DisplayAssets.h"
#include "playerdata/cards/Card.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/inventory/InventoryManager.h"
#include "screens/collection/cards/RaritySpritesData.h"
#include "screens/shared/avatar/AvatarFrameItem.h"
#include "screens/shared/avatar/AvatarPortraitItem.h"
#include "screens/shared/currency/CurrencyStepAmountRenderer.h"
#include "screens/shared/rewards/RewardTile.h"
#include "story/overlay/Story_CardItem.h"
#include "story/overlay/Story_SimpleItem.h"

namespace cb {
namespace {

// These are cut off a reward's type to leave the name of a card or the id of a booster.
constexpr std::string_view kPiecesPrefix = "cardpiece_";
constexpr std::string_view kBoosterPrefix = "booster_";

// The lower end of a range such as "150-300" picks the picture.
std::string_view AmountOf(std::string_view a_data)
{
    // "150-300" has one dash, at 3, and gives "150". "150" has none and "1-2-3" has two, so both
    // come back whole. The result points into the caller's text, which must outlive it.
    const size_t dash = a_data.find('-');
    const bool isRange = dash != std::string_view::npos && a_data.find('-', dash + 1) == std::string_view::npos;
    return isRange ? a_data.substr(0, dash) : a_data;
}

} // namespace

void Story_RewardClaimedPopUp::Describe(Type<Story_RewardClaimedPopUp>& a_type)
{
    a_type.Base<Story_ScalingPopUp>();
    a_type.Field("simpleItemTemplate", &Story_RewardClaimedPopUp::simpleItemTemplate);
    a_type.Field("cardItemTemplate", &Story_RewardClaimedPopUp::cardItemTemplate);
    a_type.Field("frameTemplate", &Story_RewardClaimedPopUp::frameTemplate);
    a_type.Field("portraitTemplate", &Story_RewardClaimedPopUp::portraitTemplate);
    a_type.Field("tileTemplate", &Story_RewardClaimedPopUp::tileTemplate);
    a_type.Required("currencyStepAmountRenderer", &Story_RewardClaimedPopUp::currencyStepAmountRenderer);
    a_type.Required("raritySpritesData", &Story_RewardClaimedPopUp::raritySpritesData);
}

void Story_RewardClaimedPopUp::Display(const std::vector<RewardContent>& a_rewards)
{
    // Without this the new rows would be added after those of the previous call.
    ClearItems();
    for (const RewardContent& reward : a_rewards) {
        switch (const EGainType type = GameUtility::ParseGainType(reward.type)) {
        case EGainType::AvatarFrame:
            AddItem(*frameTemplate).SetData(LoadDataAsset<AvatarFrame>(reward.data));
            break;
        case EGainType::AvatarPortrait:
            AddItem(*portraitTemplate).SetData(LoadDataAsset<AvatarPortrait>(reward.data));
            break;
        case EGainType::Card: {
            const Story_CardItem& item = AddItem(*cardItemTemplate);
            // A card is shown without a level, and its text is the word for "new" instead of the
            // reward's data.
            item.cardDisplayer->SetCardInfos(Core::Instance().cardManager->GetCardByName(reward.data),
                                             CardDisplayer::kNoLevel, ECardDisplayPreset::Reward);
            item.valueText->SetText(Loc("KEY_GENERIC_NEW"));
            break;
        }
        case EGainType::CardPiece:
            // This return skips Open as well as the remaining rewards. Rows already added stay in
            // the list until the next ClearItems.
            if (!AddPieces(reward))
                return;
            break;
        // The case is needed although it adds nothing, as the default would give experience a row
        // with an amount.
        case EGainType::Experience:
            break;
        case EGainType::Booster:
            AddBooster(reward);
            break;
        default:
            AddAmount(reward, type);
        }
    }
    Open();
}

bool Story_RewardClaimedPopUp::AddPieces(const RewardContent& a_reward)
{
    // A bare "cardpiece", in upper or lower case, names no card. Otherwise the ten characters of
    // the prefix are dropped, so "cardpiece_abc" gives "abc". Such a type must be at least as long
    // as the prefix, or substr throws.
    const std::string cardName =
        ToLower(a_reward.type) == "cardpiece" ? std::string() : a_reward.type.substr(kPiecesPrefix.size());
    if (a_reward.guarantees.empty() && cardName.empty()) {
        Logger::LogError("CardPiece Reward haven't guarantees or cardName");
        return false;
    }

    const Story_SimpleItem& item = AddItem(*simpleItemTemplate);
    const std::vector<Content>& guarantees = a_reward.guarantees;
    // A single rarity guarantee picks the picture, even if there is a card name too. Otherwise the
    // named card's rarity does. With several guarantees and no name, the template's picture stays.
    if (guarantees.size() == 1 && guarantees.front().type == "rarity")
        item.image->sprite = raritySpritesData->GetSprite(guarantees.front().data);
    else if (!cardName.empty())
        item.image->sprite =
            raritySpritesData->GetSprite(Core::Instance().cardManager->GetCardByName(cardName)->rarity);
    item.text->SetLiteral("x" + a_reward.data);
    return true;
}

void Story_RewardClaimedPopUp::AddBooster(const RewardContent& a_reward)
{
    // "booster_abc" gives "abc", while "booster" is no longer than the prefix and is looked up
    // whole. The test also keeps substr within the text.
    const std::string id =
        a_reward.type.size() > kBoosterPrefix.size() ? a_reward.type.substr(kBoosterPrefix.size()) : a_reward.type;
    const auto booster = Core::Instance().inventoryManager->GetItem(id);
    // A booster that the inventory doesn't know gets no row, and the rewards after it are still
    // shown.
    if (!booster)
        return;
    const Story_SimpleItem& item = AddItem(*simpleItemTemplate);
    item.image->sprite = booster->icon;
    item.text->SetLiteral(Format("{0} {1}", a_reward.data, Loc(booster->staticData.label)));
}

void Story_RewardClaimedPopUp::AddAmount(const RewardContent& a_reward, EGainType a_type)
{
    // For "150-300" the picture is looked up with "150", but the text below shows the whole range.
    const std::string_view amount = AmountOf(a_reward.data);
    auto sprite = currencyStepAmountRenderer->GetSprite(a_type, amount);
    if (!sprite && tileTemplate) {
        // An empty picture over a chest's name would tell the player nothing. An amount still reads as sent.
        RewardTile& tile = AddItem(*tileTemplate);
        tile.SetData(a_reward);
        // The caption that SetData left is replaced when the amount reads as a number, and is kept
        // otherwise.
        if (ParseInteger<int64_t>(amount))
            tile.caption->SetLiteral(a_reward.data);
        return;
    }
    const Story_SimpleItem& item = AddItem(*simpleItemTemplate);
    item.image->sprite = std::move(sprite);
    item.text->SetLiteral(a_reward.data);
}

} // namespace cb
