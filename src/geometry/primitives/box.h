/// Axis-aligned boxes, and where rays and lines meet them. Boxes are Eigen's; a default one is empty.
#pragma once

#include <Eigen/Geometry>

#include <limits>
#include <optional>
#include <span>

Eigen::AlignedBox3d boundingBox(std::span<const Eigen::Vector3d> points);

/// The box around the eight transformed corners. An empty box stays empty.
Eigen::AlignedBox3d transformBoundingBox(const Eigen::AlignedBox3d& box, const Eigen::Affine3d& transform);

/// A ray that is prepared for many box tests.
struct PickRay {
    PickRay(const Eigen::Vector3d& origin, const Eigen::Vector3d& direction)
        : origin(origin), direction(direction), inverse(direction.cwiseInverse()) {}

    Eigen::Vector3d origin;
    Eigen::Vector3d direction;
    Eigen::Vector3d inverse;
};

/// Where a ray enters and leaves a box, in multiples of its direction. NaN where it does not.
struct RayBoxHit {
    double near = std::numeric_limits<double>::quiet_NaN();
    double far = std::numeric_limits<double>::quiet_NaN();
};

namespace CadUtils {

inline Eigen::AlignedBox3d makeBox(const Eigen::Vector3d& minimum, const Eigen::Vector3d& maximum) {
    return {minimum, maximum};
}

/// Only positive distances are set, so a ray that starts inside has no `near`.
std::optional<RayBoxHit> intersectRayBox(const Eigen::AlignedBox3d& box, const PickRay& ray);

/// From inside the box `near` is negative. A box behind the origin gives the distances along the reversed ray.
std::optional<RayBoxHit> intersectLineBox(const Eigen::AlignedBox3d& box, const PickRay& ray);

} // namespace CadUtils
