/*
 * Names the types that draw to the registry it is handed, in a single call. A type left out of
 * this list is not added here.
 */
#include "engine/DrawingTypes.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"
#include "engine/text/TextRenderer.h"
#include "engine/tilemap/TileMap.h"

namespace cb {

void RegisterDrawingTypes(TypeRegistry& a_types)
{
    a_types.Add<Camera, LineRenderer, MeshRenderer, ParticleEffect, PlainTile, PolygonRenderer, SpriteRenderer,
                TextRenderer, TileMap>();
}

} // namespace cb
