// Where an account stands in the story.
#pragma once

#include "tools/server/books/Account.h"
#include "tools/server/rules/Rules.h"

namespace cb::server {

enum class EStepStatus { Locked, Barred, Unlocked, Complete }; // Barred: reached, but its conditions are not met

class StoryProgress {
public:
    StoryProgress(const Rules& a_rules, const Account& a_account) : m_rules(a_rules), m_account(a_account) {}

    EStepStatus StatusOf(const RegionRules& a_region, const StepRules& a_step) const;
    int StarsOf(const StepRules& a_step) const;
    int TotalStars() const;
    // The number of the last match won. It stops short of the final one, so that the client's map stays there.
    int Progression() const;

private:
    bool IsComplete(const StepRules& a_step) const { return m_account.steps.contains(a_step.guid); }
    bool IsReached(const RegionRules& a_region, const StepRules& a_step) const;
    bool AreMet(const std::vector<TypedValue>& a_conditions, int a_stars) const;
    int StarsOf(const RegionRules& a_region) const;

    const Rules& m_rules;
    const Account& m_account;
};

} // namespace cb::server
