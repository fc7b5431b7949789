#pragma once

#include "sfm/adjustment/bundle_adjustment.h"

#include <optional>

/// Photographs that all look the same way, as those of a gimballed nadir flight do, cannot tell the focal length from
/// the depth of the scene. An adjustment then follows small systematic errors to any focal length, and stretches all
/// heights with it: a gain of 3 % in the reprojection error has put the ground 8 m too low under a flight at 40 m.
///
/// Make a guard before the cameras are refined, and call `undoDrift` afterwards.
class FocalLengthGuard {
public:
    explicit FocalLengthGuard(const multiview::sfm::SfM_Data& scene);

    /// When the views are parallel and a focal length has moved by more than 5 %, adjusts again from the remembered
    /// calibration with only the distortion free, and keeps that result if it fits about as well. True when it did.
    bool undoDrift(multiview::sfm::SfM_Data& scene, const multiview::sfm::CeresSolverSettings& settings,
                   multiview::sfm::RefinementOptions options) const;
    /// Whether `undoDrift` would adjust `scene` again.
    bool wouldAdjustAgain(const multiview::sfm::SfM_Data& scene) const;
    /// What `wouldAdjustAgain` will say of the refined scene, foreseen from `scene` after a pass of an adjustment, of
    /// which those that follow only refine it further; none while that is in doubt. Views that do not look one way even
    /// by twice the angle do not come to. Once a pass has refined the cameras (`camerasRefined`), a focal length that
    /// lies a fifth of the limit or more on either side of it stays there: on `beach`, `ranch` and `banana` the pass
    /// after the first that refined the cameras moved their focal lengths by 0.004 % at most, where the first moved
    /// them by 2.2 to 24 %. Before, nothing is known of their drift.
    std::optional<bool> foreseeAdjustingAgain(const multiview::sfm::SfM_Data& scene, bool camerasRefined) const;
    /// The largest change of a remembered focal length, as a share of it.
    double largestDrift(const multiview::sfm::SfM_Data& scene) const;

private:
    bool hasDrifted(multiview::Index cameraId, const multiview::IntrinsicBase& camera) const;

    std::map<multiview::Index, std::vector<double>> m_parameters;
};
