// A zone in which cards of some kinds may be placed.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "gamelink/protocol/ProtocolEnums.h"

#include <vector>

namespace cb {

class AreaVisual;

class ActionArea : public Component {
public:
    bool OverlapPoint(Vec2 a_point) const;
    // Whether both corners lie in the box of one shape.
    bool OverlapRect(Vec2 a_min, Vec2 a_max) const;
    // The nearest point of the shapes' boxes, each shrunk by the margin.
    Vec2 AdjustPoint(Vec2 a_pos, float a_margin) const;

    void ShowMesh(bool a_shown);
    void ShowLine(bool a_shown);

    uint32_t actionAreaId = 0;
    ESpawnFlag flags = ESpawnFlag::None;
    std::vector<Ref<AreaVisual>> visualAreas;
    float ghostOrientation = 0; // Degrees.
};

} // namespace cb
