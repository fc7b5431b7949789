/// Chooses and measures the triplets of poses from which the camera centres are averaged.
#pragma once

#include "sfm/global/relative_poses.h"
#include "sfm/global/translation_averaging.h"

namespace multiview::sfm {

struct ValidatedTriplets {
    std::vector<TripletShape> shapes;
    PairWiseMatches matches; ///< They join the features that agree with those shapes.
};

/// Takes the best-matched triplets that it needs to cover every pair and to link all triplets by shared pairs. Where
/// they cannot all be linked, the part with the most poses is returned. `rotations` has every pose of `relatives`.
ValidatedTriplets estimateTriplets(const SfM_Data& scene, const Features_Provider& features,
                                   const RelativePoses& relatives, const std::map<Index, Mat3>& rotations,
                                   const HaltCheck& haltCheck);

} // namespace multiview::sfm
