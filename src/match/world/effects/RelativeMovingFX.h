// An effect that flies in from an offset while it turns and grows, and may leave another behind.
#pragma once

#include "engine/animation/Curve.h"
#include "match/world/entities/Entity.h"

namespace cb {

class RelativeMovingFX : public Entity {
public:
    static void Describe(Type<RelativeMovingFX>& a_type);

    void Init(const std::string& a_hashId, const SpawnOptions& a_options) override;
    void Manage() override;
    void ResetProjectile();

    Ref<Node> objectGo;
    Vec2 relativeStartPos{0};
    Curve posCurve;
    float rotationSpeed = 0; // Degrees a second.
    float startRotation = 0;
    Vec2 minScale{1};
    Vec2 maxScale{1};
    Curve scaleCurve;
    float moveDuration = 1; // Seconds.
    std::string spawnOnRelease;

private:
    float m_timeLeft = 0;
};

} // namespace cb
