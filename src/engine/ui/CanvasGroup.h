// Fades, greys or locks its node and everything below it. A group that is faded out still catches pointers.
#pragma once

#include "engine/ui/Look.h"
#include "engine/ui/Widget.h"

namespace cb {

class CanvasGroup : public Widget {
public:
    static void Describe(Type<CanvasGroup>& a_type);

    void Apply(Look& a_look) const;

    float alpha = 1;
    float saturation = 1;
    bool interactable = true;   // when false, the controls below ignore presses
    bool blocksPointers = true; // when false, pointers go through to what lies behind
};

} // namespace cb
