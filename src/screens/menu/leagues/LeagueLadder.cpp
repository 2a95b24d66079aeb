/*
 * Draws a league's levels as evenly spaced steps and places the player's points among them.
 * Heights share one scale, from 0 at the first level to 1 at the last: HeightOfLevel places the
 * steps and the highlight, FillFor the line and the cursor. SetLeague must run before SetValue,
 * because it stores the thresholds that both work from. SetValue can then be repeated alone when
 * the points change.
 */
#include "screens/menu/leagues/LeagueLadder.h"

#include "core/localization/LocalizedText.h"
#include "engine/animation/Tween.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "playerdata/profile/LeagueData.h"
#include "screens/menu/leagues/LeagueInfoPanel_Step.h"
#include "screens/menu/leagues/LeagueStyle.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {
namespace {

constexpr float kLevelHeight = 120;
constexpr float kClimbSeconds = 0.5f;

void AnchorAtHeight(AnchoredRect& a_rect, float a_height)
{
    // Anchors are fractions of the parent's height, so a step placed before the container gets its
    // final height still ends up in the right spot.
    a_rect.SetAnchors({a_rect.AnchorMin().x, a_height}, {a_rect.AnchorMax().x, a_height});
    a_rect.SetY(0);
}

} // namespace

void LeagueLadder::Describe(Type<LeagueLadder>& a_type)
{
    a_type.Field("stepTemplate", &LeagueLadder::stepTemplate);
    a_type.Field("lineValue", &LeagueLadder::lineValue);
    a_type.Field("cursorRtrsf", &LeagueLadder::cursorRtrsf);
    a_type.Field("cursorText", &LeagueLadder::cursorText);
    a_type.Field("leagueTitle", &LeagueLadder::leagueTitle);
    a_type.Field("scrollview", &LeagueLadder::scrollview);
    a_type.Field("highlight", &LeagueLadder::highlight);
    a_type.Field("containerRtrsf", &LeagueLadder::containerRtrsf);
    a_type.Field("containerMargin", &LeagueLadder::containerMargin);
    a_type.Field("cursorBg", &LeagueLadder::cursorBg);
    a_type.Field("cursorFrame", &LeagueLadder::cursorFrame);
    a_type.Field("cursorArrow", &LeagueLadder::cursorArrow);
    a_type.Field("styles", &LeagueLadder::styles);
}

// Turns points into a height on steps that are equally far apart, however uneven their thresholds,
// which must ascend. With thresholds 0, 100 and 300, 200 points lie one level up plus 100 / 200 of
// the next, so levels is 1.5 and the result 1.5 / 2 = 0.75.
float LeagueLadder::FillFor(std::span<const int32_t> a_thresholds, int32_t a_points)
{
    if (a_thresholds.empty())
        return 0;
    // A single level is settled here or by the test for the first threshold, so the division by
    // size - 1 never meets a zero.
    if (a_points >= a_thresholds.back())
        return 1;
    // This finds a threshold, as the points are below the last one. Those before it are all under
    // a_points, so *next - passed is above 0.
    const auto next =
        std::ranges::find_if(a_thresholds, [a_points](int32_t a_threshold) { return a_threshold >= a_points; });
    if (next == a_thresholds.begin())
        return 0;
    const double passed = *std::prev(next);
    const double levels = static_cast<double>(next - a_thresholds.begin() - 1) + (a_points - passed) / (*next - passed);
    return static_cast<float>(levels / static_cast<double>(a_thresholds.size() - 1));
}

LeagueStyle LeagueLadder::GetLeagueStyle(const std::string& a_guid) const
{
    const auto found = std::ranges::find_if(
        styles, [&](const LeagueStyle& a_style) { return Contains(a_style.guidsToApply, a_guid); });
    // A league that no style lists gets a default one.
    return found == styles.end() ? LeagueStyle() : *found;
}

void LeagueLadder::SetLeague(const JsonLeagues::League& a_league)
{
    const LeagueStyle style = GetLeagueStyle(a_league.guid);
    leagueTitle->SetKey(a_league.label);
    cursorBg->color = style.primaryColor;
    cursorFrame->color = cursorArrow->color = style.secondaryColor;

    // Refilled before the steps are placed, because HeightOfLevel divides by the number of gaps
    // between these.
    m_thresholds.clear();
    for (const JsonLeagues::League::Level& level : a_league.levels)
        m_thresholds.push_back(level.threshold);
    FitCopies(m_steps, stepTemplate, a_league.levels.size());
    for (int level = 0; level < std::ssize(a_league.levels); ++level) {
        m_steps[level]->SetData(a_league.levels[level], level + 1, style);
        AnchorAtHeight(*m_steps[level]->rtrsf, HeightOfLevel(level));
    }
    containerRtrsf->SetHeight(static_cast<float>(a_league.levels.size()) * kLevelHeight + containerMargin);
    // Moved after the copies are made, and the cursor after the highlight, so that new steps do
    // not end up behind them in the order.
    highlight->GetNode().MoveToLast();
    cursorRtrsf->GetNode().MoveToLast();
}

void LeagueLadder::SetValue(const LeagueData* a_data, bool a_autoMove)
{
    const int32_t points = a_data ? a_data->points : 0;
    const float fill = FillFor(m_thresholds, points);
    lineValue->fillAmount = fill;
    AnchorAtHeight(*cursorRtrsf, fill);
    cursorText->SetText(std::to_string(points));
    // Divisions count from 1 and levels from 0. A division of 0 gives level -1, which is clamped
    // to the bottom.
    AnchorAtHeight(*highlight, HeightOfLevel(a_data ? a_data->currentDivision - 1 : 0));
    if (!a_autoMove)
        return;
    // A climb left from an earlier call would go on moving the view.
    KillTweens(*this);
    scrollview->ScrollToBottom();
    // Only the view climbs; the line and the cursor already stand at their final height.
    TweenValue(*this, 0.0f, fill, kClimbSeconds,
               [this](float a_height) { scrollview->SetNormalized(kAxisY, a_height); });
}

float LeagueLadder::HeightOfLevel(int64_t a_level) const
{
    // Five levels have four gaps, so level 2 sits at 0.5. With one level or none there is no gap,
    // and the answer is 0.
    const int64_t gaps = std::ssize(m_thresholds) - 1;
    return gaps > 0 ? Clamp01(static_cast<float>(a_level) / static_cast<float>(gaps)) : 0;
}

} // namespace cb
