/*
 * Passes a size on to its sprite renderer, and leaves the scale of the node as it is.
 */
#include "match/world/entities/SnapVisualEntity.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

void SnapVisualEntity::Describe(Type<SnapVisualEntity>& a_type)
{
    a_type.Base<Entity>();
    a_type.Field("sRenderer", &SnapVisualEntity::sRenderer);
}

void SnapVisualEntity::SetVisualSize(Vec2 a_size)
{
    sRenderer->size = a_size;
}

} // namespace cb
