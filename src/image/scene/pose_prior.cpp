/*
 * Combines the carrier's attitude with the camera's mounting. `rotation` goes from world to
 * navigation axes, to the carrier, to an unturned camera and last to the mounted one; `center`
 * takes the lever arm the opposite way, back to the world.
 */
#include "image/scene/pose_prior.h"

#include <Eigen/Geometry>

#include <cmath>
#include <numbers>

namespace {

using Eigen::Matrix3d;
using Eigen::Vector3d;

Matrix3d turn(double degrees, const Vector3d& axis) {
    return Eigen::AngleAxisd(degrees * std::numbers::pi / 180, axis).toRotationMatrix();
}

/// From forward, right, down to right, down, forward.
Matrix3d carrierToCameraAxes() {
    return Matrix3d{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
}

/// From east, north, up to north, east, down.
Matrix3d worldToNavigationAxes() {
    return Matrix3d{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
}

Matrix3d attitudeRotation(const BundlePosePrior& prior) {
    const Matrix3d carrierToNavigation =
        turn(prior.yaw, Vector3d::UnitZ()) * turn(prior.pitch, Vector3d::UnitY()) * turn(prior.roll, Vector3d::UnitX());
    // The transpose turns carrier-to-navigation into its inverse. With the default pitch of -90,
    // world up becomes (0, 0, -1) in camera axes, behind the camera, and north becomes (0, -1, 0),
    // the top of the image.
    return carrierToCameraAxes() * carrierToNavigation.transpose() * worldToNavigationAxes();
}

} // namespace

void BundlePosePrior::setAngles(double yaw, double pitch, double roll, double precision) {
    this->yaw = yaw;
    this->pitch = pitch;
    this->roll = roll;
    // NaN fails every comparison, so it needs its own test to be stored.
    if (precision >= 0 || std::isnan(precision))
        angle_precision = precision;
}

void BundlePosePrior::setRelative(double x, double y, double z, double yaw, double pitch, double roll) {
    position_offset = {x, y, z};
    yaw_relative = yaw;
    pitch_relative = pitch;
    roll_relative = roll;
}

bool BundlePosePrior::hasPositionPrecision() const {
    // The default of zero means no precision is known, and one such axis is enough to fail.
    return position_precision.allFinite() && position_precision.minCoeff() > 0;
}

bool BundlePosePrior::hasHeightAboveGround() const {
    return std::isfinite(height_above_ground_level) && height_above_ground_level > 0;
}

multiview::Pose3 BundlePosePrior::relativePose() const {
    const Matrix3d mounting = turn(yaw_relative, Vector3d::UnitY()) * turn(pitch_relative, Vector3d::UnitX()) *
                              turn(roll_relative, Vector3d::UnitZ());
    return {mounting.transpose(), carrierToCameraAxes() * position_offset};
}

Matrix3d BundlePosePrior::rotation() const {
    return relativePose().rotation() * attitudeRotation(*this);
}

Vector3d BundlePosePrior::center() const {
    // An offset of 1 forward under the default prior puts the camera 1 below the carrier. The
    // mounting angles have no influence here.
    return position + attitudeRotation(*this).transpose() * relativePose().center();
}
