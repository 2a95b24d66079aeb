/*
 * Turns each number it is given into text for valueText, and keeps no copy of the value.
 */
#include "core/widgets/SliderValue.h"

#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace cb {

void SliderValue::Describe(Type<SliderValue>& a_type)
{
    a_type.Field("valueText", &SliderValue::valueText);
    // SetValue is overloaded, so the cast is needed to pick the float version.
    a_type.Action("SetValue", static_cast<void (SliderValue::*)(float)>(&SliderValue::SetValue));
    a_type.Action("SetValueToInt100", &SliderValue::SetValueToInt100);
}

void SliderValue::SetValue(int a_value)
{
    valueText->SetText(std::to_string(a_value));
}

void SliderValue::SetValue(float a_value)
{
    valueText->SetText(FormatValue(a_value));
}

void SliderValue::SetValueToInt100(float a_value)
{
    // The cast cuts off the fraction, so 0.999 shows as 99, and it selects the int overload.
    SetValue(static_cast<int>(a_value * 100));
}

} // namespace cb
