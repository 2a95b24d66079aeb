/*
 * Shows a change of badges in a league, and plays the count from the old standing to the new.
 * SetData computes the outcome, prepares LeagueProgression and updates the standing, while ScaleIn
 * opens the notice and starts the count when its tween completes. A tap during the count jumps to
 * the result, and a tap at another time closes the notice. Closing ends in DeactivatePanel, which
 * hides the panel and asks for the gain notification. SetLook drives the animator, whose clips
 * call back into ChangeData and PlayExplosion.
 */
#include "screens/shared/notices/DivisionPanel.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/shared/notices/LeagueDivisionData.h"
#include "screens/shared/notices/LeagueProgression.h"

namespace cb {

void DivisionPanel::Describe(Type<DivisionPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("background", &DivisionPanel::background);
    a_type.Field("panelAnimator", &DivisionPanel::panelAnimator);
    a_type.Field("leagueName", &DivisionPanel::leagueName);
    a_type.Field("divisionName", &DivisionPanel::divisionName);
    a_type.Field("changeText", &DivisionPanel::changeText);
    a_type.Field("leagueProgression", &DivisionPanel::leagueProgression);
    a_type.Field("panelContent", &DivisionPanel::panelContent);
    a_type.Required("leagueDivisionData", &DivisionPanel::leagueDivisionData);
    a_type.Field("panelScale", &DivisionPanel::panelScale);
    a_type.Field("bgFadeTweeningData", &DivisionPanel::bgFadeTweeningData);
    a_type.Field("animationIcon", &DivisionPanel::animationIcon);
    a_type.Required("particlesExplosion", &DivisionPanel::particlesExplosion);
    a_type.Action("TapOnContinued", &DivisionPanel::TapOnContinued);
    a_type.Action("ChangeData", &DivisionPanel::ChangeData);
    a_type.Action("PlayExplosion", &DivisionPanel::PlayExplosion);
}

void DivisionPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    HideExplosions();
    InitFadeBackground();
    // The content must be at zero before ScaleIn, which animates from the present scale and would
    // otherwise have nothing to grow from.
    panelContent->SetUniformScale(0);
    ScaleIn();
}

void DivisionPanel::OnHide()
{
    // Stops the opening tween, whose completion would start the count on a hidden panel. Clearing
    // valueHasUpdated then halts a count that is already running.
    StopTweens();
    leagueProgression->valueHasUpdated = false;
    UIPanel::OnHide();
    background->SetEnabled(false);
}

void DivisionPanel::SetData(int32_t a_badges, const std::string& a_leagueGuid)
{
    const auto league = GameUtility::GetLeague(a_leagueGuid);
    const auto standing = Self().GetLeagueData(a_leagueGuid);
    if (!league || !standing)
        return;
    leagueName->SetKey("KEY_LEAGUE_NAME", {Loc(league->label)});
    // A negative number brings its own minus sign, so a plus is added for the others, zero
    // included.
    changeText->SetText(Format("{0}{1}", a_badges < 0 ? "" : "+", a_badges));

    // Added in 64 bits and held at zero, so that 10 points with a change of -25 end at 0 and not
    // at -15.
    const int64_t finalBadges = std::max<int64_t>(int64_t{standing->points} + a_badges, 0);
    const int finalLvl = LeagueProgression::DivisionAt(finalBadges, league->levels);
    m_isLoss = a_badges < 0;
    m_changesDivision = finalLvl != standing->currentDivision;
    // Has to read the division and the points before UpdatePoints enters the change, or the count
    // would start from the new standing.
    leagueProgression->InitProgression(standing->currentDivision, finalLvl, a_badges, standing->points, league->levels);
    standing->UpdatePoints(a_badges);

    // Needs InitProgression to have run, since it reads the division at which the count stands.
    ChangeData();
    SetLook(m_isLoss ? ELook::Loss : ELook::Gain);
    PlayLvlUpOrDownSound();
    // The notice may be up already, or on its way out, for an earlier change.
    ScaleIn();
}

void DivisionPanel::ChangeData()
{
    // Follows the count rather than the final result, so the icon and name stay on the old
    // division until the count crosses into another.
    const auto& division = leagueDivisionData->Get(leagueProgression->currentLvlProgression);
    animationIcon->sprite = division.icon;
    divisionName->SetKey("KEY_LEAGUE_CURRENT_DIVISION_LABEL", {Loc(division.keyLoc)});
}

void DivisionPanel::TapOnContinued()
{
    // True while the count runs. The tap then brings the numbers, the icon and the name to their
    // final state, and leaves the notice open for another tap to close.
    if (leagueProgression->valueHasUpdated) {
        leagueProgression->SetFinalProgressionValue();
        ChangeData();
        if (m_changesDivision)
            SetLook(ELook::Skipped);
        panelAnimator->SetTrigger("bumpIcon");
    } else if (!std::exchange(m_isClosing, true)) {
        // The exchange on m_isClosing lets one tap start the closing, and further taps do not
        // restart it. The opening tween is stopped so that it neither works against the closing
        // one nor starts the count.
        StopTweens();
        TweenField(*background, "color.a", 0, bgFadeTweeningData.duration);
        TweenScale(*panelContent, 0, panelScale.duration)
            .Ease(EEase::InBack)
            .OnComplete(*this, &DivisionPanel::DeactivatePanel);
    }
}

void DivisionPanel::PlayExplosion()
{
    HideExplosions();
    // The first entry is for a gain and the second for a loss. A list too short for the index
    // makes at() throw.
    particlesExplosion.at(m_isLoss ? 1 : 0)->SetActive(true);
}

void DivisionPanel::SetLook(ELook a_look)
{
    panelAnimator->SetParameter("state", static_cast<int>(a_look));
}

void DivisionPanel::InitFadeBackground()
{
    background->SetAlpha(0);
    background->SetEnabled(true);
}

void DivisionPanel::ScaleIn()
{
    // Reopens a notice that was closing: taps are accepted again, and the closing tween is stopped
    // before its completion can hide the panel.
    m_isClosing = false;
    StopTweens();
    TweenField(*background, "color.a", bgFadeTweeningData.endValue, bgFadeTweeningData.duration);
    // The count waits for the panel to reach full size, and begins from this completion.
    TweenScale(*panelContent, panelScale.endValue, panelScale.duration)
        .Ease(EEase::OutBack)
        .OnComplete(*leagueProgression, &LeagueProgression::OnStartProgression);
}

void DivisionPanel::PlayLvlUpOrDownSound()
{
    // A change of division has its own sound, which replaces the one for badges.
    if (m_changesDivision)
        PlayUiSound(m_isLoss ? "divisionDown" : "divisionUp");
    else
        PlayUiSound(m_isLoss ? "badgeLoss" : "badgeGain");
}

void DivisionPanel::HideExplosions()
{
    for (Node* explosion : particlesExplosion)
        explosion->SetActive(false);
}

void DivisionPanel::StopTweens()
{
    KillTweens(*background);
    KillTweens(*panelContent);
}

void DivisionPanel::DeactivatePanel()
{
    SetLook(ELook::Closed);
    HideSelf();
    // Called after hiding, so that OnHide cannot cut short anything this call might put up on the
    // same panel.
    GameUtility::DisplayGainNotification();
}

} // namespace cb
