// One step of a StepDisplayer: a pressable cluster of stars.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;
class StepDisplayer;
class Text;

class StepDisplayer_Step : public Component {
public:
    static void Describe(Type<StepDisplayer_Step>& a_type);

    void OnClick();
    void SetValue(bool a_value, bool a_animated);
    // For a row of that many steps.
    void SetSpacing(int a_count);
    // Adds that many copies of the star.
    void StarInstance(int a_index);

    Ref<StepDisplayer> stepDisplayer;
    Ref<AnchoredRect> rtrsf;
    Ref<Text> starText;
    std::vector<float> spacingConfigs; // For rows of 2, 3, 4 and 5 steps.
    int id = 0;

private:
    bool m_value = false;
};

} // namespace cb
