// One region of the story map: the root of its scenery, on which the steps are laid.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class StepObject;

class RegionObject : public Component {
public:
    static constexpr float kRegionHeight = 18; // map units

    static void Describe(Type<RegionObject>& a_type);

    // Gives each step of the region that has no view yet a copy of the template.
    void UpdateRegionSteps(const StepObject& a_stepTemplate);
    // Null when there is no such step.
    StepObject* GetStepObject(int a_index) const;

    float LeftEdge() const;
    // Only the horizontal position counts.
    bool PointInsideRegion(Vec2 a_point) const;
    // Between fractions of the region, from its bottom left corner, and the map. Both stay inside the region.
    Vec2 RegionPos2WorldPos(Vec2 a_fractions) const;
    Vec2 WorldPos2RegionPos(Vec2 a_point) const;

    // Both count from 1 in a template, and from 0 on the map.
    int worldID = 0;
    int regionID = 0;
    float regionSize = 10; // Its width, in map units.
    Color primaryColor = kWhite;

private:
    void OnCreate() override;
    Vec2 Size() const { return {regionSize, kRegionHeight}; }

    Ref<Node> m_stepsParent;
    std::vector<Ref<StepObject>> m_stepObjects;
};

} // namespace cb
