#pragma once

#include "image/camera/pinhole.h"
#include "image/scene/bundle.h"

#include <optional>

/// The pose and the adjusted camera of a view. It refers into the scene.
struct OrientedView {
    /// Throws `std::out_of_range` for a view that is unknown or not oriented.
    OrientedView(const Bundle& bundle, std::uint64_t viewId)
        : pose(bundle.poses.at(bundle.views.at(viewId).id_pose)),
          camera(dynamic_cast<const Pinhole&>(*bundle.intrinsics.at(bundle.views.at(viewId).id_intrinsic).camera)) {}

    /// Where the photograph shows a point of the scene; nothing when that is outside it.
    std::optional<Eigen::Vector2d> pixelOf(const Eigen::Vector3d& point) const {
        if (!camera.projectToImage(pose.apply(point), false))
            return std::nullopt;
        return camera.projectWithPose(pose, point);
    }

    /// The pose at the instant at which `pixel` was exposed.
    multiview::Pose3 poseAtPixel(const Eigen::Vector2d& pixel) const {
        return pose.poseAt(camera.shutter().timeOfPixel(pixel, camera.width(), camera.height()));
    }

    const multiview::Pose3& pose;
    const Pinhole& camera;
};
