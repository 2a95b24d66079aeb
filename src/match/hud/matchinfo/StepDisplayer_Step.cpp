/*
 * Handles the presses, stars and spacing of one step in a row. The owning StepDisplayer assigns
 * the id, which OnClick hands back to it, and sets the spacing whenever the row's length changes.
 */
#include "match/hud/matchinfo/StepDisplayer_Step.h"

#include "engine/animation/Tween.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Text.h"
#include "match/hud/matchinfo/StepDisplayer.h"

namespace cb {

void StepDisplayer_Step::Describe(Type<StepDisplayer_Step>& a_type)
{
    a_type.Field("stepDisplayer", &StepDisplayer_Step::stepDisplayer);
    a_type.Field("rtrsf", &StepDisplayer_Step::rtrsf);
    a_type.Field("starText", &StepDisplayer_Step::starText);
    a_type.Field("spacingConfigs", &StepDisplayer_Step::spacingConfigs);
    a_type.Action("OnClick", &StepDisplayer_Step::OnClick);
}

void StepDisplayer_Step::OnClick()
{
    stepDisplayer->OnStepClick(id);
}

void StepDisplayer_Step::SetValue(bool a_value, bool a_animated)
{
    Node& star = starText->GetNode();
    KillTweens(star);
    // A punch stopped halfway would otherwise leave the star at the wrong size, and the next one
    // would start from there.
    star.SetUniformScale(1);
    // Setting the same value again plays nothing.
    if (a_animated && a_value != m_value)
        PunchScale(star, {1, 1}, 0.5f, 1, 1);
    m_value = a_value;
}

void StepDisplayer_Step::SetSpacing(int a_count)
{
    Row* layout = GetNode().Get<Row>();
    if (!layout)
        return;
    // The first entry is for 2 steps, so a row of 4 reads index 2. A length without an entry gets
    // no spacing.
    const float* spacing = ItemAt(spacingConfigs, a_count - 2);
    layout->spacing = spacing ? *spacing : 0;
    // The spacing is written straight into the row's field, so the rectangle has to be told that
    // its layout is out of date.
    rtrsf->MarkLayoutDirty();
}

void StepDisplayer_Step::StarInstance(int a_index)
{
    // The star that the step already has is the first: index 0 adds none, and index 2 makes three.
    // Calls add up, so a step needs this once only.
    for (int added = 0; added < a_index; ++added)
        Instantiate(*starText, starText->GetNode().Parent());
}

} // namespace cb
