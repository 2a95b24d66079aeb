// Lists the components of the battle screens and the match detail pop-up for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterBattleTypes(TypeRegistry& a_types);

} // namespace cb
