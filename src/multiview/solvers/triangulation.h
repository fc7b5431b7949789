/// The world point at which rays of several cameras meet. Bearings are unit vectors in their camera's frame. The motion
/// of a pose is not used: pass `poseAt` for a rolling shutter. World coordinates may be as large as a map's.
#pragma once

#include "multiview/camera/intrinsics.h"

#include <optional>

namespace multiview {

/// The linear solution, whether in front of the cameras or not. Nothing for fewer than two rays, for cameras that all
/// stand in one place, or for a point at infinity.
std::optional<Vec3> triangulateFromBearings(std::span<const Pose3> poses, std::span<const Vec3> bearings);
std::optional<Vec3> triangulateTwoViews(const Pose3& firstPose, const Vec3& firstBearing, const Pose3& secondPose,
                                        const Vec3& secondBearing);

inline bool pointInFront(const Vec3& bearing, const Pose3& pose, const Vec3& point) {
    return bearing.dot(pose.apply(point)) > 0;
}

/// A point as one photograph shows it.
struct Sighting {
    const IntrinsicBase* camera = nullptr;
    Pose3 pose;
    Vec2 pixel; ///< As measured, with the lens distortion.
};

/// From all sightings. Nothing when the point lies behind any of the cameras.
std::optional<Vec3> triangulateBlind(std::span<const Sighting> sightings);

struct RobustPoint {
    Vec3 point;
    std::vector<Index> inliers; ///< Ascending indices into the sightings.
};

/// From the largest set of sightings that have the point in front and within `maxError` pixels. Nothing when that set
/// is smaller than `minInliers`.
std::optional<RobustPoint> triangulateRobust(std::span<const Sighting> sightings, double maxError = 4,
                                             std::size_t minInliers = 2);

} // namespace multiview
