/// The solver behind both averagings, whose problems are small and sparse. Includes Ceres.
#pragma once

#include "core/progress/approximator.h"
#include "sfm/adjustment/carrying_callback.h"

#include <ceres/problem.h>
#include <ceres/solver.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace multiview::sfm {

/// Moves a stepper on at every iteration of the solver by a part of what is left of it, short of its end: the number
/// of iterations is not known ahead.
class GraphSolverSteps final : public CarryingCallback {
public:
    explicit GraphSolverSteps(Approximator::Stepper& steps) : m_steps(steps) {}

private:
    void onIteration(const ceres::IterationSummary&) override {
        constexpr std::uint64_t kPartOfTheRest = 16;
        const std::uint64_t current = m_steps.current();
        if (current + 1 < m_steps.total())
            m_steps.advance(std::max<std::uint64_t>((m_steps.total() - current) / kPartOfTheRest, 1));
    }

    Approximator::Stepper& m_steps;
};

/// Whether the solution is usable. It runs on one thread, which gives the same bits on every run. `steps`, when given,
/// move on at every iteration, and are completed at the end.
inline bool solveGraphProblem(ceres::Problem& problem, Approximator::Stepper* steps = nullptr) {
    ceres::Solver::Options options;
    options.max_num_iterations = 300;
    options.logging_type = ceres::SILENT;
    std::optional<GraphSolverSteps> callback;
    if (steps)
        options.callbacks.push_back(&callback.emplace(*steps));
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);
    if (callback)
        callback->rethrow();
    if (steps)
        steps->complete();
    return summary.IsSolutionUsable();
}

} // namespace multiview::sfm
