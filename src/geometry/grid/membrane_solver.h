/// The linear solver behind the membrane interpolation. Its time and memory grow in step with the number of cells.
#pragma once

#include "core/progress/approximator_halter.h"

#include <Eigen/SparseCore>

#include <vector>

namespace Interpolation {

struct Cell {
    Eigen::Index row;
    Eigen::Index column;
};

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, Eigen::Index>;

/// `matrix` is symmetric and positive definite, holds both triangles, and couples only neighbouring `cells`.
/// Small systems are solved exactly, and large ones until the residual is `tolerance` times the right-hand side.
/// With `halter`, a stop throws `StopError` between iterations.
Eigen::VectorXd solveMembrane(const SparseMatrix& matrix, const Eigen::VectorXd& rightSide,
                              const std::vector<Cell>& cells, double tolerance,
                              const ApproximatorHalter* halter = nullptr);

} // namespace Interpolation
