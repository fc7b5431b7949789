#pragma once

#include "multiview/solvers/linear_algebra.h"

namespace multiview {

/// Levenberg-Marquardt over N parameters with numeric derivatives, to polish the model of a robust estimate.
/// `residualsOf(model)` gives an `Eigen::VectorXd`; `moved(model, step)` the model after a step whose entries are
/// about as large as angles in radians.
template <int N, class Model, class Residuals, class Move>
Model minimiseSquares(Model model, Residuals residualsOf, Move moved) {
    using Step = Eigen::Vector<double, N>;
    constexpr int kMaxIterations = 10;
    constexpr double kDifference = 1e-7;
    constexpr double kMinGain = 1e-4;

    Eigen::VectorXd residuals = residualsOf(model);
    Eigen::Matrix<double, Eigen::Dynamic, N> jacobian(residuals.size(), N);
    double damping = 1e-6;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        for (int i = 0; i < N; ++i)
            jacobian.col(i) = (residualsOf(moved(model, Step(kDifference * Step::Unit(i)))) - residuals) / kDifference;
        Eigen::Matrix<double, N, N> normal = jacobian.transpose().lazyProduct(jacobian);
        normal.diagonal() *= 1 + damping;
        const Step gradient = jacobian.transpose().lazyProduct(residuals);
        const Model candidate = moved(model, Step(-solvePositive(normal, gradient)));

        Eigen::VectorXd candidateResiduals = residualsOf(candidate);
        const double gain = 1 - candidateResiduals.squaredNorm() / residuals.squaredNorm();
        if (!(gain >= 0)) {
            damping *= 100;
            continue;
        }
        model = candidate;
        residuals = std::move(candidateResiduals);
        if (gain < kMinGain)
            break;
    }
    return model;
}

} // namespace multiview
