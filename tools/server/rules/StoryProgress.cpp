/*
 * Works out from an account's completed steps and experience which story steps are open to it and
 * how many stars it holds. StatusOf combines IsReached with AreMet, which is fed by the star
 * totals. Nothing is cached: the rules and the account are held by reference and must outlive the
 * object.
 */
#include "tools/server/rules/StoryProgress.h"

namespace cb::server {

EStepStatus StoryProgress::StatusOf(const RegionRules& a_region, const StepRules& a_step) const
{
    // Tested first, so a completed step stays complete whatever its conditions say.
    if (IsComplete(a_step))
        return EStepStatus::Complete;
    if (!IsReached(a_region, a_step))
        return EStepStatus::Locked;
    // A region's conditions count stars from the whole story, a step's only those of its own
    // region.
    const bool isOpen = AreMet(a_region.conditions, TotalStars()) && AreMet(a_step.conditions, StarsOf(a_region));
    return isOpen ? EStepStatus::Unlocked : EStepStatus::Barred;
}

bool StoryProgress::IsReached(const RegionRules& a_region, const StepRules& a_step) const
{
    // The ids are positions in the region's own steps, and one completed predecessor is enough.
    if (!a_step.from.empty())
        return std::ranges::any_of(a_step.from, [&](size_t a_id) { return IsComplete(a_region.steps.at(a_id)); });
    // A step without predecessors waits for the exit step of the region before, or is reached at
    // once if no such region exists.
    const RegionRules* before = FindIn(m_rules.regions, a_region.from);
    return !before || IsComplete(before->steps.at(before->exitStepId));
}

bool StoryProgress::AreMet(const std::vector<TypedValue>& a_conditions, int a_stars) const
{
    return std::ranges::all_of(a_conditions, [&](const TypedValue& a_condition) {
        // Every type other than "starsRequired" is compared with the player's level. An empty list
        // counts as met.
        const int held = a_condition.type == "starsRequired" ? a_stars : m_rules.LevelOf(m_account.xp);
        return held >= std::stoi(a_condition.value);
    });
}

int StoryProgress::StarsOf(const StepRules& a_step) const
{
    return IsComplete(a_step) ? m_account.steps.at(a_step.guid) : 0;
}

int StoryProgress::StarsOf(const RegionRules& a_region) const
{
    int stars = 0;
    for (const StepRules& step : a_region.steps)
        stars += StarsOf(step);
    return stars;
}

int StoryProgress::TotalStars() const
{
    int stars = 0;
    for (const RegionRules& region : m_rules.regions)
        stars += StarsOf(region);
    return stars;
}

int StoryProgress::Progression() const
{
    int won = 0;
    int last = 0;
    for (const RegionRules& region : m_rules.regions) {
        for (const StepRules& step : region.steps) {
            last = std::max(last, step.progression);
            if (step.IsMatch() && IsComplete(step))
                won = std::max(won, step.progression);
        }
    }
    // With a highest number of 30, winning match 30 gives 29, while a last win of 12 stays 12.
    return std::min(won, last - 1);
}

} // namespace cb::server
