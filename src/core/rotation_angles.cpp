#include "core/rotation_angles.h"

#include <QtMath>

#include <cmath>

double rotationToEulerAngles(const Eigen::Matrix3d& rotation, double& first, double& second, double& third) {
    constexpr double kLockedBelow = 1e-8;
    const Eigen::Matrix3d clamped = rotation.cwiseMax(-1).cwiseMin(1);
    const double cosine = std::hypot(clamped(0, 0), clamped(0, 1));
    const bool locked = cosine < kLockedBelow;
    first = qRadiansToDegrees(locked ? std::atan2(clamped(2, 1), clamped(1, 1))
                                     : std::atan2(-clamped(1, 2), clamped(2, 2)));
    second = qRadiansToDegrees(std::atan2(clamped(0, 2), cosine));
    third = locked ? 0 : qRadiansToDegrees(std::atan2(-clamped(0, 1), clamped(0, 0)));
    return second;
}
