// The goal and the length of a tween, as content sets them.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

struct TweeningData {
    static void Describe(Type<TweeningData>& a_type);

    float endValue = 1;
    float duration = 0; // seconds
};

} // namespace cb
