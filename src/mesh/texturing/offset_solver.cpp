// The normal equations are one graph Laplacian for all three channels. Solving those is many times faster than giving
// the residuals to a general solver.
#include "mesh/texturing/offset_solver.h"

#include "core/log.h"
#include "core/progress/approximator.h"

#include <Eigen/IterativeLinearSolvers>
#include <tbb/parallel_for.h>

namespace {

using Laplacian = Eigen::SparseMatrix<double, Eigen::RowMajor>;

constexpr double kHuberScale = 2;
constexpr int kMaxIterations = 5;
constexpr double kFunctionTolerance = 1e-3;
/// Relative to the diagonal. Nothing else ties the offsets to zero.
constexpr double kFirstDamping = 1e-4;
constexpr double kDampingDecay = 3;
constexpr int kMaxLinearIterations = 500;
constexpr double kLinearTolerance = 0.02;

struct NormalEquations {
    Laplacian matrix;
    Eigen::MatrixX3d descent;
    double cost = 0;
};

NormalEquations linearize(const OffsetProblem& problem, const Eigen::MatrixX3d& offsets, double damping) {
    NormalEquations equations{Laplacian(offsets.rows(), offsets.rows()), Eigen::MatrixX3d::Zero(offsets.rows(), 3)};
    Eigen::VectorXd diagonal = Eigen::VectorXd::Zero(offsets.rows());
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(2 * (problem.neighbours.size() + problem.seams.size()) + problem.offsetCount);
    const auto add = [&](std::uint32_t a, std::uint32_t b, const Eigen::RowVector3d& residual, double weight) {
        entries.emplace_back(a, b, -weight);
        entries.emplace_back(b, a, -weight);
        diagonal[a] += weight;
        diagonal[b] += weight;
        equations.descent.row(a) -= weight * residual;
        equations.descent.row(b) += weight * residual;
        // Half the square at weight 1, and Huber's loss at his weights.
        equations.cost += residual.squaredNorm() * weight * (1 - weight / 2);
    };
    for (const auto& [a, b] : problem.neighbours)
        add(a, b, offsets.row(a) - offsets.row(b), 1);
    for (const auto& [a, b, step] : problem.seams) {
        const Eigen::RowVector3d residual = offsets.row(a) + step.transpose() - offsets.row(b);
        add(a, b, residual, kHuberScale / std::max(residual.norm(), kHuberScale));
    }
    for (std::uint32_t i = 0; i < problem.offsetCount; ++i)
        entries.emplace_back(i, i, diagonal[i] * (1 + damping));
    equations.matrix.setFromTriplets(entries.begin(), entries.end());
    return equations;
}

void takeStep(const NormalEquations& equations, Eigen::MatrixX3d& offsets) {
    tbb::parallel_for(0, 3, [&](int channel) {
        Eigen::ConjugateGradient<Laplacian, Eigen::Lower | Eigen::Upper> solver(equations.matrix);
        solver.setMaxIterations(kMaxLinearIterations).setTolerance(kLinearTolerance);
        const Eigen::VectorXd step = solver.solve(equations.descent.col(channel));
        offsets.col(channel) += step;
    });
}

} // namespace

Eigen::MatrixX3d solveOffsets(const OffsetProblem& problem, Approximator::Proxy& progress) {
    // Each iteration counts twice, when its equations are made and when they are solved: each takes seconds on a
    // large mesh.
    const auto stepper = progress.stepper(2 * kMaxIterations);
    Eigen::MatrixX3d offsets = Eigen::MatrixX3d::Zero(problem.offsetCount, 3);
    double damping = kFirstDamping, lastCost = INFINITY;
    for (int iteration = 0; iteration < kMaxIterations && !problem.seams.empty(); ++iteration) {
        stepper->checkHalt();
        const NormalEquations equations = linearize(problem, offsets, damping);
        logOut() << "[color adjustment] iteration " << iteration << ", cost " << equations.cost << '\n';
        if (equations.cost >= std::exchange(lastCost, equations.cost) * (1 - kFunctionTolerance))
            break;
        stepper->advance();
        takeStep(equations, offsets);
        damping /= kDampingDecay;
        stepper->advance();
    }
    stepper->complete();
    return offsets;
}
