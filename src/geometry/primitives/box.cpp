/*
 * Builds axis-aligned boxes and finds where rays and lines cross them. The ray test clips the ray
 * against three pairs of faces and keeps the stretch that lies between them all. The line test
 * runs it forwards and, if need be, backwards, then joins the two answers.
 */
#include "geometry/primitives/box.h"

#include <cmath>

namespace {

template <typename Scalar>
Eigen::AlignedBox<Scalar, 3> boxAround(std::span<const Eigen::Vector3<Scalar>> points) {
    Eigen::AlignedBox<Scalar, 3> box;
    for (const auto& point : points)
        box.extend(point);
    return box;
}

} // namespace

Eigen::AlignedBox3d boundingBox(std::span<const Eigen::Vector3d> points) {
    return boxAround(points);
}

Eigen::AlignedBox3d transformBoundingBox(const Eigen::AlignedBox3d& box, const Eigen::Affine3d& transform) {
    return box.isEmpty() ? box : box.transformed(transform);
}

std::optional<RayBoxHit> CadUtils::intersectRayBox(const Eigen::AlignedBox3d& box, const PickRay& ray) {
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        double low = (box.min()[axis] - ray.origin[axis]) * ray.inverse[axis];
        double high = (box.max()[axis] - ray.origin[axis]) * ray.inverse[axis];
        // A negative direction meets the max face first: from 8 along -1, faces at 2 and 5 give 6
        // and 3, swapped to 3 and 6.
        if (ray.inverse[axis] < 0)
            std::swap(low, high);
        // A ray within a face gives NaN, which these leave out.
        enter = std::max(enter, low);
        // The running value must stay the first argument, since std::max and std::min return that
        // one when the other is NaN.
        leave = std::min(leave, high);
    }
    if (enter > leave || leave < 0)
        return std::nullopt;
    RayBoxHit hit;
    if (enter > 0)
        hit.near = enter;
    if (leave > 0)
        hit.far = leave;
    return hit;
}

std::optional<RayBoxHit> CadUtils::intersectLineBox(const Eigen::AlignedBox3d& box, const PickRay& ray) {
    const auto ahead = intersectRayBox(box, ray);
    if (ahead && !std::isnan(ahead->near))
        return ahead;
    const auto behind = intersectRayBox(box, PickRay(ray.origin, -ray.direction));
    if (!ahead)
        return behind;
    // From 4 along +x in a box from 0 to 10, `ahead` leaves at 6 and `behind` at 4, which gives -4
    // and 6.
    return RayBoxHit{-behind.value_or(RayBoxHit()).far, ahead->far};
}
