// What an entity and the server's messages know of an animation: the protocol's ids and two speeds.
#pragma once

#include "engine/scene/Component.h"
#include "gamelink/protocol/ProtocolEnums.h"

#include <algorithm>

namespace cb {

class EntityAnimator : public Component {
public:
    virtual void Init(bool a_allowEvents) { m_allowEvents = a_allowEvents; }
    virtual void TriggerAnimation(EEntityAnimationId a_triggerId) { m_curTriggerId = a_triggerId; }
    virtual void ResetAnimator() {}
    virtual void Manage() {}
    virtual void SetAttackSpeed(float a_value) { m_attackSpeed = Bounded(a_value); }
    virtual void SetWalkSpeed(float a_value) { m_walkSpeed = Bounded(a_value); }

    float GetAttackSpeed() const { return m_attackSpeed; }
    float GetWalkSpeed() const { return m_walkSpeed; }
    EEntityAnimationId CurTriggerId() const { return m_curTriggerId; }
    bool AllowsEvents() const { return m_allowEvents; }

private:
    // The speeds come from the server, and end up in the index of a frame.
    static float Bounded(float a_speed) { return a_speed > 0 ? std::min(a_speed, 100.0f) : 0; }

    EEntityAnimationId m_curTriggerId = EEntityAnimationId::Idle;
    float m_walkSpeed = 1;
    float m_attackSpeed = 1;
    bool m_allowEvents = true;
};

} // namespace cb
