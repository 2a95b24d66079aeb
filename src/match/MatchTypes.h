// The components of the match's mode, states, lobby, menu and results.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterMatchTypes(TypeRegistry& a_types);

} // namespace cb
