/// The relative pose of two views of a scene.
#pragma once

#include "multiview/features/regions.h"
#include "multiview/matching/matches.h"
#include "multiview/robust/ac_ransac.h"
#include "sfm/scene/sfm_data.h"

#include <optional>

namespace multiview::sfm {

/// Enough for matches most of which are right.
inline constexpr RansacOptions kQuickPairEstimate = {.maxError = 4, .maxIterations = 256};

struct PairPose {
    Pose3 pose; ///< Of the second view, when the first has the identity. The baseline is 1.
    IndexMatches inliers;
    double threshold = 0; ///< Pixels.
};

/// Whether the scene has the view, and a camera for it.
bool isCalibrated(const SfM_Data& scene, Index viewId);

/// Nothing when no pose explains the matches, or when a view is not calibrated.
std::optional<PairPose> estimatePairPose(const SfM_Data& scene, const Features_Provider& features, Pair views,
                                         const IndexMatches& matches, const RansacOptions& options);

} // namespace multiview::sfm
