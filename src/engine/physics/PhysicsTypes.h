// Lists the colliders for content.
#pragma once

namespace cb {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& a_types);

} // namespace cb
