#pragma once

#include "multiview/matching/matches.h"
#include "orientation/features/feature_store.h"
#include "orientation/pipeline/bundle_adjustment_options.h"
#include "sfm/scene/sfm_data.h"

struct SfmContext {
    Approximator::Proxy& progress;
    QDir outputFolder; ///< For the engines' reports and snapshots.
    FeatureStore features;
    const MorBundleAdjustmentOptions& options;
};

/// Gives `scene`, which has views and cameras, its poses and landmarks, by the engines that the options name. A
/// global result that leaves out more than a tenth of the matched views is grown as in the hybrid mode. The
/// cameras are refined unless all are locked. Throws `StopError`, and `std::runtime_error` when an engine fails.
void runSfM(const SfmContext& context, multiview::sfm::SfM_Data& scene,
            const std::set<multiview::Index>& lockedCameraIds, multiview::PairWiseMatches matches);
