/*
 * Keeps a handle in step with a scroll view found among its parents. The view owns the position: a
 * press or drag hands it a normalized position, and LateUpdate reads it back to place the handle's
 * anchors.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"

namespace cb {

void Scrollbar::Describe(Type<Scrollbar>& a_type)
{
    a_type.Base<Control>();
    a_type.Field("handle", &Scrollbar::handle);
    a_type.Field("fader", &Scrollbar::fader);
}

// A press beside the handle takes it by its middle.
void Scrollbar::OnPointerDown(const PointerEvent& a_event)
{
    Control::OnPointerDown(a_event);
    const float offset = handle->AnchorMin()[Axis()] - FractionAt(a_event.position);
    // With the handle's lower end at 0.3 and a length of 0.2, a press at 0.4 keeps the offset
    // -0.1, so the handle does not jump.
    m_grabOffset = offset <= 0 && offset >= -HandleLength() ? offset : -HandleLength() / 2;
    OnDrag(a_event);
}

void Scrollbar::OnDrag(const PointerEvent& a_event)
{
    if (IsOperable() && View().IsRunning())
        View().SetNormalized(Axis(), InverseLerp(0, 1 - HandleLength(), FractionAt(a_event.position) + m_grabOffset));
}

void Scrollbar::LateUpdate()
{
    const int axis = Axis();
    fader->blocksPointers = View().ShownFraction(axis) < 0.999f;
    fader->alpha = fader->blocksPointers ? 1 : 0;

    Vec2 low = handle->AnchorMin();
    Vec2 high = handle->AnchorMax();
    // Clamped, so that a position outside 0 to 1 leaves the handle on its track.
    low[axis] = Clamp01(View().NormalizedPosition()[axis]) * (1 - HandleLength());
    high[axis] = low[axis] + HandleLength();
    handle->SetAnchors(low, high);
}

ScrollView& Scrollbar::View() const
{
    return Require(GetNode().GetInParents<ScrollView>());
}

int Scrollbar::Axis() const
{
    return View().vertical ? kAxisY : kAxisX;
}

float Scrollbar::HandleLength() const
{
    constexpr float kShortest = 40;
    // On a track of 400, content shown to 5% still gets a handle of 0.1.
    return Clamp01(std::max(View().ShownFraction(Axis()), kShortest / GetRect().Size()[Axis()]));
}

float Scrollbar::FractionAt(Vec2 a_pixel) const
{
    const Rect track = GetRect().LocalRect();
    return InverseLerp(track.min[Axis()], track.max[Axis()], GetRect().ScreenToLocal(a_pixel)[Axis()]);
}

} // namespace cb
