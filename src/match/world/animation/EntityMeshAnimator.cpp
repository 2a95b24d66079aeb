/*
 * Passes an entity's animation calls on to a mesh animator, after the base class has stored the
 * trigger and the bounded speeds. The mesh animator has one playback speed where the entity has
 * two, so the right one is chosen again after each trigger and each speed change.
 */
#include "match/world/animation/EntityMeshAnimator.h"

#include "engine/scene/Type.h"
#include "match/world/animation/MeshAnimator.h"

namespace cb {

void EntityMeshAnimator::Describe(Type<EntityMeshAnimator>& a_type)
{
    a_type.Field("mAnimator", &EntityMeshAnimator::mAnimator);
}

void EntityMeshAnimator::Init(bool a_allowEvents)
{
    EntityAnimator::Init(a_allowEvents);
    mAnimator->Init(a_allowEvents);
}

void EntityMeshAnimator::TriggerAnimation(EEntityAnimationId a_triggerId)
{
    EntityAnimator::TriggerAnimation(a_triggerId);
    // The cast relies on both enums giving the same number to the same state.
    mAnimator->ChangeState(static_cast<EMeshAnimatorState>(a_triggerId));
    UpdateAnimSpeed();
}

void EntityMeshAnimator::ResetAnimator()
{
    mAnimator->ResetMeshAnimator();
}

void EntityMeshAnimator::Manage()
{
    mAnimator->ManageAnimator();
}

void EntityMeshAnimator::SetAttackSpeed(float a_value)
{
    EntityAnimator::SetAttackSpeed(a_value);
    UpdateAnimSpeed();
}

void EntityMeshAnimator::SetWalkSpeed(float a_value)
{
    EntityAnimator::SetWalkSpeed(a_value);
    UpdateAnimSpeed();
}

void EntityMeshAnimator::UpdateAnimSpeed()
{
    // Later ids keep the speed that was last applied. A walk speed set during an attack is only
    // stored, and takes effect when Walk is triggered.
    if (CurTriggerId() <= EEntityAnimationId::TransitionOutAttack)
        mAnimator->SetAnimSpeed(CurTriggerId() == EEntityAnimationId::Walk ? GetWalkSpeed() : GetAttackSpeed());
}

} // namespace cb
