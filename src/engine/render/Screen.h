// The part of the window that the game is drawn in. Screen positions are its pixels, from its bottom left corner.
#pragma once

#include "engine/base/Math.h"

namespace cb {

class Screen {
public:
    // A window outside these proportions gets bars.
    static constexpr float kMinAspect = 4.0f / 3;
    static constexpr float kMaxAspect = 21.0f / 9;

    static Vec2i Size();
    static float Aspect();
    static float Dpi();

    // The thickness of the left and bottom bars.
    static Vec2i Offset();
    static Vec2i WindowSize();

    // For the window, and for tests that have none. In pixels.
    static void SetWindowSize(Vec2i a_size);
    static void SetDpi(float a_dpi);
};

} // namespace cb
