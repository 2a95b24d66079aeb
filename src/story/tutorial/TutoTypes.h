// The tutorial's components and assets, for the type registry.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterTutoTypes(TypeRegistry& a_types);

} // namespace cb
