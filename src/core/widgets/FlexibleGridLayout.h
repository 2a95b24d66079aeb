// Gives a grid square cells that fill its width, in a number of columns that follows the shape of the screen.
#pragma once

#include "core/utility/ByScreenRatio.h"

namespace cb {

class Grid;

class FlexibleGridLayout : public Component {
public:
    static void Describe(Type<FlexibleGridLayout>& a_type);

    void ResizeCells();

    Ref<Grid> gridLayoutGroup;
    IntByScreenRatio gridConstrainCount;

private:
    void OnStart() override;
};

} // namespace cb
