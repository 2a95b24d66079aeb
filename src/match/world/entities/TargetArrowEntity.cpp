/*
 * Keeps a marker on a watched entity and, while selected, moves its arrow to the border point that
 * the camera finds for it. SetTarget() starts the watch, Manage() places the marker as long as
 * there is a target, and SetState() shows or hides the arrow.
 */
#include "match/world/entities/TargetArrowEntity.h"

#include "core/Core.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"
#include "match/players/TeamManager.h"
#include "match/world/camera/CameraManager.h"

namespace cb {

void TargetArrowEntity::Describe(Type<TargetArrowEntity>& a_type)
{
    a_type.Base<Entity>();
    a_type.Field("arrowObject", &TargetArrowEntity::arrowObject);
    a_type.Field("arrowTrsf", &TargetArrowEntity::arrowTrsf);
    a_type.Field("teamColoredSprite", &TargetArrowEntity::teamColoredSprite);
    a_type.Field("circleSprite", &TargetArrowEntity::circleSprite);
    a_type.Field("arrowAnimation", &TargetArrowEntity::arrowAnimation);
}

void TargetArrowEntity::Init(const std::string& a_hashId, const SpawnOptions& a_options)
{
    Entity::Init(a_hashId, a_options);
    teamColoredSprite->color = circleSprite->color = Core::Instance().teamManager->GetTeamColor(TeamId());
}

void TargetArrowEntity::Manage()
{
    if (const Entity* target = m_target.Get())
        UpdateIconPos(target->WorldPosition());
}

void TargetArrowEntity::OnRelease(bool a_sendEvent)
{
    // Ends the watch, so that a later release of the target no longer calls Release() on this
    // marker.
    m_target.Clear();
    Entity::OnRelease(a_sendEvent);
}

void TargetArrowEntity::SetTarget(Entity& a_target)
{
    m_target.Watch(&a_target, {*this, [this] { Release(); }});
}

void TargetArrowEntity::SetState(bool a_selected)
{
    m_isSelected = a_selected;
    arrowObject->SetActive(a_selected);
    if (a_selected)
        arrowAnimation->Play();
}

void TargetArrowEntity::UpdateIconPos(Vec2 a_target)
{
    // While unselected there is no camera here, so the tip falls on the target itself.
    const CameraManager* camera = m_isSelected ? CameraManager::Instance() : nullptr;
    const Vec2 tip = camera ? camera->FindBorderPoint(a_target).value_or(a_target) : a_target;
    GetNode().SetWorldPosition(a_target);
    arrowTrsf->SetWorldPosition(tip);
    // The tail is up at rotation 0 and has to lie away from the target. With the target to the
    // left, tip - a_target points right, at 0 degrees, and -90 turns the tail right. When both
    // points are the same there is no direction, hence 0.
    arrowTrsf->SetWorldRotation(tip == a_target ? 0 : AngleOf(tip - a_target) - 90);
}

} // namespace cb
