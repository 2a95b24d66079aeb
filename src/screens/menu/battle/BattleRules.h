// What the battle screens agree on: whose choice counts, and the league that they show.
#pragma once

#include <string>

namespace cb {

inline const std::string kBattleLeagueGuid = "4d3c48b6-dbaf-4dc6-9ef0-e0418376f325";

// True for a player who is alone or who leads the group.
bool ChoosesTheMatch();

bool IsBattleLeagueRewardAvailable();

} // namespace cb
