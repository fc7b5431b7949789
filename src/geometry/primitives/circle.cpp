/*
 * Chooses how many chords a circle needs for a tolerance, and places that many points on it.
 */
#include "geometry/primitives/circle.h"

#include <algorithm>
#include <cmath>

int CadUtils::circleSegmentCount(float radius, float tolerance) {
    constexpr double kFewest = 16;
    constexpr double kMost = 1 << 20; // Enough for any circle on Earth; bounds the cost of a corrupt radius.
    // One of n chords strays by radius * (1 - cos(pi / n)), solved here for n: radius 1 and
    // tolerance 0.001 give 70.2, so 71.
    const double count = std::ceil(std::numbers::pi / std::acos(1 - double(tolerance) / radius));
    // acos gives NaN for a radius of zero or below half the tolerance, and such circles get the
    // fewest chords.
    return int(std::isfinite(count) ? std::clamp(count, kFewest, kMost) : kFewest);
}

std::vector<Eigen::Vector3f> circleToPolygon(const Eigen::Vector3f& centre, float radius) {
    const int count = CadUtils::circleSegmentCount(radius);
    std::vector<Eigen::Vector3f> ring(count);
    for (int i = 0; i < count; ++i) {
        const double angle = i * 2 * std::numbers::pi / count;
        ring[i] = centre + Eigen::Vector3f(float(std::cos(angle) * radius), float(std::sin(angle) * radius), 0);
    }
    return ring;
}
