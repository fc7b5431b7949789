#pragma once

#include "geometry/primitives/plane.h"
#include "multiview/camera/pose3.h"

#include <optional>
#include <span>

namespace dense {

/// Stands in for the scene where the motion of a rolling shutter is taken out of a photograph, which needs a depth
/// for every pixel: the plane that fits the view's landmarks.
class PlaneDepthProvider {
public:
    /// `points` are in the world. Nothing for a pose without motion, which needs no depths, and for points that span
    /// no plane.
    static std::optional<PlaneDepthProvider> fit(const multiview::Pose3& pose, std::span<const multiview::Vec3> points);

    /// The camera's z where the ray through this point of the camera plane meets the plane. Not finite for a ray
    /// that runs along it.
    double depth(const multiview::Vec2& onCameraPlane) const {
        return -m_plane.offset() / m_plane.normal().dot(onCameraPlane.homogeneous());
    }

private:
    explicit PlaneDepthProvider(const Plane3d& plane) : m_plane(plane) {}

    Plane3d m_plane; ///< In the camera frame.
};

} // namespace dense
