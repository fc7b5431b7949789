/// The first stage of the global engine: a relative pose for every pair of poses that matches join.
#pragma once

#include "sfm/adjustment/bundle_adjustment.h"
#include "sfm/engine/pair_pose.h"

namespace multiview::sfm {

struct RelativePose : PairPose {
    Pair views; ///< In the order of their pose ids.
};

/// By the two pose ids, the smaller first.
using RelativePoses = std::map<Pair, RelativePose>;

/// Of several views that share a pose, only the first takes part. `steps`, when given, count the pairs: their total is
/// set to the number of entries of `matches`.
RelativePoses estimateRelativePoses(const SfM_Data& scene, const Features_Provider& features,
                                    const PairWiseMatches& matches, const HaltCheck& haltCheck,
                                    Approximator::Proxy* steps = nullptr);

} // namespace multiview::sfm
