/// Membrane interpolation: cells take the solution of Laplace's equation, with the valid cells around them as fixed
/// values. A cell is valid when it is finite and not `noData`; other cells and the grid's edge are free boundaries.
///
/// Cells that no valid cell can reach keep their values, and the functions then return false. With a `halter`, a stop
/// throws `StopError` and may leave some of the cells filled.
#pragma once

#include "core/progress/approximator_halter.h"
#include "geometry/grid/regions.h"

namespace Interpolation {

/// Scripts pass these numbers. OUTER and ALL behave alike.
enum FillMode { NONE = 0, INNER = 1, OUTER = 2, ALL = 3 };

using Mask = Eigen::MatrixX<std::uint8_t>;

/// Interpolates the cells whose mask is not zero. Throws std::invalid_argument when the sizes differ.
bool interpolate(Eigen::Ref<Eigen::MatrixXd> block, const Mask& mask, double noData,
                 const ApproximatorHalter* halter = nullptr);
bool interpolate(Eigen::Ref<Eigen::MatrixXf> block, const Mask& mask, float noData,
                 const ApproximatorHalter* halter = nullptr);

/// Interpolates one region of labelRegions. One at the grid's edge is filled only with `force` in the modes OUTER
/// and ALL. Returns whether the region was filled.
bool interpolateRegion(Eigen::MatrixXd& grid, const Eigen::MatrixXi& labels, const HoleRegion& region, double noData,
                       FillMode fillMode, bool force, const ApproximatorHalter* halter = nullptr);
bool interpolateRegion(Eigen::MatrixXf& grid, const Eigen::MatrixXi& labels, const HoleRegion& region, float noData,
                       FillMode fillMode, bool force, const ApproximatorHalter* halter = nullptr);

} // namespace Interpolation
