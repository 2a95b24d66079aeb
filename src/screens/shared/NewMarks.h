// The lists of what the player has gained and not yet looked at.
#pragma once

#include <string>
#include <vector>

namespace cb {

// Takes a name off one of TempStorage's lists of new things and, if it was there, lets the badges know.
void MarkAsSeen(std::vector<std::string>& a_newThings, const std::string& a_name);

} // namespace cb
