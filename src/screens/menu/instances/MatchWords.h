// The names that the server gives a match's kind, map and teams, in the player's language. A name that the game does
// not know is shown as it came.
#pragma once

#include <string>

namespace cb {

std::string GamemodeName(const std::string& a_name);
std::string MapName(const std::string& a_name);
std::string CriteriaName(const std::string& a_name);

} // namespace cb
