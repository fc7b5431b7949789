/*
 * Finds perpendiculars, feet and nearest points for lines and segments in space. The functions do
 * not call each other; they share the pattern of solving for a parameter along a direction and
 * then treating the parallel or zero-length case apart.
 */
#include "geometry/primitives/vectors.h"

#include <algorithm>

#include <QtGlobal>

Eigen::Vector3d anyPerpendicular(const Eigen::Vector3d& v) {
    const Eigen::Vector3d size = v.cwiseAbs();
    // Starting from the largest component keeps the result from being zero unless `v` is: (1, 5,
    // 2) gives (0, 2, -5).
    const int largest = size.z() > std::max(size.x(), size.y()) ? 2 : size.y() > size.x() ? 1 : 0;
    const int next = (largest + 1) % 3;
    Eigen::Vector3d result = Eigen::Vector3d::Zero();
    result[next] = -v[largest];
    result[largest] = v[next];
    return result;
}

Eigen::Vector3d projectOntoLine(const Eigen::Vector3d& origin, const Eigen::Vector3d& direction,
                                const Eigen::Vector3d& point) {
    // Dividing by the squared length allows a direction of any length except zero.
    return origin + (point - origin).dot(direction) / direction.squaredNorm() * direction;
}

std::optional<Eigen::Vector3d> perpendicularFoot(const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                                                 const Eigen::Vector3d& point) {
    const Eigen::Vector3d along = b - a;
    const double t = (point - a).dot(along) / along.squaredNorm();
    // When `a` equals `b`, t is 0 / 0, and the negated test rejects that NaN as well.
    if (!(t > 0 && t < 1))
        return std::nullopt;
    const Eigen::Vector3d foot = a + t * along;
    // Heights are left out, so a foot straight above or below the point counts as the point
    // itself.
    if (qFuzzyCompare(foot.x(), point.x()) && qFuzzyCompare(foot.y(), point.y()))
        return std::nullopt;
    return foot;
}

Eigen::Vector3d segmentPointNearestRay(const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                                       const Eigen::Vector3d& rayOrigin, const Eigen::Vector3d& rayDirection) {
    // Below this squared sine of the angle between them, segment and ray count as parallel.
    constexpr double kParallelBelow = 1e-10;
    const Eigen::Vector3d along = b - a;
    const Eigen::Vector3d v = rayDirection.normalized();
    const double length = along.norm();
    const auto nearerEnd = [&] { return (a - rayOrigin).norm() <= (b - rayOrigin).norm() ? a : b; };
    if (!(length > 0))
        return nearerEnd();
    const Eigen::Vector3d u = along / length;
    const double uv = u.dot(v);
    // The squared sine of the angle between the two unit vectors, and the divisor for s.
    const double determinant = 1 - uv * uv;
    if (!(determinant >= kParallelBelow))
        return nearerEnd();
    const Eigen::Vector3d w = a - rayOrigin;
    // s is the distance from `a` at which the two infinite lines are closest; the clamp then holds
    // it to the segment. For a segment from 0 to 10 on the x axis and a ray down from (4, 0, 5), s
    // is 4.
    const double s = (uv * v.dot(w) - u.dot(w)) / determinant;
    return a + std::clamp(s, 0.0, length) * u;
}

std::pair<Eigen::Vector3d, Eigen::Vector3d> CadUtils::closestPointsOfLines(const Line3d& first, const Line3d& second) {
    constexpr double kParallelBelow = 1e-5;
    // Both results count from this point, so the parallel case can return it as it stands.
    const Eigen::Vector3d base = first.pointAt(1);
    const Eigen::Vector3d between = base - second.origin();
    const double a = first.direction().squaredNorm();
    const double b = first.direction().dot(second.direction());
    const double c = second.direction().squaredNorm();
    const double d = first.direction().dot(between);
    const double e = second.direction().dot(between);
    // This is the squared product of both lengths and the sine. For unit directions the limit
    // means a sine of about 0.003; shorter directions reach it at wider angles.
    const double determinant = a * c - b * b;
    // With the first point fixed, d / b and e / c agree for parallel lines, and the larger divisor
    // loses less to rounding.
    if (determinant < kParallelBelow)
        return {base, second.pointAt(c < b ? d / b : e / c)};
    return {base + (b * e - c * d) / determinant * first.direction(), second.pointAt((a * e - b * d) / determinant)};
}
