// The list of every component and data asset that content may name. The game and the packer share it.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterAllTypes(TypeRegistry& a_types);

} // namespace cb
