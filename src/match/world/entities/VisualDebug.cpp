/*
 * Draws three rays and one force as lines of two points each. Display() only shows or hides them
 * and the update methods only move them, so neither needs the other to come first.
 */
#include "match/world/entities/VisualDebug.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

void VisualDebug::Describe(Type<VisualDebug>& a_type)
{
    a_type.Field("frontRaycast", &VisualDebug::frontRaycast);
    a_type.Field("leftRaycast", &VisualDebug::leftRaycast);
    a_type.Field("rightRaycast", &VisualDebug::rightRaycast);
    a_type.Field("steeringForce", &VisualDebug::steeringForce);
}

void VisualDebug::Display(bool a_raycasts, bool a_steeringForce)
{
    // The braced list holds copies of the references, which still lead to the same renderers.
    for (const Ref<LineRenderer>& ray : {frontRaycast, leftRaycast, rightRaycast})
        ray->SetActive(a_raycasts);
    steeringForce->SetActive(a_steeringForce);
}

void VisualDebug::UpdateFrontRaycast(Vec2 a_from, Vec2 a_to)
{
    // Both points are replaced, so the line does not grow from one update to the next.
    frontRaycast->points = {a_from, a_to};
}

void VisualDebug::UpdateLeftRaycast(Vec2 a_from, Vec2 a_to)
{
    leftRaycast->points = {a_from, a_to};
}

void VisualDebug::UpdateRightRaycast(Vec2 a_from, Vec2 a_to)
{
    rightRaycast->points = {a_from, a_to};
}

void VisualDebug::UpdateSteeringForce(Vec2 a_from, Vec2 a_to)
{
    steeringForce->points = {a_from, a_to};
}

} // namespace cb
