// How an entity follows the server's samples, and turns.
#include "match/world/entities/Entity.h"

#include "core/Core.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "gamelink/ServerManager.h"

namespace cb {

namespace {

// The heading closes its gap at this rate a second, and never as if the gap were wider than kWidestTurn degrees.
constexpr float kTurnRate = 20;
constexpr float kWidestTurn = 20;

bool IsFinite(Vec2 a_position, float a_rotation)
{
    return cb::IsFinite(a_position) && std::isfinite(a_rotation);
}

} // namespace

void Entity::InitTransform(Vec2 a_pos, float a_rot, Vec2 a_scale)
{
    const int64_t now = ServerNow();
    m_curMovementData = IsFinite(a_pos, a_rot) ? MovementData{now, a_pos, a_rot} : MovementData{now};
    m_nextMovementData = m_curMovementData;
    m_curOrientation = m_desiredOrientation = m_curMovementData.rotation;

    Node& node = GetNode();
    node.SetPosition(m_curMovementData.position);
    node.SetScale(cb::IsFinite(a_scale) ? a_scale : Vec2(1));
    node.SetRotation(0);
    UnitRoot().SetRotation(m_curOrientation);
}

void Entity::AddMovementData(int64_t a_time, Vec2 a_pos, float a_rot)
{
    if (IsFinite(a_pos, a_rot))
        m_movementDataQueue.push_back({a_time, a_pos, a_rot});
}

void Entity::UpdateMovement()
{
    const int64_t now = Core::Instance().serverManager->ServerTimeWithPing();
    if (m_nextMovementData.time < now && !m_movementDataQueue.empty()) {
        m_curMovementData = std::exchange(m_nextMovementData, m_movementDataQueue.front());
        m_movementDataQueue.erase(m_movementDataQueue.begin());
        m_desiredOrientation = m_nextMovementData.rotation;
    }

    const float parentHeading = m_parent ? m_parent->UnitRoot().WorldRotation() : 0;
    if (const Entity* target = m_focus.Get())
        m_desiredOrientation = AngleOf(target->WorldPosition() - WorldPosition()) - parentHeading;

    // A float cannot hold the server's times, only their differences.
    const float progress = InverseLerp(0, static_cast<float>(m_nextMovementData.time - m_curMovementData.time),
                                       static_cast<float>(now - m_curMovementData.time));
    GetNode().SetPosition(Lerp(m_curMovementData.position, m_nextMovementData.position, progress));

    // A long frame must not carry the heading past its goal.
    const float gap = DeltaAngle(m_curOrientation, m_desiredOrientation);
    const float turn = std::min(std::abs(gap), kWidestTurn) * kTurnRate * Time::Delta();
    m_curOrientation += std::clamp(gap, -turn, turn);
    UnitRoot().SetWorldRotation(m_curOrientation + parentHeading);
}

uint32_t Entity::FocusedTargetId() const
{
    return m_focus.Get() ? m_focus.Get()->Id() : 0;
}

} // namespace cb
