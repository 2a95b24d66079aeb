/*
 * Counts badges in timed steps from the old total to the new, moving the progress bar, the texts
 * and the division along. InitProgression stores both ends and shows the start, and nothing moves
 * until OnStartProgression sets valueHasUpdated. Update then takes steps until the totals meet,
 * while SetFinalProgressionValue jumps straight there. Refresh redraws everything from
 * currentLvlProgression and m_currentBadge, so these must be set before it is called.
 */
#include "screens/shared/notices/LeagueProgression.h"

#include "core/localization/LocalizedText.h"
#include "engine/animation/Animator.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cb {

void LeagueProgression::Describe(Type<LeagueProgression>& a_type)
{
    a_type.Field("panelAnimator", &LeagueProgression::m_panelAnimator);
    a_type.Field("nextLevelText", &LeagueProgression::m_nextLevelText);
    a_type.Field("currentBadgeText", &LeagueProgression::m_currentBadgeText);
    a_type.Field("progressBarValueImage", &LeagueProgression::m_progressBarValueImage);
    a_type.Field("progressionSpeedFactor", &LeagueProgression::m_progressionSpeedFactor);
    a_type.Field("progressionTimer", &LeagueProgression::m_progressionTimer);
}

// The index of the first threshold above the badges equals the number of thresholds reached,
// provided they ascend. With 0, 100 and 250, 99 badges give division 1, 100 give 2 and 300 give 3.
int LeagueProgression::DivisionAt(int64_t a_badges, const Levels& a_levels)
{
    const auto isAbove = [&](const auto& a_level) { return a_level.threshold > a_badges; };
    return static_cast<int>(std::ranges::find_if(a_levels, isAbove) - a_levels.begin());
}

void LeagueProgression::InitProgression(int a_currentLvl, int a_finalLvl, int32_t a_delta, int32_t a_currentBadge,
                                        Levels a_levels)
{
    m_lvls = std::move(a_levels);
    currentLvlProgression = m_currentLvl = a_currentLvl;
    m_finalLvl = a_finalLvl;
    m_currentBadge = a_currentBadge;
    m_finalBadge = std::max<int64_t>(m_currentBadge + a_delta, 0);
    m_hasChange = a_delta != 0;
    // A change of 50 with a speed factor of 10 moves 5 badges a step. A change of 5 would give 0
    // and never arrive, hence the minimum of 1 below.
    m_speedStepProgression = m_progressionSpeedFactor > 0 ? std::abs(int64_t{a_delta}) / m_progressionSpeedFactor : 0;
    m_speedStepProgression = std::max<int64_t>(m_speedStepProgression, 1);
    valueHasUpdated = false;
    Refresh();
}

void LeagueProgression::OnStartProgression()
{
    // Despite its name, the flag means that the count is running. Without a change it stays false,
    // and the next tap closes the notice.
    valueHasUpdated = m_hasChange && currentLvlProgression <= std::ssize(m_lvls);
    m_startProgressionTime = Time::Seconds();
}

// Sets no animator trigger, so the caller has to play the ending itself.
void LeagueProgression::SetFinalProgressionValue()
{
    currentLvlProgression = m_finalLvl;
    m_currentBadge = m_finalBadge;
    valueHasUpdated = false;
    Refresh();
}

void LeagueProgression::Update()
{
    // The timer also delays the first step, as OnStartProgression sets the time from which it is
    // measured.
    if (!valueHasUpdated || Time::Seconds() - m_startProgressionTime < m_progressionTimer)
        return;
    TakeStep();
    if (m_currentBadge != m_finalBadge)
        return;
    valueHasUpdated = false;
    m_panelAnimator->SetTrigger("bumpIcon");
    if (m_currentLvl != m_finalLvl)
        m_panelAnimator->SetTrigger("end");
}

void LeagueProgression::TakeStep()
{
    m_startProgressionTime = Time::Seconds();
    // The clamp works in both directions and shortens the last step: at 97 of 100 with a step of
    // 5, it adds 3. The total thus lands exactly on the final one, which Update tests for.
    m_currentBadge += std::clamp(m_finalBadge - m_currentBadge, -m_speedStepProgression, m_speedStepProgression);
    // Badges below the first threshold give 0, but divisions count from 1.
    if (const int division = std::max(DivisionAt(m_currentBadge, m_lvls), 1); division != currentLvlProgression) {
        // Set before the trigger, so that an animation calling back for the division's icon and
        // name finds the new one.
        currentLvlProgression = division;
        m_panelAnimator->SetTrigger("changingLvl");
    }
    Refresh();
}

float LeagueProgression::GetFilledAmountProgressBar() const
{
    // Divisions count from 1 and the list from 0, so the division's number is the index of the
    // next threshold, and one less is its own. With 0, 100 and 250, division 2 at 130 badges fills
    // 30 of 150, or 0.2.
    const auto* next = ItemAt(m_lvls, currentLvlProgression);
    // The last division has no next threshold, so its bar is full.
    if (!next)
        return 1;
    const auto* current = ItemAt(m_lvls, currentLvlProgression - 1);
    return InverseLerp(current ? static_cast<float>(current->threshold) : 0, static_cast<float>(next->threshold),
                       static_cast<float>(m_currentBadge));
}

void LeagueProgression::SetValue(float a_fill)
{
    m_progressBarValueImage->fillAmount = a_fill;
}

void LeagueProgression::Refresh()
{
    SetValue(GetFilledAmountProgressBar());
    SetNextLvlText();
    m_currentBadgeText->SetText(std::to_string(m_currentBadge));
}

void LeagueProgression::SetNextLvlText()
{
    // Shows the badges still missing: at 130 with the next threshold at 250, that is 120. The last
    // division leaves the text empty.
    if (const auto* next = ItemAt(m_lvls, currentLvlProgression))
        m_nextLevelText->SetKey("KEY_LEAGUE_NEXT_LVL", {std::to_string(next->threshold - m_currentBadge)});
    else
        m_nextLevelText->SetText("");
}

} // namespace cb
