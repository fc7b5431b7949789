/// Turns the field u of a node set with connectivity into a surface, in the world.
#pragma once

#include "stereo/meshfusion/adaptive_mesh_fusion_options.h"
#include "stereo/meshfusion/octree/node_set.h"

#include <functional>

namespace stereo::meshfusion {

/// The zero level of u, facing the positive side, without reliability. With all that touches set A in set B, the meshes
/// of all treetops together have every triangle once. `done`, when given, is told the share of the work done, from 0 to
/// 1, after each block of nodes and as the polygons are assembled after them, on one thread at a time, and what it
/// throws passes through. Throws `std::runtime_error` for an unknown method.
MeshIO::Mesh extractMesh(const NodeSet& nodes, const RootCube& root, MeshExtractionMethod method,
                         const std::function<void(double)>& done = {});

struct ZeroCrossingOptions {
    bool withColour = true; ///< One for each level.
    bool withNormals = true;
    bool normalsFromP = false;        ///< In place of the direction between the two voxels.
    bool cornerNeighbourhood = false; ///< Also between voxels that share only an edge or a corner.
};

/// Writes the points between neighbouring voxels where u is zero to an ".xyz" text file, for inspection. Failures go to
/// the standard error stream.
void writeZeroCrossingPoints(const NodeSet& nodes, const RootCube& root, const std::string& path,
                             const ZeroCrossingOptions& options);

} // namespace stereo::meshfusion
