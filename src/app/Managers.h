// The class that stands for each manager of the entry sequence.
#pragma once

namespace cb {

class ManagerTable;

void AddManagers(ManagerTable& a_managers);

} // namespace cb
