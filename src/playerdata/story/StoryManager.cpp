/*
 * Gathers the story's regions, worlds and steps from the game data, then lays the player's
 * progression over them. Game data has to be in first, so a progression that comes early is parked
 * and replayed at the end of ProcessGameData. Look-ups go by guid or index through the two deques,
 * and the current step is found from the progression number of the last unlocked world. The last
 * step played is kept apart, in the preferences, as a pair of guids.
 */
#include "playerdata/story/StoryManager.h"

#include "core/Logger.h"
#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "engine/storage/Storage.h"
#include "playerdata/Announce.h"
#include "playerdata/Saturating.h"

#include <algorithm>
#include <utility>

namespace cb {
namespace {

constexpr char kLastStepKey[] = "LastStepPlayed";
constexpr auto kGuidOf = [](const auto& a_item) -> auto&
{
    return a_item.staticData.guid;
};

// A new item goes to the end of the deque, which leaves references to the older ones valid. It has
// no guid of its own until the caller fills it, so SetStaticData must follow at once or the next
// search will miss it.
template <class T>
T& FindOrAdd(std::deque<T>& a_items, const std::string& a_guid)
{
    T* item = FindBy(a_items, a_guid, kGuidOf);
    return item ? *item : a_items.emplace_back();
}

} // namespace

// All conditions must hold, so an empty list passes. A value that is not a number fails whatever
// its type, while a type other than the two known ones passes once its value parses. With
// "starsRequired" and "12", 11 stars fail and 12 pass.
bool StoryManager::CheckConditionIsValid(const std::vector<StoryCondition>& a_conditions, uint32_t a_stars,
                                         uint32_t a_playerLevel)
{
    return std::ranges::all_of(a_conditions, [&](const StoryCondition& a_condition) {
        const auto needed = ParseInteger<int64_t>(a_condition.value);
        if (!needed) {
            Logger::LogError("Parsing condition value failed", "StoryManager");
            return false;
        }
        if (a_condition.type == "starsRequired")
            return a_stars >= *needed;
        return a_condition.type != "playerLevel" || a_playerLevel >= *needed;
    });
}

void StoryManager::ProcessGameData(const RetrieveGamedataStory_ResponseJson& a_data)
{
    // Regions go before worlds because StoryWorld::SetStaticData looks its regions up here to link
    // them. The other way round, a first load would find none and leave each region's `world`
    // null.
    for (const RegionRecord& record : a_data.regions)
        FindOrAdd(m_regions, record.guid).SetStaticData(record);
    for (const WorldRecord& record : a_data.worlds)
        FindOrAdd(m_worlds, record.guid).SetStaticData(record);
    // Set before the replay, or ProcessProgression would only park the same answer again.
    m_isGamedataInit = true;
    // The exchange empties the slot as it takes the answer, so a later load of game data does not
    // replay an old progression.
    if (const auto waiting = std::exchange(m_progressionToTreat, std::nullopt))
        ProcessProgression(*waiting);
}

void StoryManager::ProcessProgression(const RetrievePlayerStoryProgression_ResponseJson& a_answer)
{
    if (!m_isGamedataInit) {
        // Only the latest early answer is kept; a second one replaces the first.
        m_progressionToTreat = a_answer;
        return;
    }
    progressionHasTreated = false;
    totalStars = 0;
    for (const auto& worldData : a_answer.unlockedWorlds) {
        // Taken before the world is looked up, so even a world that the game data lacks moves the
        // number on. The last entry in the answer wins.
        m_worldProgressionId = worldData.storyProgression;
        World* world = GetWorld(worldData.worldGuid);
        if (!world)
            continue;
        for (const auto& regionData : worldData.regions) {
            Region* region = GetRegion(regionData.regionGuid);
            // A region or step that the game data lacks is passed over, and the rest of the answer
            // still applies.
            for (const StepData& stepData : regionData.steps)
                if (Step* step = region ? region->GetStep(stepData.id) : nullptr)
                    step->SetPlayerData(stepData);
        }
        // Has to wait until the world's steps hold their new stars, since it sums them afresh. A
        // world outside the answer adds nothing to `totalStars`.
        world->UpdateStatistics();
        totalStars += world->starCount;
    }
    progressionHasTreated = true;
    Announce::Event("PlayerStoryProgressionTreated");
}

StoryWorld* StoryManager::GetWorld(const std::string& a_guid)
{
    return FindBy(m_worlds, a_guid, kGuidOf);
}

StoryWorld* StoryManager::GetWorld(int a_index)
{
    return ItemAt(m_worlds, a_index);
}

StoryRegion* StoryManager::GetRegion(const std::string& a_guid)
{
    return FindBy(m_regions, a_guid, kGuidOf);
}

StoryRegion* StoryManager::GetRegion(const std::string& a_worldGuid, int a_regionIndex)
{
    const World* world = GetWorld(a_worldGuid);
    return world ? world->GetRegion(a_regionIndex) : nullptr;
}

StoryRegion* StoryManager::GetRegion(int a_worldIndex, int a_regionIndex)
{
    const World* world = GetWorld(a_worldIndex);
    return world ? world->GetRegion(a_regionIndex) : nullptr;
}

StoryStep* StoryManager::GetStep(const std::string& a_regionGuid, const std::string& a_stepGuid)
{
    Region* region = GetRegion(a_regionGuid);
    return region ? region->GetStep(a_stepGuid) : nullptr;
}

// The stored number is the last one done, so the next is one more: 4 gives 5. The sum saturates
// instead of overflowing at the top of the range.
int StoryManager::GetWorldProgressionId(int a_worldIndex) const
{
    return m_worldProgressionId && a_worldIndex == 0 ? SaturatingAdd(*m_worldProgressionId, 1) : -1;
}

StoryStep* StoryManager::GetCurrentStep(const std::string& a_regionGuid, int a_progressionId)
{
    Region* region = GetRegion(a_regionGuid);
    // Also turns away the -1 that GetWorldProgressionId gives before any progression is known.
    if (!region || a_progressionId <= 0)
        return nullptr;
    for (int id = 0; id < region->StepCount(); ++id)
        if (Step* step = region->GetStep(id);
            step->staticData.progression == a_progressionId && step->type != Step::EType::reward)
            return step;
    return nullptr;
}

// Starts at the step with the next progression number and, if it is not reached, follows the first
// `from` of each step backwards until one is unlocked or complete. If step 2 is locked and comes
// from step 1, which is unlocked, the answer is step 1. A `from` that names no step of the region
// ends the walk with null.
StoryStep* StoryManager::GetCurrentStep(const std::string& a_regionGuid)
{
    Step* step = GetCurrentStep(a_regionGuid, GetWorldProgressionId(0));
    if (!step || step->IsReached())
        return step;

    // A walk longer than the region has gone round a cycle.
    for (int stepsLeft = step->region->StepCount(); stepsLeft > 0; --stepsLeft) {
        if (step->staticData.from.empty()) {
            Logger::LogError("[GetCurrentStep(string a_regionGuid)]  No 'from' was found", "StoryManager");
            break;
        }
        step = step->region->GetStep(step->staticData.from.front());
        if (!step || step->Status() == Step::EStatus::unlocked || step->Status() == Step::EStatus::complete)
            break;
    }
    return step;
}

// Regions are tried in the order in which they were first received. Before the progression has
// come none of them yields a step, so the answer is then the same as after the story's end: step 0
// of the last region.
StoryStep* StoryManager::GetCurrentStep()
{
    for (const Region& region : m_regions)
        if (Step* step = GetCurrentStep(region.staticData.guid))
            return step;
    return m_regions.empty() ? nullptr : GetLastStepInRegion(m_regions.back().staticData.guid);
}

StoryStep* StoryManager::GetLastStepInRegion(const std::string& a_regionGuid)
{
    Region* region = GetRegion(a_regionGuid);
    return region ? region->GetStep(0) : nullptr;
}

void StoryManager::ForgetLastStepPlayed()
{
    Prefs().DeleteKey(kLastStepKey);
}

// Stored as region guid, slash, step guid, for example "r1/s2". Reading splits at the first slash,
// so a region guid must not contain one, though a step guid may.
void StoryManager::SetStepInPreferences(const Step& a_step)
{
    Prefs().SetString(kLastStepKey, a_step.region->staticData.guid + '/' + a_step.staticData.guid);
}

StoryStep* StoryManager::GetLastStepPlayedInPreferences()
{
    const std::string stored = Prefs().GetString(kLastStepKey, "");
    const size_t slash = stored.find('/');
    // Turns away a missing entry and one with either half empty. A well-formed pair can still give
    // null, when the story has no such region or step.
    if (slash == std::string::npos || slash == 0 || slash + 1 == stored.size())
        return nullptr;
    return GetStep(stored.substr(0, slash), stored.substr(slash + 1));
}

} // namespace cb
