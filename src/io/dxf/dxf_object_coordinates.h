/// The object coordinate system of a planar DXF entity (circles, texts, two-dimensional polylines), in which the
/// file holds its positions and angles.
#pragma once

#include <Eigen/Core>

namespace Dxf {

/// By the arbitrary-axis rule of DXF: the z axis is the entity's extrusion direction, and the x axis is the world's z
/// axis crossed with that direction, or the world's y axis crossed with it where both of the direction's first two
/// components are below 1/64. The world's own system is that of the direction (0, 0, 1).
class ObjectCoordinates {
public:
    /// `extrusion` need not have unit length; one without a length is taken as (0, 0, 1).
    explicit ObjectCoordinates(const Eigen::Vector3d& extrusion);

    Eigen::Vector3d toWorld(const Eigen::Vector3d& position) const { return m_axes * position; }
    Eigen::Vector3d fromWorld(const Eigen::Vector3d& position) const { return m_axes.transpose() * position; }

    /// The direction of an angle in the entity's plane, in degrees from the world's x axis towards its y axis, as
    /// seen from above.
    double planAngle(double degrees) const;

private:
    Eigen::Matrix3d m_axes; ///< The axes are its columns.
};

} // namespace Dxf
