// Vectors, rectangles and flat transforms. y points up; angles are degrees, counter-clockwise.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

// Not-a-number gives 0.
constexpr float Clamp01(float a_value)
{
    return a_value > 0 ? std::min(a_value, 1.0f) : 0.0f;
}

// a_t is not clamped.
template <class T>
constexpr T Lerp(const T& a_from, const T& a_to, float a_t)
{
    return a_from + (a_to - a_from) * a_t;
}

// Where a_value lies between the two ends, from 0 to 1; 0 when the ends meet.
constexpr float InverseLerp(float a_from, float a_to, float a_value)
{
    return a_from == a_to ? 0.0f : Clamp01((a_value - a_from) / (a_to - a_from));
}

// The signed shortest turn between two angles, from -180 to 180.
inline float DeltaAngle(float a_from, float a_to)
{
    return std::remainder(a_to - a_from, 360.0f);
}

inline Vec2 Direction(float a_degrees)
{
    const float radians = glm::radians(a_degrees);
    return {std::cos(radians), std::sin(radians)};
}

inline float AngleOf(Vec2 a_direction)
{
    return glm::degrees(std::atan2(a_direction.y, a_direction.x));
}

// The unit vector of the same direction, or zero for a vector too short to have one.
inline Vec2 Normalized(Vec2 a_vector)
{
    const float length = glm::length(a_vector);
    return length > 1e-6f ? a_vector / length : Vec2(0);
}

inline bool IsFinite(Vec2 a_vector)
{
    return std::isfinite(a_vector.x) && std::isfinite(a_vector.y);
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromCenter(Vec2 a_center, Vec2 a_size) { return {a_center - a_size * 0.5f, a_center + a_size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 a_point) const
    {
        return a_point.x >= min.x && a_point.x <= max.x && a_point.y >= min.y && a_point.y <= max.y;
    }
    bool Overlaps(const Rect& a_other) const { return !Intersection(a_other).IsEmpty(); }
    Rect Intersection(const Rect& a_other) const { return {glm::max(min, a_other.min), glm::min(max, a_other.max)}; }
    Rect Union(const Rect& a_other) const { return {glm::min(min, a_other.min), glm::max(max, a_other.max)}; }
    bool operator==(const Rect&) const = default;
};

// A flat affine transform: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    // Scales, then rotates, then moves.
    static Affine From(Vec2 a_position, float a_degrees, Vec2 a_scale)
    {
        const Vec2 axis = a_degrees == 0 ? Vec2(1, 0) : Direction(a_degrees);
        return {axis * a_scale.x, Vec2(-axis.y, axis.x) * a_scale.y, a_position};
    }

    Vec2 Point(Vec2 a_point) const { return Vector(a_point) + origin; }
    Vec2 Vector(Vec2 a_vector) const { return x * a_vector.x + y * a_vector.y; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    bool IsInvertible() const { return std::abs(Determinant()) > 1e-20f; }

    // A collapsed transform has no inverse; the result then sends every point to zero.
    Affine Inverse() const
    {
        const float factor = IsInvertible() ? 1 / Determinant() : 0;
        Affine inverse{Vec2(y.y, -x.y) * factor, Vec2(-y.x, x.x) * factor, Vec2(0)};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    // The upright rectangle around the transformed one.
    Rect Bounds(const Rect& a_rect) const
    {
        const Vec2 size = a_rect.Size();
        return Rect::FromCenter(Point(a_rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }

    // Applies a_inner first.
    Affine operator*(const Affine& a_inner) const
    {
        return {Vector(a_inner.x), Vector(a_inner.y), Point(a_inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

} // namespace cb
