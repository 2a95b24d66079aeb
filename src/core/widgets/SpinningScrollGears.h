// Gears that turn as a list scrolls.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class ScrollView;

class GearData : public Component {
public:
    static void Describe(Type<GearData>& a_type);

    float spinFactor = 1; // Degrees for each unit of the content's height.
};

class SpinningScrollGears : public Component {
public:
    static void Describe(Type<SpinningScrollGears>& a_type);

    // Follows the scroll view's normalised position by itself.
    void OnScrollValueChange(Vec2 a_value);

    Ref<ScrollView> scrollrect;
    std::vector<Ref<GearData>> gears;

private:
    void OnCreate() override;
};

} // namespace cb
