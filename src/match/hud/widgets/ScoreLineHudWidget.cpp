/*
 * Draws one bar per team, matched to rank rather than to team. RefreshVisual fits the pool to the
 * scores, then writes fill and colour together, since a bar may pass to another team at any
 * refresh.
 */
#include "match/hud/widgets/ScoreLineHudWidget.h"

#include "core/Core.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "match/players/TeamManager.h"

namespace cb {

void Line_ScoreHudWidget::Describe(Type<Line_ScoreHudWidget>& a_type)
{
    a_type.Field("valueImage", &Line_ScoreHudWidget::valueImage);
}

void Line_ScoreHudWidget::SetScore(float a_fill, Color a_color)
{
    valueImage->fillAmount = a_fill;
    valueImage->color = a_color;
}

void ScoreLineHudWidget::Describe(Type<ScoreLineHudWidget>& a_type)
{
    a_type.Base<ScoreHudWidget>();
    a_type.Field("linesContainer", &ScoreLineHudWidget::linesContainer);
    a_type.Field("lineTemplate", &ScoreLineHudWidget::lineTemplate);
}

void ScoreLineHudWidget::RefreshVisual()
{
    if (m_lines.Count() == 0)
        m_lines = {lineTemplate, linesContainer};
    m_lines.SetPoolSize(static_cast<int>(scores.size()), false);
    // The leader sets the scale: scores of 40 and 10 fill 1 and 0.25. This overwrites maxScore, so
    // a switch to absolute scores has to bring its own maximum. The test for empty protects
    // front().
    if (relativeScore && !scores.empty())
        maxScore = scores.front().score;
    for (int rank = 0; rank < m_lines.Count(); ++rank) {
        const ScoreData& entry = scores[rank];
        m_lines[rank]->SetScore(InverseLerp(0, maxScore, entry.score),
                                Core::Instance().teamManager->GetTeamColor(entry.teamId));
        m_lines[rank]->SetActive(true);
    }
}

} // namespace cb
