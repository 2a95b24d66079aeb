/*
 * Lays a region's steps over its scenery and converts between map positions and fractions of the
 * region. The node stands at the region's centre, so the conversions and edges work from half the
 * size. OnCreate has to run before UpdateRegionSteps, which hangs the views under the node made
 * there.
 */
#include "story/map/RegionObject.h"

#include "core/Core.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "playerdata/story/StoryManager.h"
#include "story/map/StepObject.h"

namespace cb {
namespace {

constexpr float kStepScale = 0.03f;

} // namespace

void RegionObject::Describe(Type<RegionObject>& a_type)
{
    a_type.Field("worldID", &RegionObject::worldID);
    a_type.Field("regionID", &RegionObject::regionID);
    a_type.Field("regionSize", &RegionObject::regionSize);
    a_type.Field("primaryColor", &RegionObject::primaryColor);
}

void RegionObject::OnCreate()
{
    m_stepsParent = &GetNode().CreateChild("StepsParent");
}

void RegionObject::UpdateRegionSteps(const StepObject& a_stepTemplate)
{
    StoryRegion* region = Core::Instance().storyManager->GetRegion(worldID, regionID);
    if (!region)
        return;
    // Starts at the number of views that exist: with 3 views and 5 steps, it makes those for 3 and
    // 4 and leaves the rest untouched. A view's place in the list is thus its step's id, on which
    // GetStepObject relies.
    for (int id = static_cast<int>(m_stepObjects.size()); id < region->StepCount(); ++id) {
        StepObject& view = Instantiate(a_stepTemplate, m_stepsParent);
        view.GetNode().SetUniformScale(kStepScale * view.scaleFactor);
        view.SetActive(true);
        view.SetData(Require(region->GetStep(id)), Size());
        m_stepObjects.emplace_back(&view);
    }
}

StepObject* RegionObject::GetStepObject(int a_index) const
{
    const Ref<StepObject>* view = ItemAt(m_stepObjects, a_index);
    return view ? view->Get() : nullptr;
}

float RegionObject::LeftEdge() const
{
    // Measured in the parent's space, unlike the tests and conversions below, which use world
    // positions.
    return GetNode().Position().x - regionSize / 2;
}

bool RegionObject::PointInsideRegion(Vec2 a_point) const
{
    return std::abs(a_point.x - GetNode().WorldPosition().x) <= regionSize / 2;
}

Vec2 RegionObject::RegionPos2WorldPos(Vec2 a_fractions) const
{
    // For a region 10 wide centred on (20, 0), the fractions (0.25, 1) give (-0.25, 0.5) times
    // (10, 18), which lands on (17.5, 9).
    return GetNode().WorldPosition() + (Vec2(Clamp01(a_fractions.x), Clamp01(a_fractions.y)) - 0.5f) * Size();
}

Vec2 RegionObject::WorldPos2RegionPos(Vec2 a_point) const
{
    // The inverse of the above, dividing by the size, so regionSize must not be 0. A point outside
    // is clamped to the nearest edge and does not convert back to itself.
    const Vec2 fractions = (a_point - GetNode().WorldPosition()) / Size() + 0.5f;
    return {Clamp01(fractions.x), Clamp01(fractions.y)};
}

} // namespace cb
