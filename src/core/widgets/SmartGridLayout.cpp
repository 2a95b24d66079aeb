/*
 * Chooses the numbers of columns and rows from the count of items, then gives each item its cell
 * through anchors that are fractions of the rectangle.
 */
#include "core/widgets/SmartGridLayout.h"

#include "engine/scene/Type.h"

namespace cb {
namespace {

int DivideRoundingUp(int a_count, int a_divisor)
{
    return (a_count + a_divisor - 1) / a_divisor;
}

} // namespace

void SmartGridLayout::Describe(Type<SmartGridLayout>& a_type)
{
    a_type.Field("maxRow", &SmartGridLayout::maxRow);
    a_type.Field("spacing", &SmartGridLayout::spacing);
    a_type.Field("alignment", &SmartGridLayout::alignment);
}

void SmartGridLayout::Arrange(int a_axis)
{
    // One rebuild sets both axes, so the call for the other axis has nothing left to do.
    if (a_axis == kAxisX)
        Rebuild();
}

void SmartGridLayout::Rebuild()
{
    const int count = CountItems();
    if (count == 0)
        return;

    const int squareSide = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rowLimit = std::max(maxRow, 1);
    // Seven items have a square side of 3. A maxRow of 2 is below that and gives 4 columns in 2
    // rows, while a maxRow of 3 or more gives 3 columns in 3 rows.
    columnCount = rowLimit < squareSide ? DivideRoundingUp(count, rowLimit) : squareSide;
    rowCount = rowLimit < squareSide ? rowLimit : DivideRoundingUp(count, columnCount);

    const Vec2 cell = 1.0f / Vec2(columnCount, rowCount);
    const float shareOfGap = alignment == EAlignment::Left ? 0 : alignment == EAlignment::Center ? 0.5f : 1;
    int index = 0;
    ForEachItem([&](AnchoredRect& a_item) {
        const int row = index / columnCount;
        // Seven items in 4 columns leave 8 - 7 = 1 empty cell in the last row, so centring moves
        // that row by half a cell. Full rows come to 0 or less and stay put.
        const int emptyCells = std::max((row + 1) * columnCount - count, 0);
        const Vec2 corner = Vec2(index % columnCount + emptyCells * shareOfGap, rowCount - 1 - row) * cell;
        a_item.SetPivot(Vec2(0.5f));
        a_item.SetAnchors(corner, corner + cell);
        a_item.SetOffsets(Vec2(spacing), Vec2(-spacing));
        ++index;
    });
}

} // namespace cb
