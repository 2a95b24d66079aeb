/*
 * Turns a chest's rewards into the ranges that the preview shows. The constructor goes through the
 * rewards by gain type: a currency is parsed straight into its range, while card pieces go through
 * AddCardPieces, which adds them to the total and, where a rarity is certain, to that rarity as
 * well.
 */
#include "screens/collection/chests/ChestContents.h"

#include "core/Core.h"
#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/gains/GameUtility.h"
#include "screens/shared/rewards/RewardWords.h"

namespace cb {
namespace {

bool CanDraw(const RewardContent& a_content, ERarity a_rarity)
{
    const CardManager& cards = *Core::Instance().cardManager;
    // A reward without cards of its own is checked against the card manager's pool.
    if (a_content.cardPool.empty())
        return cards.PoolContainsRarity(a_rarity);
    return std::ranges::any_of(
        a_content.cardPool, [&](const std::string& a_name) { return cards.GetCardByName(a_name)->rarity == a_rarity; });
}

} // namespace

ChestContents::Range ChestContents::Range::Parse(std::string_view a_text)
{
    const auto number = [](std::string_view a_part) { return ParseInteger<int32_t>(a_part).value_or(0); };
    const size_t dash = a_text.find('-');
    // Without a dash, substr(0, npos) is the whole text, so "5" gives 5 for both ends, while "3-6"
    // gives 3 and 6.
    return {number(a_text.substr(0, dash)), number(dash == std::string_view::npos ? a_text : a_text.substr(dash + 1))};
}

void ChestContents::Range::Sum(const Range& a_other)
{
    min += a_other.min;
    max += a_other.max;
}

std::string ChestContents::Range::ToText() const
{
    return min == max ? Format("x{0}", min) : Format("{0}-{1}", min, max);
}

ChestContents::ChestContents(std::span<const RewardContent> a_rewards)
    : cardPool(Core::Instance().cardManager->GetAllPoolCard())
{
    for (const RewardContent& content : a_rewards) {
        const EGainType type = GameUtility::ParseGainType(content.type);
        if (type == EGainType::CardPiece)
            AddCardPieces(content);
        else if (type == EGainType::Thune)
            thunes = Range::Parse(content.data);
        else if (type == EGainType::Mojo)
            mojo = Range::Parse(content.data);
        for (const std::string& card : content.cardPool)
            AddUnique(cardPool, card);
    }
}

void ChestContents::AddCardPieces(const RewardContent& a_content)
{
    const Range pieces = Range::Parse(a_content.data);
    // A named card settles the rarity, so the guarantees are not read.
    if (const std::string card = RewardSubject(a_content); !card.empty()) {
        piecesByRarity[Core::Instance().cardManager->GetCardByName(card)->rarity].Sum(pieces);
        totalPieces.Sum(pieces);
        return;
    }
    if (a_content.guarantees.empty())
        totalPieces.Sum(pieces);
    // Each guarantee adds the whole range: "3-6" with two guarantees brings 6 to 12 pieces to the
    // total.
    for (const Content& guarantee : a_content.guarantees) {
        // A guaranteed rarity that no card in the pool has is left out of piecesByRarity, though
        // its pieces still count in the total.
        if (const ERarity rarity = GameUtility::ParseRarity(guarantee.data); CanDraw(a_content, rarity))
            piecesByRarity[rarity].Sum(pieces);
        totalPieces.Sum(pieces);
    }
}

} // namespace cb
