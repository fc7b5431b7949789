/// Between the project's `Bundle` and the scene record on which orientation works. Ids are the same in both.
#pragma once

#include "sfm/scene/sfm_data.h"

#include <QDir>

#include <cstdint>
#include <optional>
#include <set>

class Bundle;

namespace MorvaneIfaceSfmCommon {

struct ConversionOptions {
    std::optional<std::set<std::uint64_t>> viewFilter; ///< Absent for all views.
    bool usePriorCameras = false;                      ///< The cameras as first set up, even where adjusted ones exist.
    bool withLandmarks = false;
    bool withControlPoints = false; ///< Validation points are never copied.
};

/// The scene shares nothing with the bundle. A view without a camera model is left out; one with a pose prior becomes a
/// `ViewPriors`. `lockedCameraIds` receives the scene's cameras that must not be refined.
multiview::sfm::SfM_Data bundleToSfmData(const QDir& baseFolder, const Bundle& bundle,
                                         const ConversionOptions& options = {},
                                         std::set<multiview::Index>* lockedCameraIds = nullptr);

/// Replaces the bundle's poses and landmarks by the scene's, keeping the colours of landmarks that stay, and updates
/// its adjusted cameras. One that is new is not locked. The bundle emits nothing.
void SfmDataToBundle(const multiview::sfm::SfM_Data& scene, Bundle& bundle);

} // namespace MorvaneIfaceSfmCommon
