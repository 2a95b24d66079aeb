// Animates an entity with a state machine.
#pragma once

#include "engine/base/Math.h"
#include "match/world/animation/EntityAnimator.h"

#include <optional>
#include <string>
#include <vector>

namespace cb {

class Animator;

class EntityStateAnimator : public EntityAnimator {
public:
    // A node's transform at rest.
    struct AnimatorInitialTrsf {
        explicit AnimatorInitialTrsf(Node& a_node);
        // False when the node is gone.
        bool ResetTrsf() const;

        Ref<Node> trsf;
        Vec2 initPos;
        float initRot;
        Vec2 initSca;
    };

    static void Describe(Type<EntityStateAnimator>& a_type);

    void Init(bool a_allowEvents) override;
    void TriggerAnimation(EEntityAnimationId a_triggerId) override;
    void ResetAnimator() override;
    void SetAttackSpeed(float a_value) override;
    void SetWalkSpeed(float a_value) override;
    void ResetTriggers();

    Ref<Animator> entityAnimator;
    std::vector<std::string> triggers{"Attack", "Walk", "Skill", "Idle"}; // Cleared before each new one.

private:
    void RecordPose(Node& a_node);

    std::vector<AnimatorInitialTrsf> m_initialTrsfData; // Empty until the first Init.
};

} // namespace cb
