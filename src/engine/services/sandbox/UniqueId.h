// Names for the sandbox's users and transactions.
#pragma once

#include <string>

namespace cb {

// Random whatever the game's own source is seeded with, so that two runs against one server never share a name.
std::string MakeUniqueId();

} // namespace cb
