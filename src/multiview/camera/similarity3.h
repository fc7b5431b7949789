#pragma once

#include "multiview/camera/pose3.h"

namespace multiview {

/// A change of world frame with a scale: X becomes scale * R (X - C). The default is the identity.
struct Similarity3 {
    Pose3 pose;
    double scale = 1;

    Vec3 apply(const Vec3& point) const { return scale * pose.apply(point); }
    Vec3 operator()(const Vec3& point) const { return apply(point); }
    /// A displacement or a velocity: turned and scaled.
    Vec3 applyToVector(const Vec3& vector) const { return scale * pose.rotateVector(vector); }

    /// The same camera in the new frame, with its motion.
    Pose3 apply(const Pose3& camera) const {
        Pose3 moved = camera.compose(pose.inverse());
        moved.center() = apply(camera.center());
        moved.motion().velocity *= scale;
        return moved;
    }
    Pose3 operator()(const Pose3& camera) const { return apply(camera); }

    Similarity3 inverse() const { return {Pose3(pose.rotation().transpose(), scale * pose.translation()), 1 / scale}; }
};

} // namespace multiview
