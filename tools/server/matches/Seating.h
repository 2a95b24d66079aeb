// What the game server is told about each player of a match.
#pragma once

#include "tools/server/matches/Matches.h"

namespace cb::server {

// Uses up the boosters that the order switches on.
Seat SeatPerson(Services& a_services, const MatchOrder& a_order, const std::string& a_guid, uint8_t a_team);

// Seats the people of a lineup, and bots in the places that are left.
std::vector<Seat> SeatEveryone(Services& a_services, const MatchOrder& a_order, const Lineup& a_lineup);

} // namespace cb::server
