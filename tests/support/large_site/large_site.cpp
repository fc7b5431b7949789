/*
 * Builds a repeatable cloud by walking a regular grid row by row, shifting each point by a small
 * random jitter and working out its height and colour from its position. The generator is seeded
 * anew in each call, so two calls give the same points.
 */
#include "support/large_site/large_site.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace support::large_site {

// Two waves of at most 4 and 3 m, and a mound that adds 8 m within 50 m of (60, -40).
double groundAt(double x, double y) {
    return 4 * std::sin(x / 45) + 3 * std::cos(y / 70) + (std::hypot(x - 60, y + 40) < 50 ? 8 : 0);
}

MorvanePointCloud::Ptr cloud() {
    auto cloud = std::make_shared<MorvanePointCloud>();
    std::vector<PointXYZRGBL> points;
    points.reserve(std::size_t(kColumns) * kRows);
    std::mt19937 engine(7);
    std::uniform_real_distribution<float> jitter(-0.1f, 0.1f);
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i) {
            PointXYZRGBL point;
            const double x = (double(i) / (kColumns - 1) - 0.5) * kWidth + jitter(engine);
            const double y = (double(j) / (kRows - 1) - 0.5) * kHeight + jitter(engine);
            const double z = groundAt(x, y);
            // Positions stay relative to the centre: near 5,000,000 a float moves in steps of half
            // a metre.
            point.setPosition(Eigen::Vector3f(float(x), float(y), float(z)));
            const int shade = 90 + int(20 * z) % 120;
            point.color = qRgb(shade, std::clamp(shade + int(30 * std::sin(x)), 0, 255), 110 + (i * 7 + j * 3) % 90);
            points.push_back(point);
        }
    cloud->setOrigin(kCentre);
    cloud->storedPoints() = std::move(points);
    cloud->resetHistory();
    return cloud;
}

} // namespace support::large_site
