/// The decompositions that the solvers share, compiled once.
#pragma once

#include "multiview/types.h"

#include <optional>
#include <span>

namespace multiview {

/// The unit vector x that makes x' M x smallest, for a symmetric M. Nothing when M is not finite.
std::optional<Vec4> smallestEigenvector(const Eigen::Matrix4d& symmetric);
std::optional<Eigen::VectorXd> smallestEigenvector(const Eigen::MatrixXd& symmetric);

/// Solves M x = b for a symmetric, positive M.
Eigen::VectorXd solvePositive(const Eigen::MatrixXd& symmetric, const Eigen::VectorXd& rightSide);

/// The rotation about `angleAxis` by its length in radians.
Mat3 rotationOf(const Vec3& angleAxis);

/// The direct linear transform: the 3 x (N + 1) matrix that takes the `chosen` homogeneous `points` (of the plane, N =
/// 2, or of space, N = 3) to their `pixels`. Both sides are centred and scaled first.
template <int N>
std::optional<Eigen::Matrix<double, 3, N + 1>> fitProjectiveMap(std::span<const Eigen::Vector<double, N>> points,
                                                                std::span<const Vec2> pixels,
                                                                std::span<const Index> chosen);

} // namespace multiview
