// Flies to a point or after an entity, on the server's clock.
#pragma once

#include "engine/animation/Curve.h"
#include "match/world/entities/Entity.h"

namespace cb {

class LineRenderer;

class Projectile : public Entity {
public:
    static void Describe(Type<Projectile>& a_type);

    // A target takes the place of a_endPos. The duration is in milliseconds.
    void SetParameters(Vec2 a_startPos, Vec2 a_endPos, Entity* a_target, float a_duration);
    void Manage() override;
    void OnRelease(bool a_sendEvent) override;

    // The curves run over the flight, from 0 to 1.
    Curve posCurve = Curve::Between(Vec2(0), Vec2(1), EEase::Linear);
    Curve rotCurve;
    Curve scaleCurve;
    float startRotation = 0;
    float endRotation = 0;
    Vec2 minScale{1};
    Vec2 maxScale{1};
    bool pointToTarget = false;
    Ref<LineRenderer> lRenderer; // Drawn from the projectile to its end point.
    std::string spawnOnRelease;
    // The flight is along the ground; the body, which then does the turning, is held this many cells above it.
    Ref<Node> body;
    Curve heightCurve;

private:
    void ApplyFlight(float a_progress);

    Vec2 m_startPos{0};
    Vec2 m_endPos{0};
    EntityWatch m_targetEntity;
    int64_t m_startTime = 0;
    float m_duration = 1;
};

} // namespace cb
