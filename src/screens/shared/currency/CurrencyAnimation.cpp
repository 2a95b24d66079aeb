/*
 * Flies a node from a start through a middle point to an end, with its progress and size read from
 * two curves. StartAnim sets the points and the countdown, and Update moves the node until time
 * runs out, then gives it back to its group.
 */
#include "screens/shared/currency/CurrencyAnimation.h"

#include "core/audio/AudioManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "screens/shared/currency/CurrencyAnimationGroup.h"

namespace cb {

void CurrencyAnimation::Describe(Type<CurrencyAnimation>& a_type)
{
    a_type.Field("posCurve", &CurrencyAnimation::posCurve);
    a_type.Field("scaleCurve", &CurrencyAnimation::scaleCurve);
    a_type.Field("duration", &CurrencyAnimation::duration);
    a_type.Field("group", &CurrencyAnimation::group);
    a_type.Field("burstFxClip", &CurrencyAnimation::burstFxClip);
}

void CurrencyAnimation::StartAnim(Vec2 a_start, Vec2 a_mid, Vec2 a_end)
{
    m_startPos = a_start;
    m_midPos = a_mid;
    m_endPos = a_end;
    m_timeleft = duration;
    SetActive(true);
    GetNode().SetWorldPosition(a_start);
    // Starts at no size, so the node does not flash up at the scale of its last flight.
    GetNode().SetUniformScale(0);
}

void CurrencyAnimation::Update()
{
    // Rises from 0 to 1 as the time left falls: with a duration of 2 and 0.5 left, it is 0.75.
    const float time = InverseLerp(duration, 0, m_timeleft);
    // Curve values from 0 to 1 cover the first leg and from 1 to 2 the second, so 1.5 is halfway
    // between the middle and the end.
    if (const float path = posCurve.Evaluate(time); path < 1)
        GetNode().SetWorldPosition(Lerp(m_startPos, m_midPos, Clamp01(path)));
    else if (path < 2)
        GetNode().SetWorldPosition(Lerp(m_midPos, m_endPos, path - 1));
    GetNode().SetUniformScale(scaleCurve.Evaluate(time));

    // Tested before this frame's time is taken off, so the curves are read once more with the time
    // used up before the node is recycled.
    if (m_timeleft <= 0) {
        SetActive(false);
        group->Recycle(*this);
        PlayUiSound(burstFxClip);
    }
    m_timeleft -= Time::Delta();
}

} // namespace cb
