// A player's standing in one league.
#pragma once

#include <cstdint>
#include <string>

namespace cb {

struct LeagueData {
    enum class EType { pvp, pve, story };

    // Works out the division and the thresholds around the points, from the league table.
    void RefreshCache();
    void UpdatePoints(int32_t a_delta);

    std::string guid;
    int32_t points = 0;
    double rewardAvailableAt = 0; // Real time; 0 when the reward can be claimed now.
    EType type = EType::pvp;
    int32_t lastStepPoints = 0;
    int32_t nextStepPoints = 1;  // 0 in the last division.
    int32_t currentDivision = 0; // From 1; 0 for none.
};

} // namespace cb
