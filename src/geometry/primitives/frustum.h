#pragma once

#include "geometry/primitives/plane.h"

#include <array>

/// What a pinhole camera sees between two depths: six half-spaces and their eight corners, in world coordinates.
class Frustum {
public:
    /// `calibration` is K in pixels, `rotation` turns world into camera axes, and 0 <= `near` < `far`.
    Frustum(double width, double height, const Eigen::Matrix3d& calibration, const Eigen::Matrix3d& rotation,
            const Eigen::Vector3d& centre, double near, double far);

    const Eigen::Vector3d& centre() const { return m_centre; }
    double near() const { return m_near; }
    double far() const { return m_far; }

    /// The pixels (0, 0), (w, 0), (w, h) and (0, h) at the near depth, then at the far depth.
    const std::array<Eigen::Vector3d, 8>& corners() const { return m_corners; }

    /// The four sides, the near and the far plane. Normals point inwards.
    const std::array<Plane3d, 6>& planes() const { return m_planes; }

    bool contains(const Eigen::Vector3d& point) const;

    /// True when the two share a point.
    bool intersects(const Frustum& other) const;

private:
    std::array<Eigen::Vector3d, 6> edgeDirections() const;
    bool isSeparatedAlong(const Eigen::Vector3d& axis, const Frustum& other) const;

    Eigen::Vector3d m_centre;
    double m_near;
    double m_far;
    std::array<Eigen::Vector3d, 8> m_corners;
    std::array<Plane3d, 6> m_planes;
    Eigen::AlignedBox3d m_bounds;
};
