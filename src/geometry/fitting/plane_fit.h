/// Planes through sets of points. All fits are repeatable and may run on any thread.
#pragma once

#include "geometry/primitives/plane.h"

#include <optional>
#include <span>

/// One point gives the plane with the normal -`reference`, two the plane that also holds the direction at right angles
/// to their line and to `reference`; with a zero reference these give none. Three points give their plane, and more
/// the robust or the least-squares fit. The side to which the normal points is then arbitrary.
std::optional<Plane3d> fitPlane(std::span<const Eigen::Vector3d> points, const Eigen::Vector3d& reference, bool robust);

/// None for fewer than three points.
std::optional<Plane3d> fitPlaneLeastSquares(std::span<const Eigen::Vector3d> points);

struct RobustPlaneFit {
    Plane3d plane;
    double medianResidual = 0;
};

/// Least median of squares: the plane of the best sampled triple, not refitted. None for fewer than four points, or
/// when no residual is finite. Repeated calls with one number of points allocate nothing.
std::optional<RobustPlaneFit> fitPlaneRobust(std::span<const Eigen::Vector3d> points, double outlierRatio = 0.5,
                                             double confidence = 0.99);
