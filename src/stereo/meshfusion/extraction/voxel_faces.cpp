/*
 * Draws the boundaries between voxels as quads of two triangles, which weldTriangles then joins
 * into one mesh; the two public functions differ in the nodes they let draw.
 */
#include "stereo/meshfusion/extraction/methods.h"

namespace stereo::meshfusion {
namespace {

/// A face is drawn by the finer of its two voxels, or by the one on its negative side.
bool drawsFace(const NodeSet& nodes, int node, int face) {
    const Adjacency adjacency = nodes.adjacency(node, face);
    // The finer voxels draw their own parts of this face, as each sees a coarser neighbour. With
    // fewer than four of them a part would stay open, so the coarse voxel draws its whole face as
    // well.
    if (adjacency == Adjacency::Finer)
        return nodes.neighbours(node, face).size() < 4;
    return adjacency == Adjacency::Coarser || (adjacency == Adjacency::SameLevel && isPositiveFace(face));
}

void voxelFaceQuads(const VoxelGrid& grid, int node, Triangles& triangles) {
    for (int face = 0; face < kFaceCount; ++face) {
        if (!drawsFace(grid.nodes(), node, face))
            continue;
        const auto corner = [&](int index) {
            return normalizedPosition(grid.cornerPosition(node, cubeFaceCorners[face][index]));
        };
        // Both triangles share the diagonal from corner 0 to corner 2 and keep the order of the
        // table, so they face the same way.
        triangles.push_back({corner(0), corner(1), corner(2)});
        triangles.push_back({corner(0), corner(2), corner(3)});
    }
}

} // namespace

MeshIO::Mesh setBVoxelFaces(const VoxelGrid& grid, const RootCube& root) {
    return weldTriangles(
        grid.nodes().size(), root,
        [&](int node, Triangles& triangles) {
            if (!grid.nodes().isInSetA(node))
                voxelFaceQuads(grid, node, triangles);
        },
        grid.afterBlock());
}

MeshIO::Mesh allVoxelFaces(const VoxelGrid& grid, const RootCube& root) {
    return weldTriangles(
        grid.nodes().size(), root, [&](int node, Triangles& triangles) { voxelFaceQuads(grid, node, triangles); },
        grid.afterBlock());
}

} // namespace stereo::meshfusion
