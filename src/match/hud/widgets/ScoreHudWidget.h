// The base of the widgets that compare the teams' scores. They keep their picture current while they are hidden.
#pragma once

#include "core/EScoreUnit.h"
#include "match/hud/widgets/HUDWidget.h"

namespace cb {

class ScoreHudWidget : public HUDWidget {
public:
    struct ScoreData {
        uint8_t teamId = 0;
        float score = 0;
    };

    static void Describe(Type<ScoreHudWidget>& a_type);

    void Registred() override;
    void Unregistred() override;
    void Display(bool a_display) override;

    void RefreshScores();
    // Relative scores are drawn against each other; absolute ones against a_maxScore.
    void SetScoreRelative(bool a_isRelative, float a_maxScore);
    void SetScoreUnit(EScoreUnit a_unit);

    std::vector<ScoreData> scores; // The highest first.
    bool relativeScore = true;
    float maxScore = 0;

protected:
    virtual void RefreshVisual() = 0;
};

} // namespace cb
