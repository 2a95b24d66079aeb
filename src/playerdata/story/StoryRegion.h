// The worlds of the story, and the regions of steps that they are made of.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Lists.h"
#include "playerdata/story/StoryStep.h"

#include <cstdint>
#include <deque>
#include <string>

namespace cb {

class StoryWorld {
public:
    void SetStaticData(const WorldRecord& a_record);
    // Empty, or null, for an index outside the world.
    std::string GetRegionGuid(int a_index) const;
    StoryRegion* GetRegion(int a_index) const;
    // Counts the stars again, those of its regions too.
    void UpdateStatistics();

    WorldRecord staticData;
    uint32_t starCount = 0;
};

class StoryRegion {
public:
    void SetStaticData(const RegionRecord& a_record);
    void SetWorld(StoryWorld& a_world, int a_regionId);
    void UpdateStatistics();

    // Whether its conditions fail against the world's stars and the player's level.
    bool IsLocked() const;
    // The region that many places further in the same world, if any.
    StoryRegion* Neighbour(int a_offset) const;

    int StepCount() const { return static_cast<int>(m_steps.size()); }
    // Null when there is no such step.
    StoryStep* GetStep(int a_id) { return ItemAt(m_steps, a_id); }
    StoryStep* GetStep(const std::string& a_guid);

    RegionRecord staticData;
    StoryWorld* world = nullptr; // Null when no world lists it.
    int id = 0;                  // Its index in the world.
    uint32_t starCount = 0;
    Color regionColor{0.5f, 0.5f, 0.5f, 1};
    Signal<> onStarCountUpdate;

private:
    std::deque<StoryStep> m_steps;
};

} // namespace cb
