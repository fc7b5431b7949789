/*
 * Scatters repeatable random points over a footprint that moves with the view's place along
 * parallel flight lines.
 */
#include "support/stereo/fused_flight.h"

#include <random>

namespace support {

std::vector<stereo::CompressedPoint> pointsOfFlightView(int view, std::int64_t count) {
    constexpr int kViewsPerLine = 21;
    std::minstd_rand random(std::uint32_t(view + 1));
    std::uniform_real_distribution<float> across(0, 70), along(0, 50), height(-5, 5);
    // View 22 is the second of the second line, so its footprint starts at x = 45, y = 12.
    const float x = float(view / kViewsPerLine) * 45, y = float(view % kViewsPerLine) * 12;
    std::vector<stereo::CompressedPoint> points;
    points.reserve(std::size_t(count));
    for (std::int64_t point = 0; point < count; ++point)
        points.push_back(stereo::toCompressed(
            {{x + across(random), y + along(random), height(random)}, Eigen::Vector3f::UnitZ(), 0.05f, 0, {}}));
    return points;
}

} // namespace support
