// Intersections and projections of lines and segments.
#pragma once

#include "engine/base/Math.h"

namespace cb::MathUtils {

namespace M2D {

// Whether the segments p-p2 and q-q2 cross; parallel ones never do. a_intersection is zero when they do not.
bool SegmentIntersection(Vec2& a_intersection, Vec2 a_p, Vec2 a_p2, Vec2 a_q, Vec2 a_q2);

// A line whose two points coincide gives that point.
Vec2 GetProjectedPointOnLine(Vec2 a_point, Vec2 a_start, Vec2 a_end);

// a_result is the projection on the line; the answer is whether it lies between the ends.
bool GetProjectedPointOnSegment(Vec2 a_point, Vec2 a_start, Vec2 a_end, Vec2& a_result);

Vec2 GetClampedProjectedPointOnSegment(Vec2 a_point, Vec2 a_start, Vec2 a_end);

} // namespace M2D

namespace M3D {

// Whether two lines, each a point and a direction, meet. a_intersection is zero when they do not.
bool LineLineIntersection(Vec3& a_intersection, Vec3 a_linePoint1, Vec3 a_lineVec1, Vec3 a_linePoint2, Vec3 a_lineVec2);

} // namespace M3D

} // namespace cb::MathUtils
