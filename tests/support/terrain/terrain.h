/// Project objects at map coordinates whose every height is known.
#pragma once

#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh_cloud.h"

#include <functional>

namespace support {

inline const Eigen::Vector3d kTerrainOrigin(500000.25, 5000000.5, 300);

/// The height above `kTerrainOrigin` at a place relative to it.
using Terrain = std::function<double(double x, double y)>;

/// `cells` x `cells` squares from `kTerrainOrigin`.
MorvaneMeshCloud::Ptr terrainDsm(int cells, double step, const Terrain& terrain);

/// The points that `pointAt` gives for 0 to `count` - 1, in this order, relative to `kTerrainOrigin`.
MorvanePointCloud::Ptr cloudOf(std::size_t count, const std::function<Eigen::Vector3d(std::size_t)>& pointAt);

/// Points scattered at random over a rectangle from `kTerrainOrigin`, with heights off by up to `noise`.
MorvanePointCloud::Ptr terrainCloud(std::size_t count, const QSizeF& size, const Terrain& terrain, double noise = 0);

/// From coordinates relative to `kTerrainOrigin` to world coordinates.
QPolygonF onTerrain(const QVector<QPointF>& corners);
QPolygonF circleOnTerrain(const QPointF& centre, double radius, int corners);

} // namespace support
