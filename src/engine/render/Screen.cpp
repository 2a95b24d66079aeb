/*
 * Holds the window's size and fits the drawn area into it, cutting whichever side breaks the
 * limits on proportions.
 */
#include "engine/render/Screen.h"

namespace cb {

namespace {

struct Metrics {
    Vec2i window{1280, 720};
    Vec2i size{1280, 720};
    float dpi = 96;
} metrics;

} // namespace

Vec2i Screen::Size()
{
    return metrics.size;
}

float Screen::Aspect()
{
    return static_cast<float>(metrics.size.x) / static_cast<float>(metrics.size.y);
}

float Screen::Dpi()
{
    return metrics.dpi;
}

Vec2i Screen::Offset()
{
    return (metrics.window - metrics.size) / 2;
}

Vec2i Screen::WindowSize()
{
    return metrics.window;
}

void Screen::SetWindowSize(Vec2i a_size)
{
    // At least one pixel a side, so that Aspect does not divide by zero.
    metrics.window = glm::max(a_size, Vec2i(1));
    const Vec2 window(metrics.window);
    // At most one side shrinks: a 2560 by 1080 window is drawn as 2520 by 1080, and Offset gives
    // (20, 0).
    metrics.size = glm::round(glm::min(window, Vec2(window.y * kMaxAspect, window.x / kMinAspect)));
}

void Screen::SetDpi(float a_dpi)
{
    metrics.dpi = a_dpi;
}

} // namespace cb
