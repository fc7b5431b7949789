/// The pose of one calibrated camera in the frame of another, from matches with outliers among them.
#pragma once

#include "multiview/camera/intrinsics.h"
#include "multiview/robust/ac_ransac.h"

namespace multiview {

/// `firstPixels[i]` and `secondPixels[i]` are a match, both free of distortion (`undistortedPixel`).
///
/// The model is the second camera's pose when the first has the identity, with a baseline of length 1, refined over its
/// inliers. The error is the distance to the epipolar line in the second image; a match that meets behind the cameras
/// is no inlier, which is what tells the two solutions of flat ground apart.
/// Nothing for fewer than 13 inliers, or for a camera that is not of the pinhole family.
std::optional<RansacResult<Pose3>> estimateRelativePose(const IntrinsicBase& firstCamera,
                                                        const IntrinsicBase& secondCamera,
                                                        std::span<const Vec2> firstPixels,
                                                        std::span<const Vec2> secondPixels,
                                                        const RansacOptions& options = {});

/// The matches that are within `threshold` pixels of a known relative pose, by the same rule.
std::vector<Index> inliersOfRelativePose(const Pose3& secondPose, double threshold,
                                         const Pinhole_Intrinsic& firstCamera, const Pinhole_Intrinsic& secondCamera,
                                         std::span<const Vec2> firstPixels, std::span<const Vec2> secondPixels);

} // namespace multiview
