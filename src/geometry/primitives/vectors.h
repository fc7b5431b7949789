/// Small helpers on vectors, lines and segments in space. Directions need not be of unit length.
#pragma once

#include <Eigen/Geometry>

#include <optional>
#include <utility>

using Line3d = Eigen::ParametrizedLine<double, 3>;

inline Eigen::Vector3d crossProduct(const Eigen::Vector3d& u, const Eigen::Vector3d& v) {
    return u.cross(v);
}

/// The distance in plan, without z.
inline double planarDistance(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
    return (b - a).head<2>().norm();
}

/// A vector at right angles to `v`, not normalised; zero for zero.
Eigen::Vector3d anyPerpendicular(const Eigen::Vector3d& v);

/// The foot of the perpendicular from `point` onto the line through `origin`.
Eigen::Vector3d projectOntoLine(const Eigen::Vector3d& origin, const Eigen::Vector3d& direction,
                                const Eigen::Vector3d& point);

/// The foot of the perpendicular from `point` when it falls strictly between `a` and `b`. There is none when the foot
/// is the point itself in plan, since no right angle could be shown there.
std::optional<Eigen::Vector3d> perpendicularFoot(const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                                                 const Eigen::Vector3d& point);

/// The point of the segment from `a` to `b` nearest to the ray, clamped to the segment. For a ray along the segment,
/// and for a segment without length, the end nearer to the ray's origin.
Eigen::Vector3d segmentPointNearestRay(const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                                       const Eigen::Vector3d& rayOrigin, const Eigen::Vector3d& rayDirection);

namespace CadUtils {

/// The point of each line that is nearest to the other. For parallel lines the first is origin + direction of `first`.
std::pair<Eigen::Vector3d, Eigen::Vector3d> closestPointsOfLines(const Line3d& first, const Line3d& second);

} // namespace CadUtils
