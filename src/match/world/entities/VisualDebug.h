// Draws a unit's steering rays and force for a developer.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cb {

class LineRenderer;

class VisualDebug : public Component {
public:
    static void Describe(Type<VisualDebug>& a_type);

    void Display(bool a_raycasts, bool a_steeringForce);
    void UpdateFrontRaycast(Vec2 a_from, Vec2 a_to);
    void UpdateLeftRaycast(Vec2 a_from, Vec2 a_to);
    void UpdateRightRaycast(Vec2 a_from, Vec2 a_to);
    // Takes an end point rather than the force, so Unit adds the vector to its position first.
    void UpdateSteeringForce(Vec2 a_from, Vec2 a_to);

    // Display() and the update methods use the four renderers without a null check, so they have
    // to be set before.
    Ref<LineRenderer> frontRaycast;
    Ref<LineRenderer> leftRaycast;
    Ref<LineRenderer> rightRaycast;
    Ref<LineRenderer> steeringForce;
};

} // namespace cb
