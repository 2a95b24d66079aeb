// The shape of the screen, as camera and layout code reads it.
#pragma once

#include "engine/render/Screen.h"

namespace cb {

struct DeviceUtils {
    // Width over height. The root refreshes it at each frame, since a window can be resized.
    static inline float screenRatio = 16.0f / 9;

    static void UpdateCache() { screenRatio = Screen::Aspect(); }
};

} // namespace cb
