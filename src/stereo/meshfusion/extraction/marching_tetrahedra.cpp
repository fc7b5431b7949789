/*
 * Draws the zero level through tetrahedra whose corners are voxel centres, so u is read at the
 * voxels and not interpolated at their corners. Each voxel of set A hands over the dual cells it
 * owns, a cell is split into tetrahedra, and each of these adds no, one or two triangles, which
 * are welded at the end.
 */
#include "stereo/meshfusion/extraction/methods.h"

namespace stereo::meshfusion {
namespace {

using Tetrahedron = StaticVector<int, 4>;

// The order matters: marchTetrahedron relies on the order in which crossings come out to wind its
// triangles and to go round a quad.
constexpr int kTetrahedronEdges[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};

/// Each is measured from the positive end, so that all tetrahedra at an edge agree on it to the bit.
StaticVector<Eigen::Vector3d, 4> crossingsOf(const VoxelGrid& grid, const Tetrahedron& voxels) {
    StaticVector<Eigen::Vector3d, 4> points;
    for (const auto& [a, b] : kTetrahedronEdges) {
        const bool firstIsNegative = std::signbit(grid.u(voxels[a]));
        const int from = voxels[firstIsNegative ? b : a];
        const int to = voxels[firstIsNegative ? a : b];
        if (const std::optional<double> share = zeroCrossing(grid.u(from), grid.u(to)))
            points.push_back((1 - *share) * grid.centre(from) + *share * grid.centre(to));
    }
    return points;
}

void marchTetrahedron(const VoxelGrid& grid, const Tetrahedron& voxels, Triangles& triangles) {
    const StaticVector<Eigen::Vector3d, 4> points = crossingsOf(grid, voxels);
    const auto isNegative = [&](int corner) { return std::signbit(grid.u(voxels[corner])); };
    const auto length = [&](int a, int b) { return (points[a] - points[b]).squaredNorm(); };
    const auto add = [&](int a, int b, int c) {
        // In every case the points turn the same way as seen from corner 0, so its sign alone
        // settles the winding.
        if (!isNegative(0))
            std::swap(a, b);
        triangles.push_back({points[a], points[b], points[c]});
    };
    if (points.size() == 3) {
        add(0, 1, 2);
    } else if (points.size() == 4 && isNegative(0) == isNegative(1)) {
        // Here the crossings lie on edges 1-2, 2-0, 0-3 and 1-3. Each shares a corner with the
        // next, so the points already go round the quad.
        const bool cutFromFirst = length(0, 2) <= length(1, 3);
        add(0, 1, cutFromFirst ? 2 : 3);
        add(cutFromFirst ? 0 : 1, 2, 3);
    } else if (points.size() == 4) {
        // This order of points goes round as 0, 1, 3, 2, and is cut along its longer diagonal.
        const bool cutFromFirst = length(0, 3) > length(1, 2);
        add(0, 1, cutFromFirst ? 3 : 2);
        add(cutFromFirst ? 0 : 1, 3, 2);
    }
}

void marchCell(const VoxelGrid& grid, const Octants& octants, Triangles& triangles) {
    for (const auto& corners : cubeTetrahedra) {
        Tetrahedron voxels;
        // A coarser voxel can fill several corners of the cell. A tetrahedron that meets it twice
        // has no volume and is skipped.
        if (std::ranges::all_of(corners, [&](int corner) { return voxels.insertUnique(octants[corner]); }))
            marchTetrahedron(grid, voxels, triangles);
    }
}

} // namespace

MeshIO::Mesh marchingTetrahedra(const VoxelGrid& grid, const RootCube& root) {
    return weldTriangles(
        grid.nodes().sizeOfSetA(), root,
        [&](int node, Triangles& triangles) {
            for (int corner = 0; corner < 8; ++corner)
                if (const std::optional<Octants> octants = grid.ownedDualCell(node, corner))
                    marchCell(grid, *octants, triangles);
        },
        grid.afterBlock());
}

} // namespace stereo::meshfusion
