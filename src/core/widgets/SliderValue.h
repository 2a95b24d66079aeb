// Writes a slider's value beside it.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class Text;

class SliderValue : public Component {
public:
    static void Describe(Type<SliderValue>& a_type);

    void SetValue(int a_value);
    // Up to seven significant digits; a whole number shows no decimals.
    void SetValue(float a_value);
    // 0.756 shows as 75.
    void SetValueToInt100(float a_value);

    Ref<Text> valueText;
};

} // namespace cb
