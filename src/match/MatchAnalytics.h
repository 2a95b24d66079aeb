// Tells the two analytics services that a match has begun or ended.
#pragma once

#include <string>

namespace cb {

class GameMode;

void ReportMatchStart(const std::string& a_matchName);
void ReportMatchEnd(const std::string& a_matchName, const GameMode& a_mode);

} // namespace cb
