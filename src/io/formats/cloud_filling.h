/// What the readers of clouds and meshes share.
#pragma once

#include "project/mesh/mesh.h"

#include <span>

namespace io {

/// Reserves room for points that are about to be appended.
void reservePoints(MorvaneCloud& cloud, std::uint64_t count);

/// Gives an empty cloud points that are about to be filled in.
void makeDefaultPoints(MorvaneCloud& cloud, std::uint64_t count);

/// Appends a point at a world position. The first point of a cloud becomes its origin.
inline PointXYZRGBL& appendPoint(MorvaneCloud& cloud, const Eigen::Vector3d& position) {
    if (!cloud.hasPoints())
        cloud.setOrigin(position);
    PointXYZRGBL& point = cloud.storedPoints().emplace_back();
    point.setPosition((position - cloud.origin()).cast<float>());
    return point;
}

/// Rounds and clamps to a colour channel; NaN gives 0.
inline int channelOf(double value) {
    return value > 0 ? int(std::min(value, 255.0) + 0.5) : 0;
}

/// Cuts a face into triangles around its first corner. Fewer than three corners give none.
inline void appendFan(MorvaneMesh::Triangles& triangles, std::span<const std::uint32_t> corners) {
    for (std::size_t i = 2; i < corners.size(); ++i)
        triangles.push_back({corners[0], corners[i - 1], corners[i]});
}

/// Throws `DamagedFile` unless every index is below `count`.
void checkIndices(const MorvaneMesh::Triangles& triangles, std::size_t count);

} // namespace io
