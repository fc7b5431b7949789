/*
 * Both functions read angles straight off the elements of a rotation matrix with atan2, and each
 * has a second branch for the pose where two of the angles share an axis.
 */
#include "core/rotation_angles.h"

#include <QtMath>

#include <cmath>

double rotationToEulerAngles(const Eigen::Matrix3d& rotation, double& first, double& second, double& third) {
    constexpr double kLockedBelow = 1e-8;
    const Eigen::Matrix3d clamped = rotation.cwiseMax(-1).cwiseMin(1);
    // Row 0 is (cos second · cos third, -cos second · sin third, sin second), so this length is
    // never negative and keeps the second angle within [-90, 90].
    const double cosine = std::hypot(clamped(0, 0), clamped(0, 1));
    const bool locked = cosine < kLockedBelow;
    // When locked, the first angle takes over the whole shared turn: angles of 30, 90 and 20 come
    // back as 50, 90 and 0.
    first = qRadiansToDegrees(locked ? std::atan2(clamped(2, 1), clamped(1, 1))
                                     : std::atan2(-clamped(1, 2), clamped(2, 2)));
    second = qRadiansToDegrees(std::atan2(clamped(0, 2), cosine));
    third = locked ? 0 : qRadiansToDegrees(std::atan2(-clamped(0, 1), clamped(0, 0)));
    return second;
}

Eigen::Vector3d rotationToYawPitchRoll(const Eigen::Matrix3d& rotation) {
    constexpr double kVerticalCosine = 1e-9;
    const Eigen::Matrix3d worldToNorthEastDown{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
    const Eigen::Matrix3d bodyToCamera{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    // The transpose is the inverse rotation, so the columns of `body` are the camera's forward,
    // right and down axes in north, east, down coordinates. A level camera facing east has forward
    // (0, 1, 0), hence yaw 90.
    const Eigen::Matrix3d body = worldToNorthEastDown * rotation.transpose() * bodyToCamera;
    const double cosine = std::hypot(body(2, 1), body(2, 2));
    const bool isVertical = cosine < kVerticalCosine;
    const double yaw = isVertical ? std::atan2(-body(0, 1), body(1, 1)) : std::atan2(body(1, 0), body(0, 0));
    const double roll = isVertical ? 0 : std::atan2(body(2, 1), body(2, 2));
    return Eigen::Vector3d(yaw, std::atan2(-body(2, 0), cosine), roll) * qRadiansToDegrees(1.0);
}
