/*
 * Averages the distance from each point to its nearest neighbour with a k-d tree over the distinct
 * places. Repeated points are merged first, since a twin would otherwise be the nearest at
 * distance 0, and then weigh in by their count.
 */
#include "geometry/fitting/point_spacing.h"

#include <nanoflann.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <map>

double meanNearestNeighbourDistance(std::span<const Eigen::Vector3d> points) {
    std::map<std::array<double, 3>, std::size_t> counts;
    for (const Eigen::Vector3d& point : points)
        if (point.allFinite())
            ++counts[{point.x(), point.y(), point.z()}];
    if (counts.size() < 2)
        return std::numeric_limits<double>::quiet_NaN();

    Eigen::MatrixX3d places(counts.size(), 3);
    for (Eigen::Index row = 0; const auto& [place, count] : counts)
        places.row(row++) = Eigen::RowVector3d(place.data());
    const nanoflann::KDTreeEigenMatrixAdaptor<Eigen::MatrixX3d, 3> tree(3, places);

    double sum = 0;
    std::size_t total = 0;
    for (const auto& [place, count] : counts) {
        std::array<Eigen::Index, 2> selfAndNearest;
        std::array<double, 2> squaredDistances;
        // The place itself is in the tree and comes first with distance 0, so the second hit is
        // the neighbour.
        tree.query(place.data(), 2, selfAndNearest.data(), squaredDistances.data());
        // For 0, 0, 1 and 3 on a line the sum is 2 * 1 + 1 + 2 = 5, and the mean 5 / 4.
        sum += double(count) * std::sqrt(squaredDistances[1]);
        total += count;
    }
    return sum / double(total);
}
