/// The pose of a camera from pixels of known world points, with outliers among them. `pixels[i]` shows `points[i]`.
/// The error is the reprojection error. World coordinates may be as large as a map's.
#pragma once

#include "multiview/camera/intrinsics.h"
#include "multiview/robust/ac_ransac.h"

namespace multiview {

/// A camera whose projection matrix is K [R | -R C].
struct ProjectiveCamera {
    Mat3 K = Mat3::Identity(); ///< Upper triangular, with a positive diagonal that ends in 1.
    Pose3 pose;
};

/// `projection` may have any scale and sign.
ProjectiveCamera decomposeProjection(const Mat34& projection);

/// From samples of three points. The pixels are free of distortion. Nothing for fewer than 8 inliers.
std::optional<RansacResult<Pose3>> resectCalibrated(const IntrinsicBase& camera, std::span<const Vec2> pixels,
                                                    std::span<const Vec3> points, const RansacOptions& options = {});

/// From samples of six points, which must not all lie in a plane. Nothing for fewer than 16 inliers.
std::optional<RansacResult<ProjectiveCamera>> resectUncalibrated(std::uint32_t width, std::uint32_t height,
                                                                 std::span<const Vec2> pixels,
                                                                 std::span<const Vec3> points,
                                                                 const RansacOptions& options = {});

} // namespace multiview
