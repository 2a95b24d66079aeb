/*
 * Checks that a tile map asks each visible tile for its look once, keeps the answer, and asks
 * again when a neighbour changes. The tile used here depends on the cell to its right, and its
 * rotation can be read off the place of the red quarter of its picture.
 */
#include "tests/engine/render/DrawingTest.h"

#include "engine/tilemap/TileMap.h"

namespace cb {
namespace {

using TileMaps = DrawingTest;

// Makes a half turn while it has a neighbour on its right.
struct JoiningTile : Tile {
    // A change here matters to the cell on the left, because that one looks to its right in
    // GetTileData. The two offsets must stay opposite, or tiles keep an outdated look.
    void RefreshTile(Vec2i a_location, TileMap& a_tilemap) const override
    {
        a_tilemap.RefreshTile(a_location - Vec2i(1, 0));
    }

    void GetTileData(Vec2i a_location, const TileMap& a_tilemap, TileData& a_tileData) const override
    {
        // Counts across all cells, as they share this one tile object.
        ++asked;
        a_tileData.sprite = sprite;
        a_tileData.rotation = a_tilemap.HasTile(a_location + Vec2i(1, 0)) ? 180 : 0;
    }

    std::shared_ptr<const Sprite> sprite;
    mutable int asked = 0;
};

TEST_F(TileMaps, TilesInViewComputeTheirLookOnceAndAgainWhenANeighbourChanges)
{
    const auto tile = std::make_shared<JoiningTile>();
    tile->sprite = MakeQuarters();
    Node pattern("Map");
    auto& original = pattern.Add<TileMap>();
    original.cellSize = 2;
    original.tiles = {tile};
    // The first row is the upper one, y = 1; a digit is an index into tiles and a dot an empty
    // cell. The last tile of the second row, cell 8, is out of view, as is the one set at -50.
    original.rows = {"00", ".0......0"};
    TileMap& map = Instantiate(original);
    map.SetTile({-50, 1}, tile);
    Capture();
    Capture();
    // Two captures, three visible tiles, three questions.
    EXPECT_EQ(tile->asked, 3);
    // Cell (0, 1) spans x 0 to 2 and y 2 to 4. It has a neighbour, so its red quarter is turned
    // from top left to bottom right. Cell (1, 0) has none and keeps red at the top left.
    EXPECT_THAT(At(1.5f, 2.5f), Shows(kRed));
    EXPECT_THAT(At(2.5f, 1.5f), Shows(kRed));
    EXPECT_THAT(At(0.5f, 1.5f), Shows(kBlack));

    // Cell (0, 1) loses its neighbour and turns back, though it was not touched itself.
    map.SetTile({1, 1}, nullptr);
    Capture();
    EXPECT_THAT(At(0.5f, 3.5f), Shows(kRed));
    EXPECT_THAT(At(2.5f, 3.5f), Shows(kBlack));

    // The list has one tile, so index 1 points past its end.
    original.rows = {"01"};
    EXPECT_THROW(original.CheckContent(), DataError);
}

} // namespace
} // namespace cb
