/*
 * Opens and closes a bubble by its active state or by a scale tween, and closes it on a touch
 * release.
 */
#include "core/popups/PopOver.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"

namespace cb {

void PopOver::Describe(Type<PopOver>& a_type)
{
    a_type.Field("animType", &PopOver::animType);
    a_type.Field("animDuration", &PopOver::animDuration);
    a_type.Action("PopOverClick", &PopOver::PopOverClick);
    a_type.Action("Display", &PopOver::Display);
}

void PopOver::PopOverClick()
{
    if (m_isPopOverActive)
        return;
    Display(true);
    // With animDuration 0.2, a bubble opened at 10.0 s ignores releases until 10.2 s.
    m_ignoreUpdateUntil = Time::RealSeconds() + animDuration;
}

void PopOver::Display(bool a_value)
{
    m_isPopOverActive = a_value;
    m_touches.Reset();
    if (animType == EAnimationType::None)
        return SetActive(a_value);
    // A tween still running the other way would work against the new one.
    KillTweens(GetNode());
    TweenScale(GetNode(), a_value ? 1.0f : 0.0f, animDuration);
}

void PopOver::Update()
{
    if (m_touches.WasReleased() && Time::RealSeconds() >= m_ignoreUpdateUntil)
        Display(false);
}

} // namespace cb
