/// The parallel loop over points.
#pragma once

#include "project/cloud/point.h"

#include <tbb/parallel_for.h>

#include <span>

/// Calls `change(point)` once for each point, from several threads.
template <class Change>
void forEachPoint(std::span<PointXYZRGBL> points, const Change& change) {
    constexpr std::size_t kPointsPerTask = 16384;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, points.size(), kPointsPerTask), [&](const auto& range) {
        for (std::size_t index = range.begin(); index != range.end(); ++index)
            change(points[index]);
    });
}
