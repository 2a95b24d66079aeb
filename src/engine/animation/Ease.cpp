/*
 * Maps a progress from 0 to 1 onto a shape. Only the "in" curves are written out; Out and InOut
 * build the others by mirroring them, and Eased picks one and pins both ends.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

namespace cb {
namespace {

float Quad(float a_t)
{
    return a_t * a_t;
}

float Cubic(float a_t)
{
    return a_t * a_t * a_t;
}

float Sine(float a_t)
{
    return 1 - std::cos(a_t * kPi / 2);
}

// Draws back by a tenth before it leaves.
float Back(float a_t)
{
    constexpr float kOvershoot = 1.70158f;
    return a_t * a_t * ((kOvershoot + 1) * a_t - kOvershoot);
}

// The highest of four parabolas, each half as wide as the next.
float Bounce(float a_t)
{
    float height = 0;
    // The half widths are 4/11, 2/11, 1/11 and 1/22, around peaks at 1, 5/11, 2/11 and 1/22.
    // Neighbours therefore meet at height 0, and the tops are 1, 1/4, 1/16 and 1/64.
    for (float halfWidth = 4 / 11.0f, peak = 1; halfWidth > 0.04f; peak -= halfWidth * 1.5f, halfWidth /= 2)
        height = std::max(height, Quad(11 / 4.0f) * (Quad(halfWidth) - Quad(a_t - peak)));
    return height;
}

float Elastic(float a_t)
{
    return std::exp2(10 * (a_t - 1)) * std::cos((a_t - 1) * 2 * kPi / 0.3f);
}

float Out(float (*a_in)(float), float a_t)
{
    // Turns the curve by half a turn: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - a_in(1 - a_t);
}

float InOut(float (*a_in)(float), float a_t)
{
    // Each half is the curve at half size: Quad at 0.75 gives (1 + 0.75) / 2 = 0.875.
    return a_t < 0.5f ? a_in(2 * a_t) / 2 : (1 + Out(a_in, 2 * a_t - 1)) / 2;
}

} // namespace

float Eased(EEase a_ease, float a_progress)
{
    const float t = Clamp01(a_progress);
    // Elastic does not quite reach 0 at its start, and Step has to give 1 at the end, so the ends
    // are settled before the switch.
    if (t == 0 || t == 1)
        return t;

    switch (a_ease) {
    case EEase::Linear:
        break;
    case EEase::Step:
        return 0;
    case EEase::Smooth:
        return t * t * (3 - 2 * t);
    case EEase::InQuad:
        return Quad(t);
    case EEase::OutQuad:
        return Out(Quad, t);
    case EEase::InOutQuad:
        return InOut(Quad, t);
    case EEase::InCubic:
        return Cubic(t);
    case EEase::OutCubic:
        return Out(Cubic, t);
    case EEase::InOutCubic:
        return InOut(Cubic, t);
    case EEase::InSine:
        return Sine(t);
    case EEase::OutSine:
        return Out(Sine, t);
    case EEase::InOutSine:
        return InOut(Sine, t);
    case EEase::InBack:
        return Back(t);
    case EEase::OutBack:
        return Out(Back, t);
    case EEase::OutBounce:
        return Out(Bounce, t);
    case EEase::OutElastic:
        return Out(Elastic, t);
    }
    return t;
}

} // namespace cb
