/// The solver behind both averagings, whose problems are small and sparse. Includes Ceres.
#pragma once

#include <ceres/problem.h>
#include <ceres/solver.h>

namespace multiview::sfm {

/// Whether the solution is usable. It runs on one thread, which gives the same bits on every run.
inline bool solveGraphProblem(ceres::Problem& problem) {
    ceres::Solver::Options options;
    options.max_num_iterations = 300;
    options.logging_type = ceres::SILENT;
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);
    return summary.IsSolutionUsable();
}

} // namespace multiview::sfm
