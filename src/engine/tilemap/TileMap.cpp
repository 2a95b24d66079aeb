/*
 * Keeps a sparse grid of tiles, filled from rows of letters, and draws the part in view. Cells are
 * keyed by y and then x, so that Draw can walk row by row and jump over what lies outside. A
 * change marks cells stale through the tiles' RefreshTile, and Resolve asks the tile for its look
 * again when the cell is next read or drawn.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/scene/Type.h"

#include <fmt/format.h>

namespace cb {

namespace {

constexpr std::string_view kTileLetters = "0123456789abcdefghijklmnopqrstuvwxyz";

// Further than any map reaches, and still an int.
constexpr float kFarthestCell = 1e6f;

} // namespace

void TileMap::Describe(Type<TileMap>& a_type)
{
    a_type.Base<Drawable>();
    a_type.Field("cellSize", &TileMap::cellSize);
    a_type.Field("color", &TileMap::color);
    a_type.Field("rows", &TileMap::rows);
    a_type.Field("tiles", &TileMap::tiles);
}

void TileMap::CheckContent() const
{
    for (const std::string& row : rows) {
        // With three tiles, the letters from '3' on are refused; characters outside kTileLetters
        // mean an empty cell. The min keeps substr in range for a list longer than the letters.
        if (const size_t at = row.find_first_of(kTileLetters.substr(std::min(tiles.size(), kTileLetters.size())));
            at != std::string::npos)
            throw DataError(fmt::format("the rows use the tile '{}', which is not in the list", row[at]));
    }
}

void TileMap::OnCreate()
{
    // The last row lands at y = 0: of three rows, the first is at y = 2.
    Vec2i cell(0, rows.size());
    for (const std::string& row : rows) {
        cell = {0, cell.y - 1};
        for (const char letter : row) {
            if (const size_t index = kTileLetters.find(letter); index < tiles.size())
                SetTile(cell, tiles[index]);
            ++cell.x;
        }
    }
}

void TileMap::SetTile(Vec2i a_cell, std::shared_ptr<const Tile> a_tile)
{
    // The map holds its new state before either refresh, and the extracted node keeps the old tile
    // alive until its own is done.
    const auto removed = m_cells.extract({a_cell.y, a_cell.x});
    if (a_tile)
        m_cells[{a_cell.y, a_cell.x}].tile = a_tile;
    if (removed)
        removed.mapped().tile->RefreshTile(a_cell, *this);
    if (a_tile)
        a_tile->RefreshTile(a_cell, *this);
}

const Tile* TileMap::TileAt(Vec2i a_cell) const
{
    const auto found = m_cells.find({a_cell.y, a_cell.x});
    return found == m_cells.end() ? nullptr : found->second.tile.get();
}

void TileMap::RefreshTile(Vec2i a_cell)
{
    if (const auto found = m_cells.find({a_cell.y, a_cell.x}); found != m_cells.end())
        found->second.isStale = true;
}

const TileData* TileMap::DataAt(Vec2i a_cell)
{
    const auto found = m_cells.find({a_cell.y, a_cell.x});
    return found == m_cells.end() ? nullptr : &Resolve(a_cell, found->second);
}

const TileData& TileMap::Resolve(Vec2i a_location, Cell& a_cell) const
{
    if (std::exchange(a_cell.isStale, false)) {
        a_cell.data = {};
        a_cell.tile->GetTileData(a_location, *this, a_cell.data);
    }
    return a_cell.data;
}

void TileMap::Draw(DrawList& a_list)
{
    const Affine grid = GetNode().World() * Affine::From(Vec2(0), 0, Vec2(cellSize));
    const Rect seen = (a_list.View() * grid).Inverse().Bounds({Vec2(0), Vec2(a_list.ScreenSize())});
    if (!IsFinite(seen.Size()))
        return;
    // Clamped as floats, since converting a float that an int cannot hold is undefined.
    const Vec2i first(glm::floor(glm::clamp(seen.min, -kFarthestCell, kFarthestCell)));
    const Vec2i last(glm::floor(glm::clamp(seen.max, -kFarthestCell, kFarthestCell)));

    for (auto cell = m_cells.lower_bound({first.y, first.x}); cell != m_cells.end() && cell->first.first <= last.y;) {
        const Vec2i location(cell->first.second, cell->first.first);
        if (location.x < first.x || location.x > last.x) {
            // With columns 2 to 5 in view, a cell at x = 0 jumps to column 2 of its row, and one
            // at x = 9 to column 2 of the next row.
            cell = m_cells.lower_bound({location.x < first.x ? location.y : location.y + 1, first.x});
            continue;
        }
        if (const TileData& data = Resolve(location, cell->second); data.sprite) {
            data.sprite->Draw(a_list, grid * Affine::From(Vec2(location) + 0.5f, data.rotation, Vec2(1)),
                              Rect::FromCenter(Vec2(0), Vec2(1)), {color * data.color});
        }
        ++cell;
    }
}

} // namespace cb
