/// The poses that the fewest possible measurements allow. Bearings are unit vectors in their camera's frame.
#pragma once

#include "multiview/camera/pose3.h"

#include <array>
#include <span>
#include <vector>

namespace multiview {

/// Up to ten essential matrices E with second' E first = 0.
std::vector<Mat3> solveFivePoints(const std::array<Vec3, 5>& first, const std::array<Vec3, 5>& second);

/// Up to four poses that see the world `points` along `bearings`.
std::vector<Pose3> solveThreePoints(const std::array<Vec3, 3>& bearings, const std::array<Vec3, 3>& points);

template <std::size_t N>
std::array<Vec3, N> gather(std::span<const Vec3> vectors, std::span<const Index> sample) {
    std::array<Vec3, N> chosen;
    for (std::size_t i = 0; i < N; ++i)
        chosen[i] = vectors[sample[i]];
    return chosen;
}

} // namespace multiview
