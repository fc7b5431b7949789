/// The parallel loop over points.
#pragma once

#include "project/cloud/point.h"

#include <tbb/parallel_for.h>

#include <span>

/// The points that one task of a parallel loop over points takes at least.
inline constexpr std::size_t kPointsPerTask = 16384;

/// Calls `change(point)` once for each point, from several threads.
template <class Change>
void forEachPoint(std::span<PointXYZRGBL> points, const Change& change) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, points.size(), kPointsPerTask), [&](const auto& range) {
        for (std::size_t index = range.begin(); index != range.end(); ++index)
            change(points[index]);
    });
}
