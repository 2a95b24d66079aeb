/*
 * Lays four stretched pictures around a centred rectangle; a change of size or outThickness shows
 * at the next UpdateLayout.
 */
#include "match/world/terrain/FogOfWar.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

void FogOfWar::Describe(Type<FogOfWar>& a_type)
{
    a_type.Field("size", &FogOfWar::size);
    a_type.Field("outThickness", &FogOfWar::outThickness);
    a_type.Field("upSrndr", &FogOfWar::upSrndr);
    a_type.Field("downSrndr", &FogOfWar::downSrndr);
    a_type.Field("leftSrndr", &FogOfWar::leftSrndr);
    a_type.Field("rightSrndr", &FogOfWar::rightSrndr);
}

void FogOfWar::UpdateLayout()
{
    const auto placePair = [](SpriteRenderer& a_first, SpriteRenderer& a_second, Vec2 a_position, Vec2 a_scale) {
        a_first.GetNode().SetPosition(a_position);
        a_second.GetNode().SetPosition(-a_position);
        a_first.GetNode().SetScale(a_scale);
        a_second.GetNode().SetScale(a_scale);
    };
    // With size 10 by 6 and thickness 2, reach is (6, 4): the upper and lower pictures lie at y 4
    // and -4, scaled 14 by 2 to cover the corners, and the side ones at x 6 and -6, scaled 2 by 6.
    const Vec2 reach = (size + outThickness) / 2.0f;
    placePair(*upSrndr, *downSrndr, {0, reach.y}, {2 * outThickness + size.x, outThickness});
    placePair(*leftSrndr, *rightSrndr, {reach.x, 0}, {outThickness, size.y});
}

} // namespace cb
