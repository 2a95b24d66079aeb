/*
 * Links worlds to their regions and regions to their steps, and adds up stars from the steps to
 * the world. A world holds only the guids of its regions and reaches them through the
 * StoryManager, so that must exist and have the regions before a world is filled. Each region
 * keeps a pointer back to its world and its index there, which the lock test and the step to a
 * neighbour rely on.
 */
#include "playerdata/story/StoryRegion.h"

#include "core/Core.h"
#include "engine/base/Lists.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/story/StoryManager.h"

namespace cb {

void StoryWorld::SetStaticData(const WorldRecord& a_record)
{
    staticData = a_record;
    for (int index = 0; index < std::ssize(staticData.regions); ++index)
        if (StoryRegion* region = GetRegion(index))
            region->SetWorld(*this, index);
}

std::string StoryWorld::GetRegionGuid(int a_index) const
{
    const std::string* guid = ItemAt(staticData.regions, a_index);
    return guid ? *guid : std::string();
}

StoryRegion* StoryWorld::GetRegion(int a_index) const
{
    const std::string* guid = ItemAt(staticData.regions, a_index);
    return guid ? Core::Instance().storyManager->GetRegion(*guid) : nullptr;
}

void StoryWorld::UpdateStatistics()
{
    starCount = 0;
    for (int index = 0; index < std::ssize(staticData.regions); ++index) {
        if (StoryRegion* region = GetRegion(index)) {
            region->UpdateStatistics();
            // The region has to recount on the line before, as this adds its fresh total.
            starCount += region->starCount;
        }
    }
}

// Existing steps are refilled in place, so their player data, signal listeners and outside
// pointers survive a reload. The index is at most one past the end, so one new step per turn is
// enough.
void StoryRegion::SetStaticData(const RegionRecord& a_record)
{
    staticData = a_record;
    for (int stepId = 0; stepId < std::ssize(staticData.steps); ++stepId) {
        if (stepId == StepCount())
            m_steps.emplace_back(*this);
        m_steps[stepId].SetStaticData(staticData.steps[stepId], stepId);
    }
}

// Needs the steps to be filled already, since it compares their type and progression number with
// the world's list of first encounters. A step that is not a match never gets the flag.
void StoryRegion::SetWorld(StoryWorld& a_world, int a_regionId)
{
    world = &a_world;
    id = a_regionId;
    for (StoryStep& step : m_steps)
        step.isFirstGamemodeEncounter =
            step.IsAMatch() && FindBy(a_world.staticData.firstGamemodeEncounter, step.staticData.progression,
                                      &WorldRecord::GamemodeEncounter::progression);
}

void StoryRegion::UpdateStatistics()
{
    starCount = 0;
    for (const StoryStep& step : m_steps)
        starCount += step.playerData.starCount;
    onStarCountUpdate.Emit();
}

// Region conditions are tested against the stars of the whole world, while those of a step use the
// region's. A region without a world counts as having 0 stars.
bool StoryRegion::IsLocked() const
{
    return !StoryManager::CheckConditionIsValid(staticData.conditions, world ? world->starCount : 0, Self().level);
}

// In the first region, id 0 with an offset of -1 asks for index -1 and gets null, which StoryStep
// takes to mean that nothing comes before it.
StoryRegion* StoryRegion::Neighbour(int a_offset) const
{
    return world ? world->GetRegion(id + a_offset) : nullptr;
}

StoryStep* StoryRegion::GetStep(const std::string& a_guid)
{
    return FindBy(
        m_steps, a_guid, [](const StoryStep& a_step) -> auto& { return a_step.staticData.guid; });
}

} // namespace cb
