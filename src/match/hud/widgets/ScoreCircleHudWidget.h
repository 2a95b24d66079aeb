// The teams' scores as arcs of a circle, around the score of the player's own team.
#pragma once

#include "core/containers/Pool.h"
#include "engine/base/Color.h"
#include "match/hud/widgets/ScoreHudWidget.h"

namespace cb {

class Image;
class Text;

class Arc_ScoreHudWidget : public Component {
public:
    static void Describe(Type<Arc_ScoreHudWidget>& a_type);

    // Angles are degrees; a_value is the filled fraction of the whole circle.
    void SetArc(float a_startRot, float a_endRot, float a_value);
    void SetColor(Color a_color);

    Ref<Image> valueImage;
    Ref<Node> separator;

private:
    void Update() override;

    float m_targetStartRot = 0;
    float m_targetValue = 0;
};

class ScoreCircleHudWidget : public ScoreHudWidget {
public:
    static void Describe(Type<ScoreCircleHudWidget>& a_type);

    EHudWidgetType WidgetType() const override { return EHudWidgetType::Score; }

    Ref<Node> arcsContainer;
    Ref<Node> separatorsContainer;
    Ref<Arc_ScoreHudWidget> arcTemplate;
    Ref<AnchoredRect> separatorTemplate;
    Ref<Image> backgroundImage;
    Ref<Text> scoreText;

private:
    void RefreshVisual() override;
    void UpdateArcCount(int a_count);

    // Both by team id.
    Pool<Arc_ScoreHudWidget> m_arcs;
    Pool<AnchoredRect> m_separators;
};

} // namespace cb
