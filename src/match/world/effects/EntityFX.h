// Turns an effect that was born at an anchor, and slides it along the anchor's up direction over its life.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cb {

class TimeoutEntity;

// Which effect an anchor gives off, and how it is scattered.
struct AnchoredEffect {
    static void Describe(Type<AnchoredEffect>& a_type);

    // Spawns one of the templates. One that is not a TimeoutEntity is only placed.
    void PlayAt(Node& a_anchor) const;

    std::vector<std::string> entityNames;
    bool relative = false; // It moves with the anchor.
    float maxAngleOffset = 0;
    float maxPosOffset = 0;
    float moveDist = 0;
};

class EntityFX : public Component {
public:
    // Once the fields are filled.
    void ProcessParams();
    void Move();
    void Remove();

    bool relative = false;
    float angleOffset = 0;
    Vec2 posOffset{0};
    float moveDist = 0;
    Ref<Node> trsfSrc;
    Ref<TimeoutEntity> entityRef;

private:
    void Update() override { Move(); }

    Vec2 m_moveFrom{0};
    Vec2 m_moveTo{0};
};

} // namespace cb
