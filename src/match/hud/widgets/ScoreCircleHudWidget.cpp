/*
 * Draws the sorted scores as a ring of arcs, with a separator at the end of each. RefreshVisual
 * turns a score into a start angle, an end angle and a filled fraction, and gives them to the arc
 * of that team. SetArc only stores the start and the fraction, and Update eases the image toward
 * them frame by frame.
 */
#include "match/hud/widgets/ScoreCircleHudWidget.h"

#include "core/Core.h"
#include "core/utility/GameUtility.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"
#include "playerdata/TempStorage.h"

namespace cb {
namespace {

constexpr float kCatchUp = 0.2f; // of what is left, each frame
constexpr float kFullTurn = 360;

} // namespace

void Arc_ScoreHudWidget::Describe(Type<Arc_ScoreHudWidget>& a_type)
{
    a_type.Field("valueImage", &Arc_ScoreHudWidget::valueImage);
}

void Arc_ScoreHudWidget::SetArc(float a_startRot, float a_endRot, float a_value)
{
    m_targetStartRot = a_startRot;
    m_targetValue = a_value;
    // The separator jumps to its angle at once, unlike the image, which Update moves gradually.
    separator->SetRotation(a_endRot);
}

void Arc_ScoreHudWidget::SetColor(Color a_color)
{
    valueImage->color = a_color;
}

void Arc_ScoreHudWidget::Update()
{
    Node& node = valueImage->GetNode();
    // Covers a fifth of the remaining gap per frame: from 0 toward 90 the rotation goes to 18,
    // then 32.4. The pace therefore follows the frame rate.
    node.SetRotation(Lerp(node.Rotation(), m_targetStartRot, kCatchUp));
    valueImage->fillAmount = Lerp(valueImage->fillAmount, m_targetValue, kCatchUp);
}

void ScoreCircleHudWidget::Describe(Type<ScoreCircleHudWidget>& a_type)
{
    a_type.Base<ScoreHudWidget>();
    a_type.Field("arcsContainer", &ScoreCircleHudWidget::arcsContainer);
    a_type.Field("separatorsContainer", &ScoreCircleHudWidget::separatorsContainer);
    a_type.Field("arcTemplate", &ScoreCircleHudWidget::arcTemplate);
    a_type.Field("separatorTemplate", &ScoreCircleHudWidget::separatorTemplate);
    a_type.Field("backgroundImage", &ScoreCircleHudWidget::backgroundImage);
    a_type.Field("scoreText", &ScoreCircleHudWidget::scoreText);
}

void ScoreCircleHudWidget::RefreshVisual()
{
    const int count = static_cast<int>(scores.size());
    // Must come before the loop, which indexes the arcs by team id and turns the separators that
    // are attached here.
    UpdateArcCount(count);
    float sum = 0;
    for (const ScoreData& entry : scores)
        sum += entry.score;

    float start = 0;
    for (const ScoreData& entry : scores) {
        // Relative scores share the circle; absolute ones each fill a part of an equal sector.
        const float sector = relativeScore ? InverseLerp(0, sum, entry.score) : 1 / static_cast<float>(count);
        // Relative scores of 30 and 10 take 0.75 and 0.25 of the circle, so the arcs run from 0 to
        // 270 and from 270 to 360 degrees. As absolute scores against a maximum of 100, each gets
        // a sector of 0.5, and the 30 fills 0.15 of the circle.
        const float filled = relativeScore ? sector : sector * InverseLerp(0, maxScore, entry.score);
        const float end = start + sector * kFullTurn;
        // The team id is used as an index, so an id beyond the pool gets no arc, though its sector
        // still takes up room.
        if (entry.teamId < count) {
            m_arcs[entry.teamId]->SetArc(start, end, filled);
            m_arcs[entry.teamId]->GetNode().MoveToFirst();
        }
        start = end;
    }

    const Core& core = Core::Instance();
    const uint8_t teamId = core.playerManager->teamId;
    const auto team = core.teamManager->GetTeamInfoById(teamId);
    backgroundImage->color = core.teamManager->GetTeamColor(teamId);
    // Without a team for this id the number is left blank, but the unit is still written.
    scoreText->SetText(Format("{0}\n<size=10>{1}</size>", team ? std::to_string(team->score) : "",
                              GameUtility::GetScoreUnitStr(core.tempStorage->scoreUnit)));
}

void ScoreCircleHudWidget::UpdateArcCount(int a_count)
{
    if (m_arcs.Count() == 0) {
        m_arcs = {arcTemplate, arcsContainer};
        m_separators = {separatorTemplate, separatorsContainer};
    }
    m_arcs.SetPoolSize(a_count, false);
    m_separators.SetPoolSize(a_count, false);
    for (int id = 0; id < a_count; ++id) {
        Arc_ScoreHudWidget& arc = *m_arcs[id];
        arc.separator = &m_separators[id]->GetNode();
        arc.separator->SetActive(true);
        arc.SetColor(Core::Instance().teamManager->GetTeamColor(static_cast<uint8_t>(id)));
        arc.SetActive(true);
    }
}

} // namespace cb
