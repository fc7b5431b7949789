/// From an oriented scene to what the depth-map engine understands: pinhole cameras without distortion or motion.
#pragma once

#include "core/progress/approximator.h"
#include "sfm/scene/sfm_data.h"
#include "stereo/depthmaps/stereo_options.h"
#include "stereo/workspace/workspace.h"

namespace dense {

/// The camera without its distortion and with a global shutter. Null for one that is no pinhole.
std::shared_ptr<multiview::Pinhole_Intrinsic> convertIntrinsicToPinhole(const multiview::IntrinsicBase& camera);

/// The size is truncated. The principal point is scaled without a half-pixel term, so an image for this camera must
/// be resampled through the cameras and not merely resized.
std::shared_ptr<multiview::Pinhole_Intrinsic> scalePinhole(const multiview::Pinhole_Intrinsic& camera, float scale);

/// The scene as still pinhole cameras, scaled by 2^-`levelExponent`, would have seen it. Every view must be oriented;
/// one whose camera is no pinhole is left out. The images are named by view id and file name, directly in
/// `rootFolder`, wherever the photographs lie. Counts the landmarks on `progress`, which may be null.
multiview::sfm::SfM_Data undistortScene(const multiview::sfm::SfM_Data& scene, const std::string& rootFolder,
                                        float levelExponent, Approximator::Proxy* progress = nullptr);

/// Writes the images that `undistorted` names and that do not exist yet. A photograph that cannot be read is skipped.
/// Counts the images as it goes. Throws the disk error and `StopError`.
void writeUndistortedImages(const multiview::sfm::SfM_Data& scene, const multiview::sfm::SfM_Data& undistorted,
                            Approximator::Proxy& progress);

/// Prints the mean and the RMS reprojection error, if there is any observation. Counts a step on `progress`, which may
/// be null, for each landmark.
void writeReprojectionReport(const multiview::sfm::SfM_Data& scene, Approximator::Stepper* progress = nullptr);

/// Fills the image folder, the views and the points. Only oriented views without distortion are taken, and they are
/// numbered anew, in the order of their ids. Counts the landmarks on `progress`, which may be null.
void InitializeWorkspace(const multiview::sfm::SfM_Data& scene, stereo::Workspace& workspace,
                         Approximator::Proxy* progress = nullptr);

/// The settings with which the engine runs on photographs.
stereo::StereoOptions photometricOptions(const std::vector<int>& deviceIds);

} // namespace dense
