/*
 * Joins a card's gamedata with the player's holdings, which it asks CardManager for on each call
 * by the card's name.
 */
#include "playerdata/cards/Card.h"

#include "core/Core.h"
#include "engine/base/Strings.h"
#include "playerdata/cards/CardManager.h"

#include <algorithm>

namespace cb {

void Card::SetData(const CardData& a_data)
{
    static_cast<CardData&>(*this) = a_data;
    // The new data may name another visual, so the portrait is loaded again on next use.
    m_portrait = nullptr;
}

bool Card::Owned() const
{
    return Core::Instance().cardManager->IsCardOwned(name);
}

int32_t Card::PieceCount() const
{
    return Core::Instance().cardManager->GetCardPieces(name);
}

std::shared_ptr<const Sprite> Card::GetPortrait() const
{
    // "Art_Scarecrow_Basic" loads "Card_Scarecrow_Basic".
    if (!m_portrait)
        m_portrait = LoadUiSprite(ReplaceAll(cardVisual, "Art_", "Card_"));
    if (!m_portrait)
        m_portrait = LoadUiSprite("Card_Debug_Null");
    return m_portrait;
}

std::shared_ptr<Card> Card::GetNextCategoryCard() const
{
    const auto cards = Core::Instance().cardManager->GetCardsByCategory(category);
    if (cards.empty())
        return nullptr;
    // Both the last card and a name missing from the list end up at the first card.
    auto next = std::ranges::find(cards, name, &Card::name);
    if (next != cards.end())
        ++next;
    return next == cards.end() ? cards.front() : *next;
}

} // namespace cb
