/*
 * Turns the heading of an entity into a figure that is mirrored to the left or right, and passes
 * steering data on to debug lines. FaceHeading() does the mirroring: placement and taking over
 * another entity's data call it without slack, and movement with kTurnSlack. The debug lines exist
 * only after EnableDebug() has made them, and the methods that update them do nothing before that.
 */
#include "match/world/entities/Unit.h"

#include "core/Core.h"
#include "core/colors/ColorManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Type.h"
#include "match/world/WorldViews.h"
#include "match/world/animation/EntityAnimator.h"
#include "match/world/entities/VisualDebug.h"

namespace cb {

namespace {

// Degrees beyond straight up or down before a figure turns round, so that one walking that way does not flicker.
constexpr float kTurnSlack = 12;

} // namespace

void Unit::Describe(Type<Unit>& a_type)
{
    a_type.Base<Entity>();
    a_type.Optional("figure", &Unit::figure);
    a_type.Field("visualDebugTemplate", &Unit::visualDebugTemplate);
}

void Unit::Init(const std::string& a_hashId, const SpawnOptions& a_options)
{
    Entity::Init(a_hashId, a_options);
    if (entityAnimator)
        entityAnimator->Init(true);
}

void Unit::InitTransform(Vec2 a_pos, float a_rot, Vec2 a_scale)
{
    Entity::InitTransform(a_pos, a_rot, a_scale);
    UnitRoot().SetWorldRotation(Heading());
    FaceHeading(0);
}

void Unit::Activate()
{
    Entity::Activate();
    // The switches are read at each activation, so a unit that appears after they were set follows
    // them too.
    const DebugSwitches switches = CurrentDebugSwitches();
    EnableDebug(switches.drawRangeCircles, switches.drawRaycasts, switches.drawSteeringForce);
}

void Unit::RetrieveDataFrom(Entity& a_entity)
{
    Entity::RetrieveDataFrom(a_entity);
    FaceHeading(0);
}

void Unit::UpdateMovement()
{
    Entity::UpdateMovement();
    FaceHeading(kTurnSlack);
}

void Unit::UpdateOwner(uint8_t a_owner)
{
    Entity::UpdateOwner(a_owner);
    // Set after the base class has taken the new owner, so that the colour is looked up for that
    // one.
    if (figure)
        figure->accent = Core::Instance().colorManager->GetColor(TeamId(), Ownership());
}

void Unit::FaceHeading(float a_slack)
{
    // The angle between the heading and the side now faced, from 0 to 180. With a slack of 12, a
    // figure facing right turns beyond 102 degrees, and one facing left turns back only below 78.
    const float fromFacing = std::abs(DeltaAngle(m_facesLeft ? 180 : 0, Heading()));
    if (fromFacing <= 90 + a_slack || !figure)
        return;
    m_facesLeft = !m_facesLeft;
    // Negating x keeps the size. The flag and the sign of the scale change together, and a flip
    // made elsewhere would leave the figure reversed.
    figure->GetNode().SetScale(figure->GetNode().Scale() * Vec2(-1, 1));
}

void Unit::EnableDebug(bool, bool a_drawRaycasts, bool a_drawSteeringForce)
{
    if (!visualDebug && visualDebugTemplate && (a_drawRaycasts || a_drawSteeringForce))
        visualDebug = &visualDebugTemplate->Instantiate<VisualDebug>(&GetNode());
    // Also runs with both switches off, which hides lines that were made earlier.
    if (visualDebug)
        visualDebug->Display(a_drawRaycasts, a_drawSteeringForce);
}

void Unit::UpdateRaycastLines(Vec2 a_front, Vec2 a_left, Vec2 a_right)
{
    if (!visualDebug)
        return;
    visualDebug->UpdateFrontRaycast(WorldPosition(), a_front);
    visualDebug->UpdateLeftRaycast(WorldPosition(), a_left);
    visualDebug->UpdateRightRaycast(WorldPosition(), a_right);
}

void Unit::UpdateSteeringLine(Vec2 a_steering)
{
    // The vector becomes an end point: a unit at (3, 2) with a force of (1, 0) gets a line to (4,
    // 2).
    if (visualDebug)
        visualDebug->UpdateSteeringForce(WorldPosition(), WorldPosition() + a_steering);
}

} // namespace cb
