/*
 * Gathers the teams' scores, sorts them and leaves the drawing to the subclass's RefreshVisual. A
 * registered widget refreshes on the "RefreshScores" event, and also whenever it is shown. A
 * change of scale or unit only redraws the scores already held.
 */
#include "match/hud/widgets/ScoreHudWidget.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "engine/scene/Type.h"
#include "match/players/TeamManager.h"
#include "playerdata/TempStorage.h"

namespace cb {

void ScoreHudWidget::Describe(Type<ScoreHudWidget>& a_type)
{
    a_type.Base<HUDWidget>();
    a_type.Field("relativeScore", &ScoreHudWidget::relativeScore);
    a_type.Field("maxScore", &ScoreHudWidget::maxScore);
}

void ScoreHudWidget::Registred()
{
    Core::Instance().eventManager->RegisterEvent("RefreshScores", *this, &ScoreHudWidget::RefreshScores);
}

void ScoreHudWidget::Unregistred()
{
    Core::Instance().eventManager->UnregisterEvent("RefreshScores", *this);
}

void ScoreHudWidget::Display(bool a_display)
{
    HUDWidget::Display(a_display);
    if (a_display)
        RefreshScores();
}

void ScoreHudWidget::RefreshScores()
{
    scores.clear();
    for (const auto& team : Core::Instance().teamManager->GetAllTeams())
        scores.push_back({team->teamId, static_cast<float>(team->score)});
    // Stable, so teams with equal scores keep the order in which the TeamManager lists them.
    std::ranges::stable_sort(scores, std::greater(), &ScoreData::score);
    RefreshVisual();
}

void ScoreHudWidget::SetScoreRelative(bool a_isRelative, float a_maxScore)
{
    relativeScore = a_isRelative;
    maxScore = a_maxScore;
    RefreshVisual();
}

void ScoreHudWidget::SetScoreUnit(EScoreUnit a_unit)
{
    // The unit is kept in the shared TempStorage, not in the widget; drawing code such as
    // ScoreCircleHudWidget reads it from there.
    Core::Instance().tempStorage->scoreUnit = a_unit;
    RefreshVisual();
}

} // namespace cb
