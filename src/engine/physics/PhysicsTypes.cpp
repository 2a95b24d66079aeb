/*
 * Registers the box, circle and polygon colliders by type in the given registry.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"

namespace cb {

void RegisterPhysicsTypes(TypeRegistry& a_types)
{
    a_types.Add<BoxCollider, CircleCollider, PolygonCollider>();
}

} // namespace cb
