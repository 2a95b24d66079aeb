/*
 * Turns a pointer position into a number and shows it through the anchors of the knob and the
 * fill. Presses and drags go through SetValue, which limits, stores and shows the value before it
 * tells the listeners. The described property skips the limits and the listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Type.h"

namespace cb {

void Slider::Describe(Type<Slider>& a_type)
{
    a_type.Base<Control>();
    a_type.Property("value", &Slider::GetValue, [](Slider& a_slider, float a_value) {
        a_slider.m_value = a_value;
        if (a_slider.IsRunning())
            a_slider.ShowValue();
    });
    a_type.Field("minValue", &Slider::minValue);
    a_type.Field("maxValue", &Slider::maxValue);
    a_type.Field("wholeNumbers", &Slider::wholeNumbers);
    a_type.Field("onChange", &Slider::onChange);
    a_type.Field("knob", &Slider::knob);
    a_type.Optional("fill", &Slider::fill);
}

void Slider::SetValue(float a_value, ENotify a_notify)
{
    const float value = std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(a_value) : a_value));
    // Compared after rounding, so a drag that stays on the same whole number notifies nobody.
    const bool isNew = std::exchange(m_value, value) != value;
    ShowValue();
    if (isNew && a_notify == ENotify::Yes) {
        onChange.Invoke(value);
        changed.Emit(value);
    }
}

void Slider::OnPointerDown(const PointerEvent& a_event)
{
    Control::OnPointerDown(a_event);
    OnDrag(a_event);
}

void Slider::OnDrag(const PointerEvent& a_event)
{
    if (!IsOperable())
        return;
    // Measured against the parent, since the knob itself moves with the value.
    const AnchoredRect& track = AnchoredRect::Of(*knob->GetNode().Parent());
    const Rect span = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(span.min.x, span.max.x, track.ScreenToLocal(a_event.position).x)));
}

void Slider::ShowValue()
{
    const float fraction = InverseLerp(minValue, maxValue, m_value);
    // In a range from 0 to 8, a value of 2 puts both anchors at 0.25.
    knob->SetAnchors({fraction, knob->AnchorMin().y}, {fraction, knob->AnchorMax().y});
    if (fill)
        fill->SetAnchorMax({fraction, fill->AnchorMax().y});
}

} // namespace cb
