/// Cuts objects down to the area inside boundary polygons, given in world x and y, open or closed. The odd-even rule
/// holds: a polygon within another is a hole.
///
/// Each function returns a new object, or null when nothing lies inside. It throws `std::invalid_argument` for a
/// degenerate polygon, and `StopError` when `progress`, which may be null, is stopped.
#pragma once

#include "core/progress/approximator.h"
#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh.h"
#include "project/orthophoto/orthophoto.h"

/// The pixels whose centres lie inside, on the grid of `source` and under its name. All others are transparent.
MorvaneDOF::Ptr clipOrthophoto(std::span<const QPolygonF> boundary, const MorvaneDOF& source,
                               Approximator::Proxy* progress = nullptr);

/// Triangles on the outline are cut along it, with their textures. A vertical one stays when all its corners are
/// inside. The result is a plain mesh without a name.
MorvaneMesh::Ptr clipMesh(std::span<const QPolygonF> boundary, const MorvaneMesh& source,
                          Approximator::Proxy* progress = nullptr);

/// The points keep their order and attributes. The result has no name.
MorvanePointCloud::Ptr clipPointCloud(std::span<const QPolygonF> boundary, const MorvanePointCloud& source,
                                      Approximator::Proxy* progress = nullptr);
