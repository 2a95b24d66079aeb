// Ground that joins up with its surroundings. A quarter of a cell has ground when the three cells around it are taken.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tilemap/Tile.h"

#include <vector>

namespace cb {

class BraskTile : public Tile {
public:
    using Sprites = std::vector<std::shared_ptr<const Sprite>>;

    static void Describe(Type<BraskTile>& a_type);

    void RefreshTile(Vec2i a_location, TileMap& a_tilemap) const override;
    void GetTileData(Vec2i a_location, const TileMap& a_tilemap, TileData& a_tileData) const override;
    // A tile of any kind counts.
    static bool HasBraskTile(const TileMap& a_tilemap, Vec2i a_position);
    static bool IsFullTile(Vec2i a_location, const TileMap& a_tilemap);

    // Where each set is drawn with ground:
    Sprites fulls;           // everywhere
    Sprites borders;         // on the lower half
    Sprites corners;         // in the lower left quarter
    Sprites inverseCorners;  // everywhere but in the upper right quarter
    Sprites oppositeCorners; // in the lower left and upper right quarters
    Sprites dots;            // in the middle; these also stand in for an empty set
    std::shared_ptr<const Sprite> errorSprite;
};

} // namespace cb
