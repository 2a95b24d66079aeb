// Puts the managers of the player's data in the core's table.
#pragma once

namespace cb {

class ManagerTable;

void AddPlayerDataManagers(ManagerTable& a_managers);

} // namespace cb
