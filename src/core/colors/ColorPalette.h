// The colours of the teams, as the local player sees them.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cb {

struct ColorPalette : Asset {
    static void Describe(Type<ColorPalette>& a_type);

    std::string paletteName;
    Color selfColor;
    Color darkSelfColor;
    Color alliesColor;
    Color darkAlliesColor;
    // One for each opposing team, in order.
    std::vector<Color> ennemiesColors;
    std::vector<Color> ennemiesDarkColors;
};

} // namespace cb
