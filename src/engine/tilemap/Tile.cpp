/*
 * Holds the default refresh of a tile, which marks its own cell alone, and a tile whose picture is
 * picked by hashing the cell's coordinates, so that the choice needs no storing.
 */
#include "engine/tilemap/Tile.h"

#include "engine/scene/Type.h"
#include "engine/tilemap/TileMap.h"

namespace cb {

void Tile::RefreshTile(Vec2i a_location, TileMap& a_tilemap) const
{
    a_tilemap.RefreshTile(a_location);
}

void PlainTile::Describe(Type<PlainTile>& a_type)
{
    a_type.Required("sprites", &PlainTile::sprites);
    a_type.Field("color", &PlainTile::color);
}

void PlainTile::GetTileData(Vec2i a_location, const TileMap&, TileData& a_tileData) const
{
    // Large odd factors scatter the variants, so that no stripes show.
    uint32_t hash =
        static_cast<uint32_t>(a_location.x) * 0x9E3779B1u ^ static_cast<uint32_t>(a_location.y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du >> 16;
    // Without sprites, the tile leaves none in a_tileData, and TileMap::Draw passes over the cell.
    if (!sprites.empty())
        a_tileData.sprite = sprites[hash % sprites.size()];
    a_tileData.color = color;
}

} // namespace cb
