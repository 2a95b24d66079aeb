// What the program needs to know of the player's data and the online services, to put them in place.
#pragma once

namespace cb {

class ManagerTable;
class TypeRegistry;

void RegisterOnlineTypes(TypeRegistry& a_types);
void AddOnlineManagers(ManagerTable& a_managers);

} // namespace cb
