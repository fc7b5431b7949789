/// Least squares for colour offsets that are known only by their differences.
#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <utility>
#include <vector>

namespace Approximator {
class Proxy;
}

struct OffsetProblem {
    /// The offset `a` plus `step` should equal the offset `b`. Misses beyond two levels of 255 count only linearly
    /// (Huber's loss): such steps come from the scene more often than from the exposure.
    struct Seam {
        std::uint32_t a;
        std::uint32_t b;
        Eigen::Vector3d step;
    };

    std::uint32_t offsetCount = 0;
    /// Pairs of offsets that should be equal.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> neighbours;
    std::vector<Seam> seams;
};

/// Red, green and blue of each offset, as far as five damped Gauss-Newton steps from zero get. Throws `StopError`.
Eigen::MatrixX3d solveOffsets(const OffsetProblem& problem, Approximator::Proxy& progress);
