// The HUD's tier gauge, kept at the score of the player's team.
#pragma once

#include "match/hud/tier/TierDisplayer.h"
#include "match/hud/widgets/HUDWidget.h"

namespace cb {

class TierWidget : public HUDWidget {
public:
    static void Describe(Type<TierWidget>& a_type);

    EHudWidgetType WidgetType() const override { return EHudWidgetType::Tier; }
    void Registred() override;
    void Unregistred() override;
    void Display(bool a_display) override;
    void Mirror(bool a_isMirrored) override;

    // Chooses between the stars on a bar and the stars alone.
    void DisplayGauge(bool a_withGauge);
    // The one that is chosen.
    TierDisplayer& GetTierDisplayer() const;
    void RefreshScores();

    Ref<TierDisplayer> tierDisplayer_WithGauge;
    Ref<TierDisplayer> tierDisplayer_WithoutGauge;

private:
    bool m_withGauge = true;
};

} // namespace cb
