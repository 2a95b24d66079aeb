// A unit or a building that the server drives. Its figure stands upright in its team's colour, and faces left or right.
#pragma once

#include "match/world/entities/Entity.h"

namespace cb {

class MeshRenderer;
class NodeTemplate;
class VisualDebug;

class Unit : public Entity {
public:
    static void Describe(Type<Unit>& a_type);

    void Init(const std::string& a_hashId, const SpawnOptions& a_options) override;
    void InitTransform(Vec2 a_pos, float a_rot = 0, Vec2 a_scale = Vec2(1)) override;
    void Activate() override;
    void RetrieveDataFrom(Entity& a_entity) override;
    void UpdateMovement() override;
    void UpdateOwner(uint8_t a_owner) override;

    // The range circle has no drawing.
    void EnableDebug(bool a_rangeCircle, bool a_drawRaycasts, bool a_drawSteeringForce);
    // The rays' ends are points of the world; the force is a vector.
    void UpdateRaycastLines(Vec2 a_front, Vec2 a_left, Vec2 a_right);
    void UpdateSteeringLine(Vec2 a_steering);

    Ref<MeshRenderer> figure; // Drawn facing right.
    std::shared_ptr<const NodeTemplate> visualDebugTemplate;
    Ref<VisualDebug> visualDebug; // Made when it is first switched on.

private:
    void FaceHeading(float a_slack);

    bool m_facesLeft = false;
};

} // namespace cb
