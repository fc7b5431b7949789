#pragma once

#include <Eigen/Core>

/// The angles, in degrees, of `rotation` = Rx(first) · Ry(second) · Rz(third). Returns the second, which lies in
/// [-90, 90]. At its ends the other two turn about one axis, and the third is 0.
double rotationToEulerAngles(const Eigen::Matrix3d& rotation, double& first, double& second, double& third);

/// The yaw (clockwise from north), pitch (up from the horizon) and roll of a camera, in degrees. `rotation` turns east,
/// north and up into the camera's right, down and forward. A camera that looks exactly up or down has no roll.
Eigen::Vector3d rotationToYawPitchRoll(const Eigen::Matrix3d& rotation);
