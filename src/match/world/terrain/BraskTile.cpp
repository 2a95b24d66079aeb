/*
 * Picks the sprite and rotation of a ground tile from the eight cells around it. CornerMask turns
 * these into a number from 0 to 15, which indexes kLooks for a sprite set and a turn. Because a
 * look depends on the neighbours, RefreshTile redraws the whole 3 by 3 block.
 */
#include "match/world/terrain/BraskTile.h"

#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/tilemap/TileMap.h"

namespace cb {

namespace {

constexpr int kAnyTurn = -1;
constexpr unsigned kAllQuarters = 15;

struct Look {
    // A pointer to member, so that one constant table serves every tile with its own sprites.
    BraskTile::Sprites BraskTile::*set;
    int quarterTurns;
};

// By the quarters that have ground: 1 upper left, 2 upper right, 4 lower right, 8 lower left.
constexpr Look kLooks[] = {
    {&BraskTile::dots, kAnyTurn},  {&BraskTile::corners, 3},         {&BraskTile::corners, 2},
    {&BraskTile::borders, 2},      {&BraskTile::corners, 1},         {&BraskTile::oppositeCorners, 1},
    {&BraskTile::borders, 1},      {&BraskTile::inverseCorners, 2},  {&BraskTile::corners, 0},
    {&BraskTile::borders, 3},      {&BraskTile::oppositeCorners, 0}, {&BraskTile::inverseCorners, 3},
    {&BraskTile::borders, 0},      {&BraskTile::inverseCorners, 0},  {&BraskTile::inverseCorners, 1},
    {&BraskTile::fulls, kAnyTurn},
};

unsigned CornerMask(Vec2i a_location, const TileMap& a_tilemap)
{
    const auto isTaken = [&](int a_x, int a_y) {
        return BraskTile::HasBraskTile(a_tilemap, a_location + Vec2i(a_x, a_y));
    };
    const auto hasGround = [&](int a_x, int a_y) -> unsigned {
        // Up is positive y. With only the left, upper and upper left cells taken, the mask is 1:
        // corners with three quarter turns, so 270 degrees.
        return isTaken(a_x, 0) && isTaken(a_x, a_y) && isTaken(0, a_y);
    };
    return hasGround(-1, 1) | hasGround(1, 1) << 1 | hasGround(1, -1) << 2 | hasGround(-1, -1) << 3;
}

} // namespace

void BraskTile::Describe(Type<BraskTile>& a_type)
{
    a_type.Field("fulls", &BraskTile::fulls);
    a_type.Field("borders", &BraskTile::borders);
    a_type.Field("corners", &BraskTile::corners);
    a_type.Field("inverseCorners", &BraskTile::inverseCorners);
    a_type.Field("oppositeCorners", &BraskTile::oppositeCorners);
    a_type.Field("dots", &BraskTile::dots);
    a_type.Field("errorSprite", &BraskTile::errorSprite);
}

void BraskTile::RefreshTile(Vec2i a_location, TileMap& a_tilemap) const
{
    for (int y = a_location.y - 1; y <= a_location.y + 1; ++y) {
        for (int x = a_location.x - 1; x <= a_location.x + 1; ++x) {
            // The cell itself is in the block too; empty cells have no tile to redraw.
            if (HasBraskTile(a_tilemap, {x, y}))
                a_tilemap.RefreshTile({x, y});
        }
    }
}

void BraskTile::GetTileData(Vec2i a_location, const TileMap& a_tilemap, TileData& a_tileData) const
{
    const Look& wanted = kLooks[CornerMask(a_location, a_tilemap)];
    // An empty set falls back to the dots, their random turn included; errorSprite is left for
    // when the dots are empty as well.
    const auto [set, quarterTurns] = (this->*wanted.set).empty() ? kLooks[0] : wanted;
    if ((this->*set).empty()) {
        a_tileData = {.sprite = errorSprite};
        return;
    }
    const int turns = quarterTurns == kAnyTurn ? Random::Integer(0, 4) : quarterTurns;
    // Drawn at random on each call, so a refreshed cell may change its sprite.
    a_tileData = {.sprite = Random::Pick(this->*set), .rotation = 90.0f * static_cast<float>(turns)};
}

bool BraskTile::HasBraskTile(const TileMap& a_tilemap, Vec2i a_position)
{
    return a_tilemap.HasTile(a_position);
}

bool BraskTile::IsFullTile(Vec2i a_location, const TileMap& a_tilemap)
{
    // Needs all eight neighbours; the cell itself is not tested.
    return CornerMask(a_location, a_tilemap) == kAllQuarters;
}

} // namespace cb
