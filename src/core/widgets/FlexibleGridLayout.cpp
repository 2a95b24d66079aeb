/*
 * Sizes a grid's cells at the start and again whenever its rectangle is resized, taking the number
 * of columns from the screen's ratio.
 */
#include "core/widgets/FlexibleGridLayout.h"

#include "core/utility/DeviceUtils.h"
#include "engine/scene/Type.h"
#include "engine/ui/Grid.h"

namespace cb {

void FlexibleGridLayout::Describe(Type<FlexibleGridLayout>& a_type)
{
    a_type.Field("gridLayoutGroup", &FlexibleGridLayout::gridLayoutGroup);
    a_type.Field("gridConstrainCount", &FlexibleGridLayout::gridConstrainCount);
}

void FlexibleGridLayout::OnStart()
{
    gridLayoutGroup->GetRect().resized.Connect(*this, &FlexibleGridLayout::ResizeCells);
    ResizeCells();
}

void FlexibleGridLayout::ResizeCells()
{
    // A resized window reaches the rectangles before the root has seen it.
    DeviceUtils::UpdateCache();
    Grid& grid = *gridLayoutGroup;
    // At least one column, since the width is divided by this number.
    const int columns = std::max(gridConstrainCount.GetValue(), 1);
    // There is one gap fewer than columns. A width of 1000 with padding 20, spacing 10 and 4
    // columns leaves 950, so each cell is 237.5 wide and high.
    const float width = grid.GetRect().Width() - grid.padding.Total(kAxisX) - grid.spacing.x * (columns - 1);
    grid.SetColumns(columns);
    grid.SetCellSize(Vec2(width / columns));
}

} // namespace cb
