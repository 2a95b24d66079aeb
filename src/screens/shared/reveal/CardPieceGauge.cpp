/*
 * Draws the bar, the text and the upgrade mark from a single count, which a delayed tween moves
 * from the pieces held before the gain to those held now.
 */
#include "screens/shared/reveal/CardPieceGauge.h"

#include "core/Core.h"
#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/cards/Card.h"
#include "playerdata/cards/CardManager.h"

namespace cb {
namespace {

constexpr float kCountDelay = 2;
constexpr float kCountSeconds = 1;

} // namespace

void CardPieceGauge::Describe(Type<CardPieceGauge>& a_type)
{
    a_type.Field("cardCountProgressionBar", &CardPieceGauge::cardCountProgressionBar);
    a_type.Field("cardCountText", &CardPieceGauge::cardCountText);
    a_type.Field("upgradeObj", &CardPieceGauge::upgradeObj);
}

void CardPieceGauge::SetCardPiece(const Card& a_card, int32_t a_gained)
{
    // A count still running for the previous card would go on writing over this one.
    m_animateGaugeTween.Kill();
    const auto* upgrade = ItemAt(a_card.upgradeData, Core::Instance().cardManager->GetCardLevel(a_card.name));
    m_cardUpgradeCost = upgrade ? std::optional<int64_t>(upgrade->cardPiecesCost) : std::nullopt;

    const int64_t held = a_card.PieceCount();
    // With 12 held after a gain of 5 the count starts at 7; with 3 held it starts at 0, not -2.
    const int64_t before = std::max<int64_t>(held - a_gained, 0);
    // Drawn at once, as the tween waits two seconds before its count.
    RefreshCardPiecesGauge(before);
    const auto show = [this](int64_t a_count) { RefreshCardPiecesGauge(a_count); };
    m_animateGaugeTween = TweenValue(*this, before, held, kCountSeconds, show).Delay(kCountDelay);
    SetActive(true);
}

void CardPieceGauge::RefreshCardPiecesGauge(int64_t a_count)
{
    const int64_t cost = m_cardUpgradeCost.value_or(0);
    // At 7 pieces of 10 the bar is at 0.7 and the mark is off; from 10 on the mark shows. Without
    // a cost the text is MAX and the mark stays off.
    cardCountProgressionBar->fillAmount = InverseLerp(0, static_cast<float>(cost), static_cast<float>(a_count));
    cardCountText->SetText(m_cardUpgradeCost ? Format("{0} / {1}", a_count, cost) : "MAX");
    upgradeObj->SetActive(m_cardUpgradeCost && a_count >= cost);
}

} // namespace cb
