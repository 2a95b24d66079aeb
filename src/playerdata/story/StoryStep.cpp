/*
 * Works out and stores how far the player is on each step. The status is held as the text in the
 * player data and turned into the enum on reading. ComputeStatus only derives a status; SetStatus
 * stores one and then has the steps that depend on it derive theirs, which carries an unlock along
 * the map and into the next region.
 */
#include "playerdata/story/StoryStep.h"

#include "core/Core.h"
#include "engine/base/Lists.h"
#include "playerdata/TempStorage.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/story/StoryManager.h"

#include <algorithm>
#include <array>

namespace cb {
namespace {

// Must keep the order of EStatus, because an index here is cast to the enum and back: "played" is
// at 3, as is EStatus::played.
constexpr std::array<std::string_view, 5> kStatusNames{"locked", "unlockedButNoPlayable", "unlocked", "played",
                                                       "complete"};

StoryStep::EType ParseType(std::string_view a_name)
{
    if (a_name == "matchBoss")
        return StoryStep::EType::boss;
    if (a_name == "reward")
        return StoryStep::EType::reward;
    return a_name == "toll" ? StoryStep::EType::toll : StoryStep::EType::match;
}

// Relies on the enum's order: played and complete pass, the rest and a null step do not.
bool IsPassed(const StoryStep* a_step)
{
    return a_step && a_step->Status() >= StoryStep::EStatus::played;
}

} // namespace

void StoryStep::SetStaticData(const StepRecord& a_record, int a_id)
{
    id = a_id;
    type = ParseType(a_record.type.type);
    staticData = a_record;
    onStepUpdate.Emit();
}

void StoryStep::SetPlayerData(const StepData& a_data)
{
    playerData = a_data;
    onStepUpdate.Emit();
}

StoryStep::EStatus StoryStep::Status() const
{
    const auto found = std::ranges::find(kStatusNames, playerData.status);
    // A status that is not in the table counts as locked.
    return found == kStatusNames.end() ? EStatus::locked : static_cast<EStatus>(found - kStatusNames.begin());
}

// The order of the tests decides. A locked region overrides even a finished match; then a match
// whose stars meet the required tier is complete. Only a step not yet reached can become unlocked,
// so one already played is not set back; otherwise the stored status stands.
StoryStep::EStatus StoryStep::ComputeStatus() const
{
    if (region->IsLocked())
        return EStatus::locked;
    if (IsAMatch()) {
        const auto match = Core::Instance().tempStorage->GetMatchInfo(staticData.type.value);
        if (match && playerData.starCount >= match->info.requiredTier)
            return EStatus::complete;
    }
    if (!IsReached() && IsLedTo() &&
        StoryManager::CheckConditionIsValid(staticData.conditions, region->starCount, Self().level))
        return EStatus::unlocked;
    return Status();
}

bool StoryStep::IsLedTo() const
{
    // One passed predecessor is enough. A step without any is an entry, open once the exit step of
    // the region before is passed, or at once when there is no such region.
    if (!staticData.from.empty())
        return std::ranges::any_of(staticData.from, [&](int a_id) { return IsPassed(region->GetStep(a_id)); });
    StoryRegion* previous = region->Neighbour(-1);
    return !previous || IsPassed(previous->GetStep(previous->staticData.exitStepId));
}

void StoryStep::SetStatus(EStatus a_status)
{
    // Besides saving work, this ends the recursion below once the statuses settle.
    if (a_status == Status())
        return;
    // Stored before the loop, since the steps that follow read it through IsLedTo. When step 0
    // becomes played, a step with 0 in its `from` can turn unlocked; the one after that stays
    // locked, as unlocked is not yet passed.
    playerData.status = kStatusNames.at(static_cast<size_t>(a_status));

    for (int otherId = 0; otherId < region->StepCount(); ++otherId)
        if (StoryStep* other = region->GetStep(otherId); Contains(other->staticData.from, id))
            other->SetStatus(other->ComputeStatus());
    // Regions are joined only from the exit step of one to step 0 of the next, so no other step
    // there needs a new status.
    if (StoryRegion* next = region->Neighbour(1); next && region->staticData.exitStepId == id)
        if (StoryStep* entry = next->GetStep(0))
            entry->SetStatus(entry->ComputeStatus());
    onStepUpdate.Emit();
}

} // namespace cb
