/*
 * Moves a content rectangle inside its parent, the viewport, by drag, wheel, momentum or direct
 * call. Drag events set the position at once, while wheel and momentum only leave a distance or a
 * speed that LateUpdate turns into movement through Coast. Range gives the positions at which the
 * content covers the viewport, and the other methods measure against it, so pending layout is
 * flushed before it is read for a jump or a frame. LateUpdate also compares position and range
 * with those of the previous frame, and so reports a change whatever caused it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/LayoutQueue.h"

namespace cb {
namespace {

constexpr float kWheelStep = 96;
constexpr float kRestSpeed = 12;

// Rates of exponential decay, a second.
constexpr float kFriction = 2.6f;
constexpr float kEdgeFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 22;
constexpr float kVelocitySmoothing = 20;

// The share of a distance covered in the given time. Two half steps end where one whole step does,
// so motion does not depend on the frame rate. At rate 14, 0.05 s covers 1 - exp(-0.7), about
// half.
float Approach(float a_rate, float a_seconds)
{
    return 1 - std::exp(-a_rate * a_seconds);
}

// Past its end the content follows the finger less and less, and never by a whole viewport.
float Resist(float a_excess, float a_viewLength)
{
    // In a viewport of 400, a pull of 100 past the end shows as 50 * 400 / 450, about 44. The
    // lower bound of 1 keeps the divisor above zero for an empty viewport.
    const float pull = 0.5f * std::abs(a_excess);
    return std::copysign(pull * a_viewLength / (pull + std::max(a_viewLength, 1.0f)), a_excess);
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& a_type)
{
    a_type.Field("content", &ScrollView::content);
    a_type.Field("horizontal", &ScrollView::horizontal);
    a_type.Field("vertical", &ScrollView::vertical);
    a_type.Field("inertia", &ScrollView::inertia);
    a_type.Field("elastic", &ScrollView::elastic);
    a_type.Field("onScroll", &ScrollView::onScroll);
    a_type.Action("ScrollToTop", &ScrollView::ScrollToTop);
    a_type.Action("ScrollToBottom", &ScrollView::ScrollToBottom);
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect range = Range();
    // An axis with nothing to scroll keeps these values, the left and the top. Elsewhere the
    // highest position gives 0, as content that is moved fully up shows its bottom.
    Vec2 normalized(0, 1);
    for (const int axis : {kAxisX, kAxisY}) {
        if (range.Size()[axis] > 0)
            normalized[axis] = (range.max[axis] - content->Position()[axis]) / range.Size()[axis];
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 a_position)
{
    SetNormalized(kAxisX, a_position.x);
    SetNormalized(kAxisY, a_position.y);
}

void ScrollView::SetNormalized(int a_axis, float a_position)
{
    if (!Scrolls(a_axis))
        return;
    // The flush comes before Range, which would otherwise measure old sizes, and movement is
    // stopped so that Coast does not carry the content away from the new position.
    LayoutQueue::Current().Flush();
    StopMovement();
    const Rect range = Range();
    MoveContent(a_axis, Lerp(range.max[a_axis], range.min[a_axis], Clamp01(a_position)));
}

void ScrollView::Reveal(const AnchoredRect& a_item)
{
    LayoutQueue::Current().Flush();
    StopMovement();
    const Rect view = Viewport().LocalRect();
    const Rect item = (Viewport().GetNode().World().Inverse() * a_item.GetNode().World()).Bounds(a_item.LocalRect());
    // The shift is zero for an item in full view. With a view from 0 to 400 and an item from 380
    // to 430, the first term is 0 and the second -30, which brings the item's far side to the
    // edge.
    const Vec2 shift = glm::max(view.min - item.min, Vec2(0)) + glm::min(view.max - item.max, Vec2(0));
    const Rect range = Range();
    const Vec2 position = glm::clamp(content->Position() + shift, range.min, range.max);
    for (const int axis : {kAxisX, kAxisY})
        MoveContent(axis, position[axis]);
}

void ScrollView::StopMovement()
{
    m_velocity = m_wheelLeft = Vec2(0);
}

bool ScrollView::IsMoving() const
{
    return m_dragPointer || m_velocity != Vec2(0) || m_wheelLeft != Vec2(0);
}

float ScrollView::ShownFraction(int a_axis) const
{
    const float view = Viewport().Size()[a_axis];
    // A viewport of 400 over content of 1000 has a range of 600, so 400 / 1000 = 0.4 is shown.
    return view > 0 ? view / (view + Range().Size()[a_axis]) : 1;
}

void ScrollView::OnBeginDrag(const PointerEvent& a_event)
{
    // The first pointer keeps the drag; a second one is ignored until that drag ends.
    if (!IsRunning() || m_dragPointer)
        return;
    StopMovement();
    m_dragPointer = a_event.pointerId;
    // Measured from the pointer's previous position, so the movement of this frame counts in the
    // OnDrag that follows, but the way covered before it does not make the content jump.
    m_grabOffset = content->Position() - Viewport().ScreenToLocal(a_event.position - a_event.delta);
}

void ScrollView::OnDrag(const PointerEvent& a_event)
{
    if (m_dragPointer != a_event.pointerId)
        return;
    const Rect range = Range();
    // Worked out from the grab offset and not from the last position, so neither resistance nor
    // clamping builds up an error: the content is back under the finger once that returns into
    // range.
    const Vec2 wanted = Viewport().ScreenToLocal(a_event.position) + m_grabOffset;
    const Vec2 inside = glm::clamp(wanted, range.min, range.max);
    for (const int axis : {kAxisX, kAxisY})
        MoveContent(axis, inside[axis] + (elastic ? Resist(wanted[axis] - inside[axis], Viewport().Size()[axis]) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent& a_event)
{
    if (m_dragPointer != a_event.pointerId)
        return;
    m_dragPointer.reset();
    dragEnded.Emit();
}

// A list that only scrolls sideways does so with the plain wheel.
void ScrollView::OnWheel(const PointerEvent& a_event)
{
    // The wheel takes over from momentum. Notches add up in m_wheelLeft: two towards the player, a
    // wheel.y of -2, add 192 upwards and bring lower content into view.
    m_velocity = Vec2(0);
    if (vertical)
        m_wheelLeft.y -= a_event.wheel.y * kWheelStep;
    if (horizontal)
        m_wheelLeft.x += ((vertical ? 0 : a_event.wheel.y) - a_event.wheel.x) * kWheelStep;
}

void ScrollView::OnDisable()
{
    // With no drag pointer, the remaining events of an interrupted drag are ignored.
    m_dragPointer.reset();
    StopMovement();
}

void ScrollView::LateUpdate()
{
    LayoutQueue::Current().Flush();
    const float seconds = Time::Delta(ETimeBase::Real);
    const Rect range = Range();
    if (!m_dragPointer) {
        for (const int axis : {kAxisX, kAxisY})
            MoveContent(axis, Coast(axis, content->Position()[axis], range, seconds));
    } else if (inertia && seconds > 0) {
        // m_lastPosition still holds the previous frame's position here. The speed is smoothed
        // over frames, so one uneven frame does not decide the throw.
        const Vec2 velocity = (content->Position() - m_lastPosition) / seconds;
        m_velocity = Lerp(m_velocity, velocity, Approach(kVelocitySmoothing, seconds));
    }

    const bool hasMoved = std::exchange(m_lastPosition, content->Position()) != content->Position();
    // The range's exchange stands on the left so that it runs even when hasMoved is true. It must
    // also follow Coast, which compares the new range with the old one.
    if (std::exchange(m_lastRange, range) != range || hasMoved) {
        onScroll.Invoke();
        scrolled.Emit(NormalizedPosition());
    }
}

// Content must be set and its node must have a parent with a rectangle.
AnchoredRect& ScrollView::Viewport() const
{
    return AnchoredRect::Of(*content->GetNode().Parent());
}

Rect ScrollView::Range() const
{
    const Rect view = Viewport().LocalRect();
    const Vec2 size = content->Size() * content->GetNode().Scale();
    // Content smaller than the viewport rests against the side that its pivot is on.
    const Vec2 extent = glm::max(size, view.Size());
    // The point that position is measured from. With anchors apart, it lies between them at the
    // pivot's fraction.
    const Vec2 anchorPoint =
        view.min + view.Size() * glm::mix(content->AnchorMin(), content->AnchorMax(), content->Pivot());
    // For a view from 0 to 400, content of 1000 and anchors and pivot at 1, the anchor point is
    // 400, most is 1000 - 400 = 600 and the least is 0. Content of 300 counts as 400, and both
    // ends are 0.
    const Vec2 most = view.min + extent * content->Pivot() - anchorPoint;
    return {most - (extent - view.Size()), most};
}

float ScrollView::Coast(int a_axis, float a_position, const Rect& a_range, float a_seconds)
{
    const auto clamp = [&](float a_value) { return std::clamp(a_value, a_range.min[a_axis], a_range.max[a_axis]); };
    float& velocity = m_velocity[a_axis];
    float& wheelLeft = m_wheelLeft[a_axis];

    if (wheelLeft != 0) {
        // The distance is cut at the end of the range: at 590 of 600, a remaining 96 becomes 10,
        // so no surplus is left to delay a turn back.
        wheelLeft = clamp(a_position + wheelLeft) - a_position;
        // Decay alone would never arrive, so the last half unit is taken in one step, and IsMoving
        // can turn false.
        const float step = std::abs(wheelLeft) < 0.5f ? wheelLeft : wheelLeft * Approach(kWheelRate, a_seconds);
        wheelLeft -= step;
        return a_position + step;
    }

    const float position = a_position + velocity * a_seconds;
    const float excess = position - clamp(position);
    // Speed fades much faster past the end, so a throw goes only a little beyond it. Below
    // kRestSpeed it is set to zero, which decay would not reach.
    velocity *= 1 - Approach(excess == 0 ? kFriction : kEdgeFriction, a_seconds);
    if (std::abs(velocity) < kRestSpeed)
        velocity = 0;
    // Content that has just shrunk is put right at once: only the player's own pull springs back.
    const bool springs = elastic && std::abs(excess) > 0.5f && a_range == m_lastRange;
    // With an excess of 40, a step of 0.05 s takes back about 20. An excess of half a unit or less
    // is clamped away, which ends the spring.
    return springs ? position - excess * Approach(kSpringRate, a_seconds) : clamp(position);
}

void ScrollView::MoveContent(int a_axis, float a_position)
{
    Vec2 position = content->Position();
    // The position is set only if it differs, so content at rest is not touched on each frame.
    if (Scrolls(a_axis) && std::exchange(position[a_axis], a_position) != a_position)
        content->SetPosition(position);
}

} // namespace cb
