// Animates an entity with baked frames.
#pragma once

#include "match/world/animation/EntityAnimator.h"

namespace cb {

class MeshAnimator;

class EntityMeshAnimator : public EntityAnimator {
public:
    static void Describe(Type<EntityMeshAnimator>& a_type);

    void Init(bool a_allowEvents) override;
    void TriggerAnimation(EEntityAnimationId a_triggerId) override;
    void ResetAnimator() override;
    void Manage() override;
    void SetAttackSpeed(float a_value) override;
    void SetWalkSpeed(float a_value) override;
    // Reads the stored trigger and speeds, so call it after the base class has taken the new
    // value.
    void UpdateAnimSpeed();

    // Has to be set before Init, as the overrides use it without a check.
    Ref<MeshAnimator> mAnimator;
};

} // namespace cb
