#pragma once

#include "stereo/sampling/depth_pyramid.h"

namespace stereo::cuda {

/// The kernel that makes one pixel of a pyramid level from the level before.
struct GenerateLevel {
    static constexpr int kRadius = 5;
    static constexpr int kTaps = 2 * kRadius + 1;

    ImageLevel source;
    ImageLevel destination;
    /// The factors of the Gaussian along one axis. The taps are centred on the block's second pixel.
    float weights[kTaps];

    TOLLVIK_HOST_DEVICE void operator()(std::int64_t index) const {
        const int x = int(index % destination.width);
        const int y = int(index / destination.width);
        const int left = 2 * x + 1 - kRadius;
        const int top = 2 * y + 1 - kRadius;
        const int firstColumn = left < 0 ? -left : 0;
        const int endColumn = left + kTaps > source.width ? source.width - left : kTaps;

        // Summing each column of taps on its own keeps the additions independent of each other.
        float sums[kTaps] = {};
        float validWeights[kTaps] = {};
        float rowWeights = 0;
        for (int row = top < 0 ? -top : 0; row < kTaps && top + row < source.height; ++row) {
            rowWeights += weights[row];
            for (int column = firstColumn; column < endColumn; ++column) {
                const float depth = source.get(left + column, top + row);
                sums[column] += weights[row] * depth;
                validWeights[column] += depth != 0 ? weights[row] : 0;
            }
        }

        float sum = 0;
        float valid = 0;
        float total = 0;
        for (int column = firstColumn; column < endColumn; ++column) {
            sum += weights[column] * sums[column];
            valid += weights[column] * validWeights[column];
            total += weights[column] * rowWeights;
        }
        destination.set(x, y, valid > 0.5f * total ? sum / valid : 0);
    }
};

} // namespace stereo::cuda
