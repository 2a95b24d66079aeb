// Puts an account into the state that a test needs. docs/server.md lists the keys.
#pragma once

#include "tools/server/Services.h"

namespace cb::server {

// Throws DataError for a key or a name that means nothing.
void Arrange(Services& a_services, Player& a_player, const Value& a_wishes);

} // namespace cb::server
