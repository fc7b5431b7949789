/*
 * Builds an entity's axes once, as unit vectors at right angles, so that the transposed matrix
 * undoes the transformation.
 */
#include "io/dxf/dxf_object_coordinates.h"

#include <Eigen/Geometry>

#include <cmath>
#include <numbers>

using Eigen::Vector3d;

namespace Dxf {

ObjectCoordinates::ObjectCoordinates(const Vector3d& extrusion) {
    constexpr double kNearWorldZ = 1.0 / 64;
    // stableNorm avoids overflow and underflow while squaring very large or small components.
    const double length = extrusion.stableNorm();
    const Vector3d z = length > 0 && std::isfinite(length) ? Vector3d(extrusion / length) : Vector3d::UnitZ();
    const bool nearWorldZ = std::abs(z.x()) < kNearWorldZ && std::abs(z.y()) < kNearWorldZ;
    const Vector3d x = (nearWorldZ ? Vector3d::UnitY() : Vector3d::UnitZ()).cross(z).normalized();
    m_axes << x, z.cross(x), z;
}

double ObjectCoordinates::planAngle(double degrees) const {
    // Keeps the angle exactly as given: 270 stays 270, where atan2 would return -90.
    if (m_axes.isIdentity(0))
        return degrees;
    const double radians = degrees * std::numbers::pi / 180;
    const Vector3d direction = m_axes.leftCols<2>() * Eigen::Vector2d(std::cos(radians), std::sin(radians));
    return std::atan2(direction.y(), direction.x()) * 180 / std::numbers::pi;
}

} // namespace Dxf
