// A control that picks a number by dragging a knob from left to right.
#pragma once

#include "engine/ui/Control.h"

namespace cb {

class Slider : public Control, public DragHandler {
public:
    static void Describe(Type<Slider>& a_type);

    Slider() { reacts = false; }

    float GetValue() const { return m_value; }
    void SetValue(float a_value, ENotify a_notify = ENotify::Yes);

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    ActionList onChange; // given the new value
    Signal<float> changed;

    Ref<AnchoredRect> knob; // travels the width of its parent
    Ref<AnchoredRect> fill; // optional; its right anchor follows the value

protected:
    void OnEnable() override { ShowValue(); }

private:
    void ShowValue();

    float m_value = 0;
};

} // namespace cb
