/*
 * Constructs planes from points, tests points against them, and intersects or projects onto them.
 * The functions are independent and keep no state.
 */
#include "geometry/primitives/plane.h"

#include <algorithm>
#include <limits>

Plane3d planeThrough(const Eigen::Vector3d& a, const Eigen::Vector3d& b, const Eigen::Vector3d& c) {
    const Eigen::Vector3d u = c - a;
    const Eigen::Vector3d w = b - a;
    const Eigen::Vector3d normal = u.cross(w);
    const double length = normal.norm();
    // The cross product is |u| |w| times the sine of their angle, so this asks whether the sine
    // exceeds rounding. Written as a negation, it lets NaN input give a NaN plane instead of an
    // arbitrary one.
    if (!(length <= u.norm() * w.norm() * std::numeric_limits<double>::epsilon()))
        return Plane3d(normal / length, a);
    // One of the two may be zero when points coincide, so the longer one gives the line. If both
    // are zero, the plane is level.
    const Eigen::Vector3d& line = u.squaredNorm() > w.squaredNorm() ? u : w;
    return Plane3d(line.isZero(0) ? Eigen::Vector3d::UnitZ() : line.unitOrthogonal(), a);
}

bool pointsOnPlane(const Plane3d& plane, std::span<const Eigen::Vector3d> points, double tolerance) {
    return std::ranges::all_of(points, [&](const auto& point) { return plane.absDistance(point) < tolerance; });
}

Eigen::Vector3d intersectLinePlane(const Eigen::Vector3d& origin, const Eigen::Vector3d& direction,
                                   const Plane3d& plane) {
    // From z = 10 along (0, 0, -2) to the plane z = 0, the factor is 10 / -2 = -5 and the result z
    // = 0. The point may lie behind the origin.
    return origin - plane.signedDistance(origin) / plane.normal().dot(direction) * direction;
}

QPointF projectToPlane2D(const Eigen::Vector3d& point, const Eigen::Vector3d& normal, const Eigen::Vector3d& reference,
                         double tolerance) {
    const auto isAlongNormal = [&](const Eigen::Vector3d& axis) { return std::abs(normal.dot(axis)) > 1 - tolerance; };
    Eigen::Vector3d axis = reference;
    // A reference along the normal would leave almost nothing to normalise below. The cosine test
    // expects a reference of unit length.
    if (isAlongNormal(axis))
        axis = Eigen::Vector3d::Unit(isAlongNormal(Eigen::Vector3d::UnitX()) ? 2 : 0);
    const Eigen::Vector3d u = (axis - normal.dot(axis) * normal).normalized();
    // Coordinates count from the world origin. With normal z and reference y, (3, 4, 0) becomes
    // (4, -3).
    return {point.dot(u), point.dot(normal.cross(u))};
}
