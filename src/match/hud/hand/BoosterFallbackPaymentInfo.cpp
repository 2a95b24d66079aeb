/*
 * Fills and places the box that prices a booster in currencies. SetFallbackPayment compares each
 * cost with what remains of the balance after this match's earlier plays, and writes a pooled line
 * for it. ShowAt sizes the box by the number of lines, so it has to come after SetFallbackPayment.
 * Showing and hiding are both scale animations.
 */
#include "match/hud/hand/BoosterFallbackPaymentInfo.h"

#include "core/Core.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Text.h"
#include "match/players/PlayerManager.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {
namespace {

constexpr float kWidth = 200;
constexpr float kLineHeight = 35;
constexpr float kPadding = 10;
constexpr float kGap = 20;
constexpr float kScaleSeconds = 0.2f;

// What earlier boosters of this match have left. Nothing can be paid in any other currency.
int64_t Available(std::string_view a_currency)
{
    const PlayerManager& player = *Core::Instance().playerManager;
    // Widened to 64 bits before subtracting. A balance of 100 with 30 used in the match leaves 70.
    if (a_currency == "thune")
        return int64_t{Self().thune} - player.thuneUsedInMatch;
    return a_currency == "mojo" ? int64_t{Self().mojo} - player.mojoUsedInMatch : 0;
}

} // namespace

void BoosterFallbackPaymentInfo_Line::Describe(Type<BoosterFallbackPaymentInfo_Line>& a_type)
{
    a_type.Field("rtrsf", &BoosterFallbackPaymentInfo_Line::rtrsf);
    a_type.Field("priceText", &BoosterFallbackPaymentInfo_Line::priceText);
}

void BoosterFallbackPaymentInfo::Describe(Type<BoosterFallbackPaymentInfo>& a_type)
{
    a_type.Field("rtrsf", &BoosterFallbackPaymentInfo::rtrsf);
    a_type.Field("lineTemplate", &BoosterFallbackPaymentInfo::lineTemplate);
}

bool BoosterFallbackPaymentInfo::SetFallbackPayment(const CurrencyAmounts& a_costs)
{
    // The pool is built on first use, from the template and the parent it sits under.
    if (m_lines.Count() == 0)
        m_lines = {lineTemplate, lineTemplate->GetNode().Parent()};
    m_lineCount = static_cast<int>(a_costs.size());
    m_lines.SetPoolSize(m_lineCount);

    bool canPay = true;
    for (int index = 0; index < m_lineCount; ++index) {
        const auto& [currency, cost] = a_costs[index];
        const int64_t available = Available(currency);
        // One currency that falls short settles the answer, but the loop goes on so that every
        // line gets written.
        canPay = canPay && available >= cost;

        BoosterFallbackPaymentInfo_Line& line = *m_lines[index];
        line.priceText->SetText(Format("<color={3}>{1}<sprite name={0}></color>  -{2}<sprite name={0}>", currency,
                                       available, cost, available < cost ? "red" : "white"));
        const Vec2 span = Vec2(index, index + 1) / static_cast<float>(m_lineCount);
        line.rtrsf->SetAnchors({0, span.x}, {1, span.y});
        line.rtrsf->SetOffsets(Vec2(0), Vec2(0));
        line.SetActive(true);
    }
    return canPay;
}

void BoosterFallbackPaymentInfo::ShowAt(float a_height)
{
    rtrsf->SetAnchors({0, a_height}, {0, a_height});
    rtrsf->SetPosition({-kGap, 0});
    // Two lines give a height of 2 * 35 + 10 = 80.
    rtrsf->SetSize({kWidth, static_cast<float>(m_lineCount) * kLineHeight + kPadding});
    ScaleTo(1);
}

void BoosterFallbackPaymentInfo::ScaleTo(float a_scale)
{
    // A scale animation still running would pull against the new one when the box is shown and
    // hidden in quick succession.
    KillTweens(rtrsf->GetNode());
    TweenScale(rtrsf->GetNode(), a_scale, kScaleSeconds);
}

} // namespace cb
