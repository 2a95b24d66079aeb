// What a cell of a tile map holds. A kind of tile works out its own look, from its neighbours if it likes.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace cb {

class TileMap;

struct TileData {
    std::shared_ptr<const Sprite> sprite; // stretched over the cell
    Color color = kWhite;
    float rotation = 0; // about the cell's centre
};

class Tile : public Asset {
public:
    // Called when this tile was put on a cell or taken off it, to refresh the cells whose look that changes.
    virtual void RefreshTile(Vec2i a_location, TileMap& a_tilemap) const;

    virtual void GetTileData(Vec2i a_location, const TileMap& a_tilemap, TileData& a_tileData) const = 0;
};

// A tile that ignores its neighbours: it shows one of its pictures, always the same one on the same cell.
class PlainTile : public Tile {
public:
    static void Describe(Type<PlainTile>& a_type);

    void GetTileData(Vec2i a_location, const TileMap& a_tilemap, TileData& a_tileData) const override;

    std::vector<std::shared_ptr<const Sprite>> sprites;
    Color color = kWhite;
};

} // namespace cb
