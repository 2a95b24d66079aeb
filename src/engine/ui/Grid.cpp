/*
 * Computes cell positions from the item count, the cell size and the space available, one axis at
 * a time. CellCounts settles columns and rows, BlockSize turns them into a length, and both
 * arranging and measuring build on these. As the column count may depend on the current width, the
 * width must be settled before the height is measured.
 */
#include "engine/ui/Grid.h"

#include "engine/scene/Type.h"

namespace cb {

void Grid::Describe(Type<Grid>& a_type)
{
    a_type.Property("cell", &Grid::CellSize, &Grid::SetCellSize);
    a_type.Property("columns", &Grid::Columns, &Grid::SetColumns);
    a_type.Field("rows", &Grid::rows);
    a_type.Field("padding", &Grid::padding);
    a_type.Field("spacing", &Grid::spacing);
    a_type.Field("align", &Grid::align);
}

void Grid::SetCellSize(Vec2 a_size)
{
    if (std::exchange(m_cellSize, a_size) != a_size)
        Changed();
}

void Grid::SetColumns(int a_columns)
{
    if (std::exchange(m_columns, a_columns) != a_columns)
        Changed();
}

void Grid::Arrange(int a_axis)
{
    const Rect room = padding.Inside(GetRect().LocalRect());
    const int columns = CellCounts().x;
    Vec2 cell = m_cellSize;
    Vec2 block = BlockSize();
    // A cell width of 0 shares out the whole room: 320 wide with three columns and a spacing of 10
    // gives (320 + 10) / 3 - 10 = 100.
    if (cell.x == 0) {
        block.x = room.Width();
        cell.x = (block.x + spacing.x) / static_cast<float>(columns) - spacing.x;
    }
    const Vec2 corner = room.min + (room.Size() - block) * align.fraction;
    const Vec2 pitch = cell + spacing;
    int index = 0;
    ForEachItem([&](AnchoredRect& a_item) {
        const Vec2 offset = Vec2(index % columns, index / columns) * pitch;
        // Y runs upwards, so rows are counted down from the block's top. Two rows of 100 with a
        // spacing of 10 start at 110 and 0.
        const Vec2 start = corner + Vec2(offset.x, block.y - offset.y - cell.y);
        a_item.Place(a_axis, start[a_axis], cell[a_axis]);
        ++index;
    });
}

float Grid::PreferredLength(int a_axis) const
{
    return BlockSize()[a_axis] + padding.Total(a_axis);
}

Vec2i Grid::CellCounts() const
{
    const int items = CountItems();
    int columns = m_columns;
    if (columns <= 0 && rows > 0) {
        // Rounded up: seven items in three rows need three columns.
        columns = (items + rows - 1) / rows;
    } else if (columns <= 0) {
        // The last column has no spacing after it, hence the extra one. The small addition keeps
        // rounding from losing a column that fits exactly.
        const float room = GetRect().Width() - padding.Total(kAxisX) + spacing.x + 0.01f;
        columns = static_cast<int>(room / std::max(m_cellSize.x + spacing.x, 1.0f));
    }
    columns = std::max(columns, 1);
    return {columns, (items + columns - 1) / columns};
}

Vec2 Grid::BlockSize() const
{
    // Without items there are 0 rows, which would leave minus one spacing.
    return glm::max(Vec2(CellCounts()) * (m_cellSize + spacing) - spacing, Vec2(0));
}

void Grid::Changed()
{
    if (IsRunning())
        GetRect().MarkLayoutDirty();
}

} // namespace cb
