// Values in content that depend on the shape of the screen: `pairs: [{ ratio: 1.33, value: 3 }, ...]`.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cb {

template <class T>
struct ScreenRatioValuePair {
    static void Describe(Type<ScreenRatioValuePair>& a_type);

    float ratio = 0;
    T value{};
};

template <class T>
struct ByScreenRatio {
    static void Describe(Type<ByScreenRatio>& a_type);

    // That of the greatest ratio not above the screen's, else the first. Among equal ratios, an integer comes from the
    // earlier pair and a real number from the later.
    T GetValue() const;

    std::vector<ScreenRatioValuePair<T>> pairs;
};

using IntByScreenRatio = ByScreenRatio<int>;
using FloatByScreenRatio = ByScreenRatio<float>;

} // namespace cb
