/*
 * Places a player's points between two thresholds of a league's level table, found by guid, and
 * caches the division and both thresholds. UpdatePoints changes the points and then has
 * RefreshCache work the rest out again.
 */
#include "playerdata/profile/LeagueData.h"

#include "playerdata/Announce.h"
#include "playerdata/Saturating.h"
#include "playerdata/gains/GameUtility.h"

#include <algorithm>

namespace cb {

void LeagueData::RefreshCache()
{
    const auto league = GameUtility::GetLeague(guid);
    if (!league) {
        currentDivision = 0;
        lastStepPoints = 0;
        nextStepPoints = 1;
        return;
    }
    const auto& levels = league->levels;
    // Two levels and points at or above the first threshold keep the steps back from next, by one
    // or two, inside the table.
    if (levels.size() < 2 || points < levels.front().threshold)
        return;

    // Relies on thresholds in ascending order. With 0, 100 and 300, 150 points give division 2
    // between 100 and 300; 300 points give division 3, a last step of 100 and a next step of 0.
    const auto next = std::ranges::find_if(levels, [&](const auto& a_level) { return a_level.threshold > points; });
    currentDivision = static_cast<int32_t>(next - levels.begin());
    // The last division shows the gauge that led to it, full.
    lastStepPoints = (next - (next == levels.end() ? 2 : 1))->threshold;
    nextStepPoints = next == levels.end() ? 0 : next->threshold;
}

void LeagueData::UpdatePoints(int32_t a_delta)
{
    points = std::max(0, SaturatingAdd(points, a_delta));
    Announce::Event("RefreshLeagueData");
    RefreshCache();
}

} // namespace cb
