// Lists the league widgets for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterLeagueTypes(TypeRegistry& a_types);

} // namespace cb
