/*
 * Turns lists of gains into a first-in, first-out queue of single reveals. Add merges the pieces
 * of a card, leaves out what is not to be revealed here, and calls itself for a chest found among
 * the gains. Whatever remains becomes one group, whose turns carry their place in it, so that the
 * taker needs no notion of groups.
 */
#include "screens/shared/reveal/RevealQueue.h"

#include "core/Core.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "playerdata/Saturating.h"
#include "playerdata/TempStorage.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/shop/ShopManager.h"

namespace cb {
namespace {

using Gain = JsonGains::Gain;

// The pieces of each card end up in one gain, where that card first came.
std::vector<Gain> MergeCardPieces(std::vector<Gain> a_gains)
{
    std::vector<Gain> merged;
    // Holds indexes, not pointers, because the vector may move its items as it grows.
    std::map<std::string, size_t> placeOfCard;
    for (Gain& gain : a_gains) {
        const bool isPiece = GameUtility::ParseGainType(gain.type) == EGainType::CardPiece;
        // Pieces whose value cannot be read are passed on unmerged, like any other gain.
        if (auto pieces = isPiece ? TryFromJson<CardPieceGain>(gain.value) : std::nullopt) {
            // The size is the index that the push below will give this gain. Pieces of A 3, B 2
            // and A 4 come out as A 7 and B 2.
            if (const auto [place, isFirst] = placeOfCard.try_emplace(pieces->card, merged.size()); !isFirst) {
                std::string& total = merged[place->second].value;
                pieces->value = SaturatingAdd(pieces->value, FromJson<CardPieceGain>(total).value);
                total = ToJson(*pieces);
                continue;
            }
        }
        merged.push_back(std::move(gain));
    }
    return merged;
}

bool HasItsOwnNotice(EGainType a_gainType)
{
    using enum EGainType;
    return a_gainType == Level || a_gainType == League || a_gainType == NewTimeline || a_gainType == NewRewardCalendar;
}

std::string AnimNameOf(EGainOrigin a_origin)
{
    switch (a_origin) {
    case EGainOrigin::RewardCalendar:
        return "gift";
    case EGainOrigin::Shop:
    case EGainOrigin::SlottableChests:
        // A stored "Icon_Shop_Chest_Gold" would give "gold".
        return ToLower(ReplaceAll(Core::Instance().tempStorage->specificRewardAnim, "Icon_Shop_Chest_", ""));
    case EGainOrigin::Story:
        return "story";
    default:
        return "silver";
    }
}

} // namespace

void RevealQueue::Add(std::vector<Gain> a_gains, EGainOrigin a_origin, const std::string& a_animName)
{
    const std::vector<Gain> gains = MergeCardPieces(std::move(a_gains));
    std::vector<Reward> group;
    for (const Gain& gain : gains) {
        const EGainType type = GameUtility::ParseGainType(gain.type);
        // An owned product is passed over only beside other gains; alone, it is still revealed.
        // The size is taken after merging, so two gains of pieces for one card count as one.
        if (HasItsOwnNotice(type) || (gains.size() > 1 && GetShopProductIsOwned(gain)))
            continue;
        if (type != EGainType::Chest)
            group.push_back({type, a_origin, gain.value});
        else if (const auto chest = TryFromJson<ChestGain>(gain.value))
            Add(chest->gains, a_origin, chest->chestType);
    }

    const std::string animName = a_animName.empty() ? AnimNameOf(a_origin) : a_animName;
    // A group of three gets 2, 1 and 0 left behind, and its first turn opens it. An empty group
    // adds nothing.
    for (size_t index = 0; index < group.size(); ++index)
        m_turns.push_back({group[index], animName, static_cast<int>(group.size() - index - 1), index == 0});
}

std::optional<RevealQueue::Turn> RevealQueue::Take()
{
    if (m_turns.empty())
        return std::nullopt;
    Turn turn = std::move(m_turns.front());
    m_turns.pop_front();
    return turn;
}

bool RevealQueue::GetShopProductIsOwned(const Gain& a_gain)
{
    // Avatar gains are named differently from their shop categories; other types serve as the
    // category unchanged.
    const std::string category = a_gain.type == "avatarPortrait" ? "portrait"
                                 : a_gain.type == "avatarFrame"  ? "frame"
                                                                 : a_gain.type;
    for (const auto& product : Core::Instance().shopManager->GetShopProductsByCategory(category)) {
        const std::vector<RewardContent>& content = product->apiProduct.content;
        // Products with several contents are passed over, so owning a bundle does not count as
        // owning the item. The first match decides, and no match means not owned.
        if (content.size() == 1 && content[0].data == a_gain.value)
            return product->owned;
    }
    return false;
}

} // namespace cb
