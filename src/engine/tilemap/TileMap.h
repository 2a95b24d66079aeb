// A grid of tiles. The cell (0, 0) has its bottom left corner on the node.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/tilemap/Tile.h"

#include <map>

namespace cb {

class TileMap : public Drawable {
public:
    static void Describe(Type<TileMap>& a_type);

    // No tile empties the cell.
    void SetTile(Vec2i a_cell, std::shared_ptr<const Tile> a_tile);
    const Tile* TileAt(Vec2i a_cell) const;
    bool HasTile(Vec2i a_cell) const { return TileAt(a_cell) != nullptr; }

    // Has the cell's tile asked for its look again, when that is next needed.
    void RefreshTile(Vec2i a_cell);
    // The look of a cell; null for an empty one.
    const TileData* DataAt(Vec2i a_cell);

    void Draw(DrawList& a_list) override;
    void CheckContent() const override;

    float cellSize = 1;
    Color color = kWhite;

    // What is painted at creation: the top row first, and one character a cell. "0" to "9" and then "a" to "z" are
    // the tiles of the list in order; any other character leaves its cell empty.
    std::vector<std::string> rows;
    std::vector<std::shared_ptr<const Tile>> tiles;

protected:
    void OnCreate() override;

private:
    struct Cell {
        std::shared_ptr<const Tile> tile;
        TileData data;
        bool isStale = true;
    };

    // Row, then column: the visible part of a row is one range.
    using Key = std::pair<int, int>;

    const TileData& Resolve(Vec2i a_location, Cell& a_cell) const;

    std::map<Key, Cell> m_cells;
};

} // namespace cb
