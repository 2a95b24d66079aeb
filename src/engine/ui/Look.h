// What a node hands down to every graphic below it while a canvas is drawn.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace cb {

struct Look {
    Color tint = kWhite;
    float saturation = 1;
    Affine warp; // moves what is seen and not what is pressed, in world space
};

} // namespace cb
