#pragma once

#include "core/progress/approximator.h"
#include "project/cloud/point_cloud.h"

/// Makes a point at each node of a square grid, on world multiples of the spacing, that has selected points nearby.
class PointCloudGridSampling {
public:
    using Ptr = std::shared_ptr<PointCloudGridSampling>;

    const MorvaneCloud* cloud = nullptr;
    double gridCellSize = 5;           ///< Metres between the nodes.
    double interpolationRadius = 0.15; ///< How near to a node, in plan, a point counts.
    bool lowestPointSelection = false; ///< Copy the lowest of these instead of taking their mean height and colour.
    bool wholeCloudWithoutSelection = true;        ///< Use all points when none of the classes is selected.
    std::optional<std::set<std::uint8_t>> classes; ///< Without a set, all.

    /// A cloud with the name and origin of the source, row by row from the south-west; perhaps an empty one.
    /// Throws `std::invalid_argument` for a spacing or radius that is not finite and positive, or a spacing that is
    /// absurdly small for the area, and `StopError`. `progress` may be null.
    MorvanePointCloud::Ptr generatePoints(Approximator::Proxy* progress = nullptr) const;
};
