// One step of the story map: a match, a boss, a reward or a toll, with the player's result on it.
#pragma once

#include "engine/base/Signal.h"
#include "playerdata/records/StoryRecords.h"

namespace cb {

class StoryRegion;

class StoryStep {
public:
    enum class EType { match, boss, reward, toll };
    enum class EStatus { locked, unlockedButNoPlayable, unlocked, played, complete };

    explicit StoryStep(StoryRegion& a_region) : region(&a_region) {}

    void SetStaticData(const StepRecord& a_record, int a_id);
    void SetPlayerData(const StepData& a_data);

    EStatus Status() const;
    bool IsAMatch() const { return type == EType::match || type == EType::boss; }
    // Whether the player has come this far: unlocked, played or complete. The map lights its icon then.
    bool IsReached() const { return Status() > EStatus::unlockedButNoPlayable; }

    // The status that the stars, the conditions and the steps before it give it now.
    EStatus ComputeStatus() const;
    // Also unlocks what it leads to.
    void SetStatus(EStatus a_status);

    StepRecord staticData;
    StepData playerData;
    StoryRegion* region;
    int id = 0; // Its index in the region.
    EType type = EType::match;
    bool isFirstGamemodeEncounter = false;
    Signal<> onStepUpdate;

private:
    bool IsLedTo() const;
};

} // namespace cb
