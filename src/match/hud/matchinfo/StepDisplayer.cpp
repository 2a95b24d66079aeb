/*
 * Lays out a row of steps taken from a pool and passes a value on to them. SetStepCount comes
 * first, since it creates the pool and gives each step the id that SetValue compares.
 */
#include "match/hud/matchinfo/StepDisplayer.h"

#include "engine/scene/Type.h"
#include "engine/ui/Columns.h"
#include "match/hud/matchinfo/StepDisplayer_Step.h"

namespace cb {

void StepDisplayer::Describe(Type<StepDisplayer>& a_type)
{
    a_type.Field("stepTemplate", &StepDisplayer::stepTemplate);
    a_type.Field("onStepClickEvent", &StepDisplayer::onStepClickEvent);
}

void StepDisplayer::SetStepCount(int a_count)
{
    const int reused = m_steps.Count();
    if (reused == 0)
        m_steps = {stepTemplate, &GetNode()};
    m_steps.SetPoolSize(a_count, false);
    for (int index = 0; index < a_count; ++index) {
        StepDisplayer_Step& step = *m_steps[index];
        // A reused step already has its stars and would gain more. Going from 3 steps to 5 adds
        // stars only at indices 3 and 4.
        if (index >= reused)
            step.StarInstance(index);
        step.SetSpacing(a_count);
        FillColumn(*step.rtrsf, index, a_count);
        step.id = index;
        step.SetActive(true);
    }
}

void StepDisplayer::SetValue(int a_value, bool a_animated)
{
    // A value of 2 sets steps 0 and 1 and clears the rest.
    for (const Ref<StepDisplayer_Step>& step : m_steps)
        step->SetValue(step->id < a_value, a_animated);
}

} // namespace cb
