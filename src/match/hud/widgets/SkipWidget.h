// The vote to skip the cinematic that is playing, and how many players have cast it.
#pragma once

#include "match/hud/widgets/HUDWidget.h"

namespace cb {

class Button;
class Text;

class SkipWidget : public HUDWidget {
public:
    static void Describe(Type<SkipWidget>& a_type);

    EHudWidgetType WidgetType() const override { return EHudWidgetType::Skip; }
    // Shown or hidden, it starts afresh.
    void Display(bool a_display) override;

    // Without a maximum, the label has no count.
    void UpdateSkipCount(int a_count, int a_max);
    void SetButtonActive(bool a_active);
    void SkipCinematic();

    Ref<Button> button; // It has its own look for when it is inactive.
    Ref<Text> skipText;
};

} // namespace cb
