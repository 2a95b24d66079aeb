/*
 * Passes this component's fields to the gauge, the steps and range first and then the value. The
 * value is passed again on every update, so a change to it shows at once, while changed steps or
 * limits wait for the key.
 */
#include "match/testscene/Test.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "match/hud/tier/TierDisplayer.h"

namespace cb {

void Test::Describe(Type<Test>& a_type)
{
    a_type.Field("tierDisplayer", &Test::tierDisplayer);
    a_type.Field("steps", &Test::steps);
    a_type.Field("minValue", &Test::minValue);
    a_type.Field("maxValue", &Test::maxValue);
    a_type.Field("maxStep", &Test::maxStep);
    a_type.Field("value", &Test::value);
}

void Test::OnStart()
{
    tierDisplayer->SetSteps(steps, minValue, maxValue, maxStep);
    tierDisplayer->SetValue(value);
}

void Test::Update()
{
    if (Input::KeyWentDown(LetterKey('u')))
        tierDisplayer->SetSteps(steps, minValue, maxValue, maxStep);
    tierDisplayer->SetValue(value);
}

} // namespace cb
