#pragma once

#include "orientation/targets/square/outline_profile.h"

namespace square_target {

/// Two outlines that may be the quadrants of one target, which came apart at a threshold.
struct HalfPair {
    std::size_t first;
    std::size_t second;
    double areaDifference; ///< As a share of the larger area.
    double gapRatio;       ///< The gap between them over the sum of their diameters.
};

/// Every two halves whose boxes do not overlap, in both orders.
std::vector<HalfPair> pairHalves(const std::vector<Contour>& halves);

} // namespace square_target
