/// The vectors, matrices and ids in which multiple-view geometry is written.
#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <utility>

namespace multiview {

using Vec2 = Eigen::Vector2d;
using Vec3 = Eigen::Vector3d;
using Vec4 = Eigen::Vector4d;
using Mat3 = Eigen::Matrix3d;
using Mat34 = Eigen::Matrix<double, 3, 4>;

/// The id of a view, pose, camera, track or feature.
using Index = std::uint32_t;
inline constexpr Index kUndefinedIndex = 0xFFFFFFFF;

/// Two view ids, in either order.
using Pair = std::pair<Index, Index>;

/// The matrix M with M * w = v x w.
inline Mat3 crossMatrix(const Vec3& v) {
    return (Mat3() << 0, -v.z(), v.y(), v.z(), 0, -v.x(), -v.y(), v.x(), 0).finished();
}

} // namespace multiview
