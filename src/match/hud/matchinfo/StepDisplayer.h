// A row of steps side by side, each with one star more than the one before.
#pragma once

#include "core/containers/Pool.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

namespace cb {

class StepDisplayer_Step;

class StepDisplayer : public Component {
public:
    static void Describe(Type<StepDisplayer>& a_type);

    void SetStepCount(int a_count);
    // Lights the steps below the value.
    void SetValue(int a_value, bool a_animated);
    void OnStepClick(int a_index) { onStepClickEvent.Invoke(a_index); }

    Ref<StepDisplayer_Step> stepTemplate;
    ActionList onStepClickEvent;

private:
    Pool<StepDisplayer_Step> m_steps;
};

} // namespace cb
