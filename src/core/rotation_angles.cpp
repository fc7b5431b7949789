#include "core/rotation_angles.h"

#include <QtMath>

#include <cmath>

double rotationToEulerAngles(const Eigen::Matrix3d& rotation, double& first, double& second, double& third) {
    const Eigen::Matrix3d clamped = rotation.cwiseMax(-1).cwiseMin(1);
    first = qRadiansToDegrees(std::atan2(-clamped(1, 2), clamped(2, 2)));
    second = qRadiansToDegrees(std::asin(clamped(0, 2)));
    third = qRadiansToDegrees(std::atan2(-clamped(0, 1), clamped(0, 0)));
    return second;
}
