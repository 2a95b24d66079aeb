/*
 * Compares an object's layers with the match's when the object starts, so TerrainManager must be
 * registered with the core and have its quorvLayer by then.
 */
#include "match/world/terrain/StaticLayer.h"

#include "core/Core.h"
#include "core/utility/CommonExtension.h"
#include "engine/scene/Type.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {

void StaticLayer::Describe(Type<StaticLayer>& a_type)
{
    a_type.Field("layer", &StaticLayer::layer);
}

void StaticLayer::OnStart()
{
    if (layer != EQuorvLayer::None &&
        !CommonExtension::HasAtLeastOneFlag(layer, Core::Instance().terrainManager->quorvLayer))
        GetNode().Destroy();
}

} // namespace cb
