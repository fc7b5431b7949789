/// Least median of squares (Rousseeuw 1984): the model whose middle error is smallest. It needs no threshold, and bears
/// outliers up to a share that the caller names.
///
/// A kernel has `Model`, `kSampleSize`, `size`, `fit` and `squaredError`, as for `acRansac`; errors are in any unit.
#pragma once

#include "multiview/robust/random_sampler.h"

#include <limits>
#include <optional>

namespace multiview {

struct LeastMedianOptions {
    double outlierRatio = 0.5; ///< Below 1.
    double confidence = 0.99;
};

template <class Model>
struct LeastMedianResult {
    Model model;
    double squaredError = 0; ///< The error that the share `outlierRatio` of the data exceeds.
};

/// Nothing for fewer data than a sample, or when no sample gives a model. Degenerate samples are drawn again.
template <class Kernel>
std::optional<LeastMedianResult<typename Kernel::Model>> leastMedianOfSquares(const Kernel& kernel,
                                                                              const LeastMedianOptions& options = {}) {
    constexpr int kDrawsPerSample = 10;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::size_t count = kernel.size();
    if (count < std::size_t(Kernel::kSampleSize))
        return std::nullopt;

    // A model fits its own sample, so the error that rates it must lie beyond that.
    const std::size_t share = std::size_t((1 - options.outlierRatio) * double(count));
    const std::size_t rank = std::min(std::max<std::size_t>(share, Kernel::kSampleSize), count - 1);
    const double samples = samplesNeeded(1 - options.outlierRatio, Kernel::kSampleSize, options.confidence);

    RandomSampler sampler(count);
    std::vector<double> errors(count);
    std::optional<LeastMedianResult<typename Kernel::Model>> best;
    for (int draws = 0, usable = 0; usable < samples && draws < kDrawsPerSample * samples; ++draws) {
        const auto models = kernel.fit(sampler.draw(Kernel::kSampleSize));
        usable += !models.empty();
        for (const auto& model : models) {
            for (Index i = 0; i < count; ++i)
                errors[i] = std::fmin(kernel.squaredError(model, i), kInfinity);
            std::nth_element(errors.begin(), errors.begin() + rank, errors.end());
            if (errors[rank] < (best ? best->squaredError : kInfinity))
                best = {model, errors[rank]};
        }
    }
    return best;
}

} // namespace multiview
