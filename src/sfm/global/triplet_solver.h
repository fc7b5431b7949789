/// The centres of three cameras whose rotations are known, from points that all three see. With the rotations given
/// the problem is linear, and neither flat ground nor a straight flight line makes it ambiguous.
#pragma once

#include "multiview/types.h"

#include <optional>
#include <span>
#include <vector>

namespace multiview::sfm {

struct TripletFit {
    Mat3 centers;               ///< As in `TripletShape`.
    std::vector<Index> inliers; ///< Ascending.
};

/// Each of `rays` holds in its columns the unit directions, in world axes, from the three cameras to one point. At
/// least half of the points must be right. `pixelAngle` is what a pixel subtends, in radians.
/// Nothing when too few points agree, or when the cameras stand too close together to tell their places.
std::optional<TripletFit> estimateTripletCenters(std::span<const Mat3> rays, double pixelAngle);

} // namespace multiview::sfm
