// What the world asks of the developer overlay and of a map's dialogue, neither of which it depends on.
#pragma once

#include "match/world/terrain/EQuorvLayer.h"

namespace cb {

struct DebugSwitches {
    bool drawIds = false;
    bool drawRangeCircles = false;
    bool drawRaycasts = false;
    bool drawSteeringForce = false;
};

// Implemented by EManager::Debug.
class DebugSwitchSource {
public:
    virtual ~DebugSwitchSource() = default;
    virtual DebugSwitches Switches() const = 0;
};

// All off while there is no overlay.
DebugSwitches CurrentDebugSwitches();

// Implemented by a component on the root of a map template.
class MapDialogue {
public:
    virtual ~MapDialogue() = default;
    virtual void Init(EQuorvLayer a_layer) = 0;
    virtual void SkipDialogue() = 0;
};

} // namespace cb
