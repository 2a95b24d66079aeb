// Joins the story's layout with the player's progression, and knows which step comes next.
#pragma once

#include "core/Manager.h"
#include "playerdata/story/StoryRegion.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace cb {

// Worlds, regions and steps are updated in place and live as long as the manager, so plain pointers to them are safe.
// Every look-up gives null when there is no such thing.
class StoryManager : public Manager {
public:
    using World = StoryWorld;
    using Region = StoryRegion;
    using Step = StoryStep;

    static bool CheckConditionIsValid(const std::vector<StoryCondition>& a_conditions, uint32_t a_stars,
                                      uint32_t a_playerLevel);

    // These two may come in either order.
    void ProcessGameData(const RetrieveGamedataStory_ResponseJson& a_data);
    void ProcessProgression(const RetrievePlayerStoryProgression_ResponseJson& a_answer);

    World* GetWorld(const std::string& a_guid);
    World* GetWorld(int a_index);
    Region* GetRegion(const std::string& a_guid);
    Region* GetRegion(const std::string& a_worldGuid, int a_regionIndex);
    Region* GetRegion(int a_worldIndex, int a_regionIndex);
    Step* GetStep(const std::string& a_regionGuid, const std::string& a_stepGuid);

    // The progression number of the next step, or -1 before the progression has come. Only index 0 is kept.
    int GetWorldProgressionId(int a_worldIndex) const;
    // The step of that number, rewards aside.
    Step* GetCurrentStep(const std::string& a_regionGuid, int a_progressionId);
    // The next step to play; when that is still locked, the one that stands in its way.
    Step* GetCurrentStep(const std::string& a_regionGuid);
    Step* GetCurrentStep();
    // Where the map rests once the story is over: the region's step 0.
    Step* GetLastStepInRegion(const std::string& a_regionGuid);

    void SetStepInPreferences(const Step& a_step);
    Step* GetLastStepPlayedInPreferences();
    void ForgetLastStepPlayed();

    bool progressionHasTreated = false;
    uint32_t totalStars = 0;

private:
    std::deque<World> m_worlds;
    std::deque<Region> m_regions;
    bool m_isGamedataInit = false;
    std::optional<RetrievePlayerStoryProgression_ResponseJson> m_progressionToTreat;
    std::optional<int32_t> m_worldProgressionId; // Of the last unlocked world.
};

} // namespace cb
