// The developer overlay's components.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterDebugTypes(TypeRegistry& a_types);

} // namespace cb
