/// Planes in space and the 2D coordinates within them.
#pragma once

#include <Eigen/Geometry>
#include <QPointF>

#include <span>

/// The points x with normal() . x + offset() = 0.
using Plane3d = Eigen::Hyperplane<double, 3>;

/// The plane with the unit normal along (c - a) x (b - a). Collinear points give one of the planes through their line.
Plane3d planeThrough(const Eigen::Vector3d& a, const Eigen::Vector3d& b, const Eigen::Vector3d& c);

/// True when every point is strictly nearer to the plane than `tolerance`.
bool pointsOnPlane(const Plane3d& plane, std::span<const Eigen::Vector3d> points, double tolerance);

/// The result is not finite for a line that is parallel to the plane.
Eigen::Vector3d intersectLinePlane(const Eigen::Vector3d& origin, const Eigen::Vector3d& direction,
                                   const Plane3d& plane);

/// The coordinates of `point` in a plane of unit `normal`. The first axis is `reference` laid into the plane; the x
/// or the z axis stands in for a reference that is within `tolerance` (of the cosine) of the normal.
QPointF projectToPlane2D(const Eigen::Vector3d& point, const Eigen::Vector3d& normal,
                         const Eigen::Vector3d& reference = Eigen::Vector3d::UnitY(), double tolerance = 0.001);
