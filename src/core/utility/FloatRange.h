// A range in content from which a random number is drawn.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

struct FloatRange {
    static void Describe(Type<FloatRange>& a_type);

    float GetValue() const;

    float minValue = 0;
    float maxValue = 1;
};

} // namespace cb
