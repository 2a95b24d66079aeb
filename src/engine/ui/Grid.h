// Children in cells of one size, from left to right and then downwards.
#pragma once

#include "engine/ui/Layout.h"

namespace cb {

class Grid : public Layout, public Measurable {
public:
    static void Describe(Type<Grid>& a_type);

    Vec2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vec2 a_size);
    // 0 gives as many as the width holds.
    int Columns() const { return m_columns; }
    void SetColumns(int a_columns);

    void Arrange(int a_axis) override;
    float PreferredLength(int a_axis) const override;

    Padding padding;
    Vec2 spacing{0};
    Alignment align{{0.5f, 1}};
    int rows = 0; // above 0, and without columns, the grid grows sideways

private:
    Vec2i CellCounts() const;
    Vec2 BlockSize() const;
    void Changed();

    Vec2 m_cellSize{100};
    int m_columns = 0;
};

} // namespace cb
