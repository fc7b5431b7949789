/// Chooses and measures the triplets of poses from which the camera centres are averaged.
#pragma once

#include "sfm/global/relative_poses.h"
#include "sfm/global/translation_averaging.h"

namespace multiview::sfm {

struct MeasuredTriplet {
    TripletShape shape;
    std::array<Index, 3> views;
    std::vector<std::array<Index, 3>> inlierFeatures; ///< Of the points that agree with the shape.
};

/// Takes the best-matched triplets that it needs to cover every pair and to link all triplets by shared pairs. Where
/// they cannot all be linked, the part with the most poses is returned. `rotations` has every pose of `relatives`.
/// `progress`, when given, counts each triangle of poses as it is measured or passed over.
std::vector<MeasuredTriplet> estimateTriplets(const SfM_Data& scene, const Features_Provider& features,
                                              const RelativePoses& relatives, const std::map<Index, Mat3>& rotations,
                                              const HaltCheck& haltCheck, Approximator::Proxy* progress = nullptr);

/// The matches that join the inliers of those triplets whose shape the averaged `centers` bear out. Repeated texture
/// gives triplets that are sound in themselves and wrong in the block.
PairWiseMatches validatedMatches(const std::vector<MeasuredTriplet>& triplets, const std::map<Index, Vec3>& centers);

} // namespace multiview::sfm
