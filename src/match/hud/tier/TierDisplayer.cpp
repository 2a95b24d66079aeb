/*
 * Lays out a gauge with pooled stars and separators, and moves its fill to a score. SetSteps, or
 * SetTiers through it, builds m_scale, which turns scores into fractions of the gauge and tells
 * how many stars there are. SetValue and StartValueAnimation read that scale, so the steps have to
 * come first. SetValue lights stars by the number of thresholds reached, while the timed animation
 * lights them by comparing fills and ends in SetValue, which settles the final state.
 */
#include "match/hud/tier/TierDisplayer.h"

#include "core/audio/AudioManager.h"
#include "core/utility/GameUtility.h"
#include "engine/animation/Tween.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/records/MatchRecords.h"

namespace cb {
namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kQuarterTurn = 90;

// Makes the pool on first use. False when the content gave it nothing to copy.
template <class T>
bool Resize(Pool<T>& a_pool, T* a_template, Node* a_parent, int a_size)
{
    if (!a_template || !a_parent)
        return false;
    if (a_pool.Count() == 0)
        a_pool = Pool<T>(a_template, a_parent);
    a_pool.SetPoolSize(a_size);
    return true;
}

} // namespace

void TierDisplayer_Separator::Describe(Type<TierDisplayer_Separator>& a_type)
{
    a_type.Field("rtrsf", &TierDisplayer_Separator::rtrsf);
}

void TierDisplayer::Describe(Type<TierDisplayer>& a_type)
{
    a_type.Field("gauge", &TierDisplayer::gauge);
    a_type.Optional("gaugePSystem", &TierDisplayer::gaugePSystem);
    a_type.Optional("valueText", &TierDisplayer::valueText);
    a_type.Optional("separatorParent", &TierDisplayer::separatorParent);
    a_type.Optional("separatorTemplate", &TierDisplayer::separatorTemplate);
    a_type.Optional("starParent", &TierDisplayer::starParent);
    a_type.Optional("starTemplate", &TierDisplayer::starTemplate);
    a_type.Field("spacePosition", &TierDisplayer::spacePosition);
    a_type.Field("layout", &TierDisplayer::layout);
    a_type.Field("predefinedStarsPosition", &TierDisplayer::predefinedStarsPosition);
    a_type.Field("minBorder", &TierDisplayer::minBorder);
    a_type.Field("maxBorder", &TierDisplayer::maxBorder);
}

void TierDisplayer::SetSteps(std::vector<int32_t> a_steps, int32_t a_minValue, int32_t a_maxValue, int a_maxStep)
{
    using enum ESpacePosition;
    // Three steps with an a_maxStep of 5 give 3 stars, and a negative a_maxStep gives none. This
    // has to be read before a_steps is moved away below.
    const int starCount = std::clamp(a_maxStep, 0, static_cast<int>(a_steps.size()));
    m_scale = {spacePosition, std::move(a_steps), a_minValue, a_maxValue, starCount};
    // Both flags are overwritten on each call. Raw and Equalized_None match neither test, so their
    // stars show no number at all.
    displayTextWhenActive = spacePosition == Equalized_Right || spacePosition == Equalized_Both;
    displayTextWhenInactive = spacePosition == Equalized_Left || spacePosition == Equalized_Both;
    LayOutStars();
    LayOutSeparators();
    // Stars the pool has just made don't have the mirrored text scale yet.
    Mirror(m_isMirrored);
}

void TierDisplayer::SetTiers(const MatchRecord& a_match)
{
    if (a_match.tiers.empty())
        return;
    std::vector<int32_t> steps;
    // Tiers with scores 0, 100 and 300 become a minimum of 0, the steps 100 and 300, and a maximum
    // of 300.
    for (const MatchRecord::Tier& tier : std::span(a_match.tiers).subspan(1))
        steps.push_back(static_cast<int32_t>(tier.score));
    // Read before the steps are moved into the call. A single tier leaves no steps, and the
    // maximum is then 1.
    const int32_t maxValue = steps.empty() ? 1 : steps.back();
    SetSteps(std::move(steps), static_cast<int32_t>(a_match.tiers.front().score), maxValue,
             static_cast<int>(a_match.tiersToDisplay));
}

void TierDisplayer::LayOutStars()
{
    if (!Resize<TierDisplayer_Star>(m_stars, starTemplate, starParent, m_scale.starCount))
        return;
    for (int index = 0; index < m_scale.starCount; ++index) {
        TierDisplayer_Star& star = *m_stars[index];
        Node& node = star.GetNode();
        // Moving each star to the front in turn leaves the last one first among its siblings.
        node.MoveToFirst();
        node.SetActive(true);
        // The star reads the text flags through this pointer whenever it shows its look, so it
        // must be set before the star gets a value.
        star.tierDisplayer = this;
        star.fillValue = m_scale.StarFill(index);
        star.valueText->SetText(GameUtility::SpacedScore(m_scale.StarLabel(index), 0));
        // A star without a position in the list stays under its present parent, and PlaceRtrsf
        // doesn't move it in this layout either.
        if (layout == ELayout::Predefined && std::cmp_less(index, predefinedStarsPosition.size())) {
            node.SetParent(*predefinedStarsPosition[index]);
            node.ResetTransform();
        }
        PlaceRtrsf(*star.rtrsf, star.fillValue);
        // On a quarter circle the star's holder is turned, and the star stays upright.
        star.starTrsf->SetRotation(-node.Rotation());
    }
}

void TierDisplayer::LayOutSeparators()
{
    const int count = m_scale.SeparatorCount();
    // The pool is sized even in the Predefined layout, since Resize is evaluated first; only the
    // placing is skipped.
    if (!Resize<TierDisplayer_Separator>(m_separators, separatorTemplate, separatorParent, count) ||
        layout == ELayout::Predefined)
        return;
    for (int index = 0; index < count; ++index) {
        TierDisplayer_Separator& separator = *m_separators[index];
        separator.fillValue = m_scale.SeparatorFill(index);
        PlaceRtrsf(*separator.rtrsf, separator.fillValue);
        separator.SetActive(true);
    }
}

void TierDisplayer::SetValue(int32_t a_value)
{
    m_value = a_value;
    if (valueText)
        valueText->SetText(GameUtility::SpacedScore(a_value, 0));
    // Ends the fill tween of an earlier call, which would otherwise go on writing the same field.
    KillTweens(*gauge);
    if (m_scale.steps.empty())
        return;
    TweenField(*gauge, "fillAmount", GetFillValueFromValue(a_value), kFillSeconds);
    // The index equals the number of thresholds reached: with steps 100 and 300, a score of 150
    // has index 1 and lights star 0. The stars switch now, while the fill still needs its half
    // second.
    RefreshStarByIndex(GetTierInfo(a_value).index, true);
}

void TierDisplayer::StartValueAnimation(int32_t a_valueToReach, float a_duration, float a_executeIn)
{
    // Only one value animation runs at a time; a newer one replaces it, even during its delay.
    m_valueAnimationRoutine.Stop();
    m_valueAnimationRoutine = StartTask(ValueAnimation(a_valueToReach, a_duration, a_executeIn));
}

Task TierDisplayer::ValueAnimation(int32_t a_valueToReach, float a_duration, float a_executeIn)
{
    co_await WaitSeconds(a_executeIn);
    // Taken after the delay, so a SetValue made in the meantime counts. m_value keeps the old
    // score until the animation has ended.
    const float from = Clamp01(GetFillValueFromValue(m_value));
    const float to = Clamp01(GetFillValueFromValue(a_valueToReach));
    // The fill stands exactly on a star that was just earned, which must not go out as the gauge moves on.
    const int keptStars = GetTierInfo(std::min(m_value, a_valueToReach)).index;
    // A tween left by SetValue would compete with the loop below for fillAmount.
    KillTweens(*gauge);
    gauge->fillAmount = from;
    if (gaugePSystem)
        gaugePSystem->Play();
    if (a_valueToReach > 0)
        PlayUiSound("ChargeUpGauge");

    // Runs on real time. A duration of 0 skips the loop, so the division by it is never reached
    // and SetValue alone brings the end state.
    for (float elapsed = 0; elapsed < a_duration; elapsed += Time::Delta(ETimeBase::Real)) {
        // The value text changes once, when the fill has arrived.
        gauge->fillAmount = Lerp(from, to, Eased(EEase::Smooth, elapsed / a_duration));
        RefreshStarByFill(gauge->fillAmount, true, keptStars);
        co_await NextFrame();
    }

    // Also lights a star whose fill equals the final one, which the strict comparison in
    // RefreshStarByFill leaves dark.
    SetValue(a_valueToReach);
    if (gaugePSystem)
        gaugePSystem->Stop();
    // First, as a listener may start the next animation.
    m_valueAnimationRoutine = {};
    OnValueAnimationRoutineEnd.Emit();
}

void TierDisplayer::Mirror(bool a_isMirrored)
{
    // Remembered so that SetSteps can apply it again after it has laid out the stars.
    m_isMirrored = a_isMirrored;
    for (const Ref<TierDisplayer_Star>& star : m_stars)
        star->valueText->GetNode().SetScale({a_isMirrored ? -1 : 1, 1});
}

float TierDisplayer::GetFillValueFromValue(int32_t a_value) const
{
    const float fill = m_scale.Fill(a_value);
    // Raw fills, and the 0 of a gauge without stars, are returned without the borders. Otherwise
    // borders of 0.1 and 0.9 turn a fill of 0.25 into 0.3.
    return m_scale.starCount <= 0 || m_scale.spacePosition == ESpacePosition::Raw ? fill : GetAdjustedValue(fill);
}

void TierDisplayer::PlaceRtrsf(AnchoredRect& a_rect, float a_value) const
{
    if (layout == ELayout::Predefined)
        return;
    const float place = GetAdjustedValue(a_value);
    // On a line both anchors share one x, so the rect stands at that point over the full height.
    // On a quarter circle the node is turned instead, by 45 degrees for a place of 0.5.
    if (layout == ELayout::Line)
        a_rect.SetAnchors({place, 0}, {place, 1});
    else
        a_rect.GetNode().SetRotation(kQuarterTurn * place);
    a_rect.SetPosition(Vec2(0));
}

void TierDisplayer::RefreshStarByIndex(int a_index, bool a_animated)
{
    // The pool can hold fewer stars than the scale asks for, as when there is no template, so both
    // counts limit the loop.
    for (int index = 0; index < m_scale.starCount && index < m_stars.Count(); ++index)
        m_stars[index]->SetValue(index < a_index, a_animated);
}

void TierDisplayer::RefreshStarByFill(float a_fill, bool a_animated, int a_keptStars)
{
    for (int index = 0; index < m_scale.starCount && index < m_stars.Count(); ++index)
        m_stars[index]->SetValue(index < a_keptStars || m_stars[index]->fillValue < a_fill, a_animated);
}

} // namespace cb
