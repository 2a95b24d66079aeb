// Lists the core's components, data assets and managers for the program.
#pragma once

namespace cb {

class ManagerTable;
class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& a_types);
void AddCoreManagers(ManagerTable& a_managers);

} // namespace cb
