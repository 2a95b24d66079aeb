// The messages that describe a match before it starts and sum it up when it is over.
#pragma once

#include "tools/server/battle/Battle.h"

namespace cb::server {

stc_MatchData DescribeMatch(const BattleData& a_data, const MatchSetup& a_setup, const Battle& a_battle,
                            uint8_t a_team);

// Every player's avatar, clan and hand.
void DescribePlayers(const MatchSetup& a_setup, Outbox& a_outbox);

// A defeat, as long as the battle has no verdict.
SeatResult ResultOf(const MatchSetup& a_setup, const Battle& a_battle, uint8_t a_player);

stc_PlayerSummary SummarizePlayer(const MatchSetup& a_setup, const Battle& a_battle, uint8_t a_player,
                                  const SeatGains& a_gains);
stc_MatchSummary SummarizeMatch(const MatchSetup& a_setup, const Battle& a_battle);

} // namespace cb::server
