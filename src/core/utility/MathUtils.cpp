/*
 * Solves intersections and projections by expressing a point as a fraction of the way along a
 * line. The 2D projections share ProjectionRatio and differ in whether they clamp the fraction,
 * report it as out of range or use it as it is.
 */
#include "core/utility/MathUtils.h"

#include "core/utility/CommonExtension.h"

namespace cb::MathUtils {
namespace {

// Where the point's projection falls: 0 at a_start and 1 at a_end.
float ProjectionRatio(Vec2 a_point, Vec2 a_start, Vec2 a_end)
{
    const Vec2 line = a_end - a_start;
    const float squaredLength = glm::dot(line, line);
    // Coinciding ends give 0, hence the start point, and avoid a division by zero.
    return squaredLength > 0 ? glm::dot(a_point - a_start, line) / squaredLength : 0;
}

bool IsBetweenEnds(float a_ratio)
{
    return a_ratio >= 0 && a_ratio <= 1;
}

} // namespace

bool M2D::SegmentIntersection(Vec2& a_intersection, Vec2 a_p, Vec2 a_p2, Vec2 a_q, Vec2 a_q2)
{
    using CommonExtension::Cross;
    // Set first, so that both early returns leave a zero result.
    a_intersection = Vec2(0);
    const Vec2 r = a_p2 - a_p;
    const Vec2 s = a_q2 - a_q;
    const float cross = Cross(r, s);
    // Also the case for overlapping segments on one line, and for a segment of zero length.
    if (cross == 0)
        return false;
    // For (0,0)-(4,0) and (1,-1)-(1,1), cross is 8, alongP is 2 / 8 = 0.25 and alongQ is 4 / 8 =
    // 0.5, so they meet at (1,0).
    const float alongP = Cross(a_q - a_p, s) / cross;
    const float alongQ = Cross(a_q - a_p, r) / cross;
    if (!IsBetweenEnds(alongP) || !IsBetweenEnds(alongQ))
        return false;
    a_intersection = a_p + alongP * r;
    return true;
}

Vec2 M2D::GetProjectedPointOnLine(Vec2 a_point, Vec2 a_start, Vec2 a_end)
{
    return Lerp(a_start, a_end, ProjectionRatio(a_point, a_start, a_end));
}

bool M2D::GetProjectedPointOnSegment(Vec2 a_point, Vec2 a_start, Vec2 a_end, Vec2& a_result)
{
    const float ratio = ProjectionRatio(a_point, a_start, a_end);
    // Written even when the answer is false.
    a_result = Lerp(a_start, a_end, ratio);
    return IsBetweenEnds(ratio);
}

Vec2 M2D::GetClampedProjectedPointOnSegment(Vec2 a_point, Vec2 a_start, Vec2 a_end)
{
    return Lerp(a_start, a_end, Clamp01(ProjectionRatio(a_point, a_start, a_end)));
}

bool M3D::LineLineIntersection(Vec3& a_intersection, Vec3 a_linePoint1, Vec3 a_lineVec1, Vec3 a_linePoint2,
                               Vec3 a_lineVec2)
{
    constexpr float kTolerance = 0.0001f;
    const Vec3 between = a_linePoint2 - a_linePoint1;
    const Vec3 normal = glm::cross(a_lineVec1, a_lineVec2);
    const float squaredLength = glm::dot(normal, normal);
    // The lines meet if they share a plane, so that the vector between them has no part along the
    // normal, and are not parallel. The vectors are not normalised, so the lengths of the
    // directions affect both tests.
    const bool meet = std::abs(glm::dot(between, normal)) < kTolerance && squaredLength > kTolerance;
    a_intersection = Vec3(0);
    if (meet)
        a_intersection =
            a_linePoint1 + a_lineVec1 * (glm::dot(glm::cross(between, a_lineVec2), normal) / squaredLength);
    return meet;
}

} // namespace cb::MathUtils
