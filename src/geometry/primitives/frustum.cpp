/*
 * Builds a camera's view volume and tests it against points and other volumes. The constructor
 * sends a ray through each image corner and derives the corners, the inward planes and the
 * bounding box from these rays. The point test reads the planes; the overlap test looks for a
 * separating axis, cheapest checks first.
 */
#include "geometry/primitives/frustum.h"

#include "geometry/primitives/box.h"

#include <algorithm>

Frustum::Frustum(double width, double height, const Eigen::Matrix3d& calibration, const Eigen::Matrix3d& rotation,
                 const Eigen::Vector3d& centre, double near, double far)
    : m_centre(centre), m_near(near), m_far(far) {
    // With a last calibration row of 0 0 1 the rays have a camera depth of 1, so scaling one by
    // `near` reaches that depth, not that distance.
    const Eigen::Matrix3d pixelToRay = rotation.transpose() * calibration.inverse();
    const std::array<Eigen::Vector3d, 4> rays = {
        pixelToRay * Eigen::Vector3d(0, 0, 1), pixelToRay * Eigen::Vector3d(width, 0, 1),
        pixelToRay * Eigen::Vector3d(width, height, 1), pixelToRay * Eigen::Vector3d(0, height, 1)};
    for (int i = 0; i < 4; ++i) {
        m_corners[i] = centre + near * rays[i];
        m_corners[i + 4] = centre + far * rays[i];
        // The ray opposite this side lies inside, so its sign turns the normal inwards even if the
        // calibration mirrors the image.
        const Eigen::Vector3d normal = rays[i].cross(rays[(i + 1) % 4]).normalized();
        m_planes[i] = Plane3d(std::copysign(1.0, normal.dot(rays[(i + 2) % 4])) * normal, centre);
    }
    const Eigen::Vector3d axis = rotation.row(2);
    m_planes[4] = Plane3d(axis, m_corners[0]);
    m_planes[5] = Plane3d(-axis, m_corners[4]);
    m_bounds = boundingBox(m_corners);
}

bool Frustum::contains(const Eigen::Vector3d& point) const {
    return std::ranges::all_of(m_planes, [&](const Plane3d& plane) { return plane.signedDistance(point) >= 0; });
}

// Two convex solids are apart exactly when a face normal, or the cross product of an edge of each, separates them.
bool Frustum::intersects(const Frustum& other) const {
    if (!m_bounds.intersects(other.m_bounds))
        return false;
    const auto separates = [&](const Plane3d& plane) { return isSeparatedAlong(plane.normal(), other); };
    if (std::ranges::any_of(m_planes, separates) || std::ranges::any_of(other.m_planes, separates))
        return false;
    // Parallel edges give a zero axis, on which both extents are 0 and so do not separate.
    const auto otherEdges = other.edgeDirections();
    for (const Eigen::Vector3d& edge : edgeDirections())
        for (const Eigen::Vector3d& otherEdge : otherEdges)
            if (isSeparatedAlong(edge.cross(otherEdge), other))
                return false;
    return true;
}

// Twelve edges have six directions, as the near and far rectangles are parallel. The far one is
// used because the near one shrinks to a point when `near` is 0.
std::array<Eigen::Vector3d, 6> Frustum::edgeDirections() const {
    const auto& c = m_corners;
    return {c[4] - c[0], c[5] - c[1], c[6] - c[2], c[7] - c[3], c[5] - c[4], c[7] - c[4]};
}

bool Frustum::isSeparatedAlong(const Eigen::Vector3d& axis, const Frustum& other) const {
    // Measuring both from the same centre shifts the ranges alike and saves digits at large world
    // coordinates. The axis need not be of unit length.
    const auto extent = [&](const Frustum& frustum) {
        Eigen::AlignedBox1d range;
        for (const Eigen::Vector3d& corner : frustum.m_corners)
            range.extend(Eigen::Vector<double, 1>(axis.dot(corner - m_centre)));
        return range;
    };
    return !extent(*this).intersects(extent(other));
}
