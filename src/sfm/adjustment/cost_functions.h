/// Makes the terms of the bundle adjustment. The blocks are described in residual_functors.h.
#pragma once

#include "sfm/scene/sfm_data.h"

#include <memory>

namespace ceres {
class CostFunction;
class Manifold;
} // namespace ceres

namespace multiview::sfm {

/// (projection - pixel) / (observationScale * sigma) over the camera, pose and landmark blocks; a spherical camera
/// has no block. A `sigma` of 0 counts as 1. `observedPixel` must stay in place. Null for an unknown kind of camera.
std::unique_ptr<ceres::CostFunction> makeReprojectionCostFunction(const IntrinsicBase& camera,
                                                                  const double* observedPixel, double observationScale,
                                                                  double sigma);

/// Both are over a pose block. `precision` is a standard deviation for each axis.
std::unique_ptr<ceres::CostFunction> makeCenterPriorCostFunction(const Vec3& priorCenter, const Vec3& centerOffset,
                                                                 const Vec3& precision);
std::unique_ptr<ceres::CostFunction> makeMotionPriorCostFunction(const Vec3& priorVelocity, const Vec3& precision);

/// Holds constant the entries of a pose block that the `ExtrinsicMode` bits do not free.
std::unique_ptr<ceres::Manifold> makePoseParameterization(int extrinsicMode);

} // namespace multiview::sfm
