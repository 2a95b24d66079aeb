/*
 * Feeds the score of the local player's team to one of two tier displayers. A RefreshScores event,
 * or the widget being shown, leads to RefreshScores, which passes the score to the displayer
 * picked by DisplayGauge. The event is bound from Registred to Unregistred, so the two have to
 * stay paired.
 */
#include "match/hud/tier/TierWidget.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "engine/scene/Type.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"

namespace cb {

void TierWidget::Describe(Type<TierWidget>& a_type)
{
    a_type.Base<HUDWidget>();
    a_type.Field("tierDisplayer_WithGauge", &TierWidget::tierDisplayer_WithGauge);
    a_type.Field("tierDisplayer_WithoutGauge", &TierWidget::tierDisplayer_WithoutGauge);
}

void TierWidget::Registred()
{
    Core::Instance().eventManager->RegisterEvent("RefreshScores", *this, &TierWidget::RefreshScores);
}

void TierWidget::Unregistred()
{
    Core::Instance().eventManager->UnregisterEvent("RefreshScores", *this);
}

void TierWidget::Display(bool a_display)
{
    HUDWidget::Display(a_display);
    // Brings the gauge up to date at the moment it appears.
    if (a_display)
        RefreshScores();
}

void TierWidget::Mirror(bool a_isMirrored)
{
    HUDWidget::Mirror(a_isMirrored);
    // Both are mirrored, so a later switch by DisplayGauge needs no second call.
    tierDisplayer_WithGauge->Mirror(a_isMirrored);
    tierDisplayer_WithoutGauge->Mirror(a_isMirrored);
}

void TierWidget::DisplayGauge(bool a_withGauge)
{
    m_withGauge = a_withGauge;
    tierDisplayer_WithGauge->SetActive(a_withGauge);
    tierDisplayer_WithoutGauge->SetActive(!a_withGauge);
}

TierDisplayer& TierWidget::GetTierDisplayer() const
{
    return m_withGauge ? *tierDisplayer_WithGauge : *tierDisplayer_WithoutGauge;
}

void TierWidget::RefreshScores()
{
    const Core& core = Core::Instance();
    // Without a team the displayer keeps its last value.
    if (const auto team = core.teamManager->GetTeamInfoById(core.playerManager->teamId))
        GetTierDisplayer().SetValue(team->score);
}

} // namespace cb
