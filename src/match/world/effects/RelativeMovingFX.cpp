/*
 * Brings objectGo from relativeStartPos to its parent's origin while the effect's own node turns
 * and scales, then spawns spawnOnRelease there and releases itself. Init rewinds the flight for
 * each use, and Manage counts m_timeLeft down and derives the progress from it.
 */
#include "match/world/effects/RelativeMovingFX.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "match/world/entities/EntityManager.h"

namespace cb {

void RelativeMovingFX::Describe(Type<RelativeMovingFX>& a_type)
{
    a_type.Base<Entity>();
    a_type.Field("objectGo", &RelativeMovingFX::objectGo);
    a_type.Field("relativeStartPos", &RelativeMovingFX::relativeStartPos);
    a_type.Field("posCurve", &RelativeMovingFX::posCurve);
    a_type.Field("rotationSpeed", &RelativeMovingFX::rotationSpeed);
    a_type.Field("startRotation", &RelativeMovingFX::startRotation);
    a_type.Field("minScale", &RelativeMovingFX::minScale);
    a_type.Field("maxScale", &RelativeMovingFX::maxScale);
    a_type.Field("scaleCurve", &RelativeMovingFX::scaleCurve);
    a_type.Field("moveDuration", &RelativeMovingFX::moveDuration);
    a_type.Field("spawnOnRelease", &RelativeMovingFX::spawnOnRelease);
}

void RelativeMovingFX::Init(const std::string& a_hashId, const SpawnOptions& a_options)
{
    Entity::Init(a_hashId, a_options);
    // After Entity::Init, which resets the transform and would undo the starting rotation and
    // scale.
    ResetProjectile();
}

void RelativeMovingFX::ResetProjectile()
{
    m_timeLeft = moveDuration;
    objectGo->SetPosition(relativeStartPos);
    GetNode().SetWorldRotation(startRotation);
    GetNode().SetScale(minScale);
}

void RelativeMovingFX::Manage()
{
    m_timeLeft -= Time::Delta();
    // With a moveDuration of 2 and 0.5 left, the progress is 0.75. A duration of 0 counts as
    // finished, which avoids the division. The last frame can go past 1, so the curves' results
    // are clamped below.
    const float progress = moveDuration > 0 ? 1 - m_timeLeft / moveDuration : 1;
    objectGo->SetPosition(relativeStartPos * (1 - Clamp01(posCurve.Evaluate(progress))));

    Node& node = GetNode();
    node.SetRotation(node.Rotation() + rotationSpeed * Time::Delta());
    node.SetScale(Lerp(minScale, maxScale, Clamp01(scaleCurve.Evaluate(progress))));
    if (m_timeLeft >= 0)
        return Entity::Manage();

    Entities().SpawnAt(spawnOnRelease, WorldPosition());
    Release();
}

} // namespace cb
