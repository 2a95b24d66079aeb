// Small operations on bit sets, flat vectors and graphics.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace cb::CommonExtension {

// Whether every bit of a_flag is set. Integers and enumerations mix freely.
constexpr bool HasFlags(auto a_value, auto a_flag)
{
    return (static_cast<uint32_t>(a_value) & static_cast<uint32_t>(a_flag)) == static_cast<uint32_t>(a_flag);
}

constexpr bool HasAtLeastOneFlag(auto a_value, auto a_flag)
{
    return (static_cast<uint32_t>(a_value) & static_cast<uint32_t>(a_flag)) != 0;
}

// Counter-clockwise.
inline Vec2 Rotate(Vec2 a_vector, float a_degrees)
{
    return Affine::From(Vec2(0), a_degrees, Vec2(1)).Vector(a_vector);
}

inline float Cross(Vec2 a_v, Vec2 a_w)
{
    return a_v.x * a_w.y - a_v.y * a_w.x;
}

// Changes the alpha of a graphic's colour and keeps its red, green and blue.
template <class T>
T& SetAlpha(T& a_graphic, float a_alpha)
{
    a_graphic.color.a = a_alpha;
    return a_graphic;
}

} // namespace cb::CommonExtension
