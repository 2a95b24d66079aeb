// Shares its rectangle among its active children, in a grid that is as square as its number of rows allows.
#pragma once

#include "engine/ui/Layout.h"

namespace cb {

class SmartGridLayout : public Layout {
public:
    enum class EAlignment { Left, Center, Right };

    static void Describe(Type<SmartGridLayout>& a_type);

    void Rebuild();
    void Arrange(int a_axis) override;

    int maxRow = 2;
    float spacing = 0;                         // Inside each cell, on every side.
    EAlignment alignment = EAlignment::Center; // Of a last row that is not full.

    // What the last rebuild came to.
    int columnCount = 0;
    int rowCount = 0;
};

} // namespace cb
