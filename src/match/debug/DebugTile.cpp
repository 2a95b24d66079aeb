/*
 * Turns a weight into a blend of two configurable colours and paints the tile's sprite with it.
 */
#include "match/debug/DebugTile.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

void DebugTile::Describe(Type<DebugTile>& a_type)
{
    a_type.Required("sRenderer", &DebugTile::sRenderer);
    a_type.Field("minColor", &DebugTile::minColor);
    a_type.Field("maxColor", &DebugTile::maxColor);
}

void DebugTile::SetWeight(uint8_t a_weight)
{
    m_tileWeight = a_weight;
    // The cast avoids an integer division, which would give 0 for each weight below 255. Weight 51
    // gives 0.2.
    const float part = static_cast<float>(a_weight) / 255;
    SetColor({minColor.r + (maxColor.r - minColor.r) * part, minColor.g + (maxColor.g - minColor.g) * part,
              minColor.b + (maxColor.b - minColor.b) * part, minColor.a + (maxColor.a - minColor.a) * part});
}

void DebugTile::SetColor(Color a_color)
{
    sRenderer->color = a_color;
}

} // namespace cb
