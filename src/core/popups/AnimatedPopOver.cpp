/*
 * Opens a bubble on a click and closes it on a release, with m_isPopOverActive telling open from
 * closing.
 */
#include "core/popups/AnimatedPopOver.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"

namespace cb {

void AnimatedPopOver::Describe(Type<AnimatedPopOver>& a_type)
{
    a_type.Field("anim", &AnimatedPopOver::anim);
    a_type.Action("PopOverClick", &AnimatedPopOver::PopOverClick);
}

void AnimatedPopOver::PopOverClick()
{
    if (std::exchange(m_isPopOverActive, true))
        return;
    SetActive(true);
    m_touches.Reset();
    anim->Play();
}

void AnimatedPopOver::Update()
{
    // Closed and played out, so the node can go.
    if (!m_isPopOverActive && !anim->IsPlaying())
        SetActive(false);
    else if (m_touches.WasReleased() && std::exchange(m_isPopOverActive, false))
        anim->PlayBackwards();
}

} // namespace cb
