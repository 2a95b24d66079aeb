/*
 * Drives a state machine from the protocol's ids, and remembers how the entity's nodes stood at
 * rest. Init records that pose once, enables the machine and clears its triggers. TriggerAnimation
 * turns an id into a named trigger. ResetAnimator disables the machine and puts the nodes back, so
 * another Init is needed before it plays again.
 */
#include "match/world/animation/EntityStateAnimator.h"

#include "core/Logger.h"
#include "core/content/AssetRepository.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"

namespace cb {

EntityStateAnimator::AnimatorInitialTrsf::AnimatorInitialTrsf(Node& a_node)
    : trsf(&a_node), initPos(a_node.Position()), initRot(a_node.Rotation()), initSca(a_node.Scale())
{}

bool EntityStateAnimator::AnimatorInitialTrsf::ResetTrsf() const
{
    if (!trsf)
        return false;
    trsf->SetPosition(initPos);
    trsf->SetRotation(initRot);
    trsf->SetScale(initSca);
    return true;
}

void EntityStateAnimator::Describe(Type<EntityStateAnimator>& a_type)
{
    a_type.Field("entityAnimator", &EntityStateAnimator::entityAnimator);
    a_type.Field("triggers", &EntityStateAnimator::triggers);
}

void EntityStateAnimator::Init(bool a_allowEvents)
{
    EntityAnimator::Init(a_allowEvents);
    // Only the first Init records: later on, an animation may have moved the nodes, and that pose
    // would be taken for the one at rest.
    if (m_initialTrsfData.empty())
        RecordPose(GetNode());
    entityAnimator->SetEnabled(true);
    ResetTriggers();
}

// An entity that hangs below this one, such as its health bar, is no part of its pose.
void EntityStateAnimator::RecordPose(Node& a_node)
{
    m_initialTrsfData.emplace_back(a_node);
    for (const auto& child : a_node.Children()) {
        if (!child->Get<Spawnable>())
            RecordPose(*child);
    }
}

void EntityStateAnimator::ResetTriggers()
{
    for (const std::string& trigger : triggers)
        entityAnimator->ResetTrigger(trigger);
}

void EntityStateAnimator::TriggerAnimation(EEntityAnimationId a_triggerId)
{
    using enum EEntityAnimationId;
    EntityAnimator::TriggerAnimation(a_triggerId);
    // The base has stored the id by now, but a machine that is not running gets no trigger, and
    // none is kept for later.
    if (!entityAnimator->IsRunning())
        return;

    // A trigger that the machine has not used yet could otherwise fire after the new one.
    ResetTriggers();
    // These ids share one trigger and differ by a number counted from the first: Generic01 sends
    // 0.
    if (a_triggerId >= Generic01 && a_triggerId <= Generic03) {
        entityAnimator->SetTrigger("Skill");
        entityAnimator->SetParameter("SkillID", static_cast<int>(a_triggerId) - static_cast<int>(Generic01));
    } else if (const std::string_view name = EnumName(a_triggerId); !name.empty()) {
        // Here the enum's own name is the trigger, so the machine needs one spelled the same. An
        // id without a name sends nothing.
        entityAnimator->SetTrigger(std::string(name));
    }
}

void EntityStateAnimator::ResetAnimator()
{
    // Disabled first, so that the machine does not move the nodes again after they are put back.
    entityAnimator->SetEnabled(false);
    if (m_initialTrsfData.empty())
        Logger::LogWarning("m_initialTrsfData not initialized");
    // The test also does the work: it restores each node, and drops the entries whose node is
    // gone, so each of those is reported once.
    std::erase_if(m_initialTrsfData, [](const AnimatorInitialTrsf& a_pose) {
        const bool isGone = !a_pose.ResetTrsf();
        if (isGone)
            Logger::LogWarning("Animator was edited (missing a transform) !");
        return isGone;
    });
    // These go through the overrides, which reset the machine's parameters along with the stored
    // speeds.
    SetWalkSpeed(1);
    SetAttackSpeed(1);
}

void EntityStateAnimator::SetAttackSpeed(float a_value)
{
    EntityAnimator::SetAttackSpeed(a_value);
    // Sends the bounded value, not the argument: 250 arrives as 100, and -1 as 0.
    entityAnimator->SetParameter("AttackSpeed", GetAttackSpeed());
}

void EntityStateAnimator::SetWalkSpeed(float a_value)
{
    EntityAnimator::SetWalkSpeed(a_value);
    entityAnimator->SetParameter("WalkSpeed", GetWalkSpeed());
}

} // namespace cb
