/*
 * Tracks hover and press from pointer events and shows them by scaling and shading the look of
 * everything drawn below. The events set flags and call OnStateChanged for derived classes; Update
 * then eases m_sink towards the goal those flags give, and Apply turns it into a warp and a tint
 * when the canvas draws.
 */
#include "engine/ui/Control.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace cb {
namespace {

constexpr float kSinkDepth = 4; // units off each end of the longer side, so that wide rows move no more than buttons
// Negative, so a hovered control grows instead of sinking.
constexpr float kHoverSink = -0.6f;
constexpr float kPressedShade = 0.1f;
constexpr float kSinkRate = 24; // a second

} // namespace

void Control::Describe(Type<Control>& a_type)
{
    a_type.Property("interactable", &Control::IsInteractable, &Control::SetInteractable);
    a_type.Field("sound", &Control::sound);
    a_type.Field("reacts", &Control::reacts);
    a_type.Field("greysWhenDisabled", &Control::greysWhenDisabled);
    a_type.Action("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool a_interactable)
{
    if (std::exchange(m_interactable, a_interactable) == a_interactable)
        return;
    // A press does not outlast a change of this flag, in either direction.
    m_isPressed = false;
    if (IsRunning())
        OnStateChanged();
}

bool Control::IsOperable() const
{
    // One enabled group that is not interactable, here or anywhere above, locks the control.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (const auto* group = node->Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return m_interactable && IsRunning();
}

void Control::Apply(Look& a_look) const
{
    if (!m_interactable && greysWhenDisabled)
        a_look.saturation = 0;
    if (!reacts || m_sink == 0)
        return;

    const Vec2 size = GetRect().Size();
    // Fully pressed, a side of 200 gets 1 - 8 / 200 = 0.96, which is 4 units off each end. The
    // floor of 80 keeps small controls from shrinking below 0.9.
    const float scale = 1 - 2 * kSinkDepth * m_sink / std::max({size.x, size.y, 80.0f});
    const Vec2 center = GetRect().WorldRect().Center();
    // The offset holds the center still: center * (1 - scale) + center * scale = center.
    a_look.warp = a_look.warp * Affine::From(center * (1 - scale), 0, Vec2(scale));
    // The clamp leaves a hovered control, whose sink is negative, unshaded.
    const float shade = 1 - kPressedShade * Clamp01(m_sink);
    a_look.tint = a_look.tint * Color{shade, shade, shade, 1};
}

void Control::OnPointerDown(const PointerEvent&)
{
    m_isPressed = IsOperable();
    m_isHovered = true;
    if (m_isPressed)
        PlayPressLook();
    OnStateChanged();
}

void Control::OnPointerUp(const PointerEvent&)
{
    m_isPressed = false;
    OnStateChanged();
}

void Control::OnPointerEnter(const PointerEvent&)
{
    m_isHovered = true;
    OnStateChanged();
}

void Control::OnPointerExit(const PointerEvent&)
{
    m_isHovered = false;
    OnStateChanged();
}

void Control::OnDisable()
{
    m_isPressed = m_isHovered = false;
    // Reset at once, so that the control does not come back half sunk.
    m_sink = 0;
    OnStateChanged();
}

void Control::Update()
{
    const float goal = IsPressed() ? 1 : m_isHovered && m_interactable ? kHoverSink : 0;
    // Snaps to the goal when within 0.01, as easing alone would only creep up on it; at exactly 0
    // Apply can skip its work. The clamp stops a long frame from overshooting: 0.1 seconds gives
    // 2.4, cut to 1.
    if (m_sink != goal)
        m_sink = std::abs(goal - m_sink) < 0.01f
                     ? goal
                     : Lerp(m_sink, goal, Clamp01(kSinkRate * Time::Delta(ETimeBase::Real)));
}

void Control::PlaySound() const
{
    if (!sound.empty())
        UiSystem::Current().soundRequested.Emit(sound);
}

} // namespace cb
