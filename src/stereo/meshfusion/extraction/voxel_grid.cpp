/*
 * Finds the voxels that meet at a point by walking from a known node through its face neighbours,
 * and places zero crossings between voxel values. Corners are integers in steps of the finest
 * level, so voxels of different levels compare them exactly. ownedDualCell relies on this walk and
 * on precedence, so that a cell seen from several nodes is returned by one of them.
 */
#include "stereo/meshfusion/extraction/voxel_grid.h"

#include <cmath>

namespace stereo::meshfusion {
namespace {

/// The cell of the finest level that touches `point` on the positive side of the axes whose bits are set in `sides`.
GridPoint finestCellAt(const GridPoint& point, int sides) {
    // For sides 5, y alone has its bit clear, so the result is point - (0, 1, 0).
    return point - GridPoint(~sides & 1, ~sides >> 1 & 1, ~sides >> 2 & 1);
}

} // namespace

std::optional<double> zeroCrossing(float a, float b) {
    if (std::signbit(a) == std::signbit(b))
        return {};
    const double span = double(std::abs(a)) + std::abs(b);
    // Values of -1 and 3 give 1 / 4 = 0.25. Zeros of opposite sign would give 0 / 0, so they meet
    // halfway.
    return span == 0 ? 0.5 : std::abs(a) / span;
}

VoxelGrid::VoxelGrid(const NodeSet& nodes, std::function<void()> afterBlock, std::function<void(double)> afterBlocks)
    : m_nodes(nodes),
      m_cells(nodes.cells()),
      m_afterBlock(std::move(afterBlock)),
      m_afterBlocks(std::move(afterBlocks)) {}

GridPoint VoxelGrid::pointOf(int node, const CubeOffset& offset) const {
    GridPoint point;
    // Counting in half voxels keeps offsets -1, 0 and 1 whole: coordinate 3 with shift 2 gives 12,
    // 14 and 16.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = (2 * std::int64_t(m_cells[node].xyz[axis]) + 1 + offset[axis]) << shiftOf(node) >> 1;
    return point;
}

Eigen::Vector3d VoxelGrid::centre(int node) const {
    // pointOf would round the middle of a finest voxel, so the mean of two opposite corners is
    // taken instead.
    return (normalizedPosition(pointOf(node, {-1, -1, -1})) + normalizedPosition(pointOf(node, {1, 1, 1}))) / 2;
}

bool VoxelGrid::contains(int node, const GridPoint& finestCell) const {
    const Cell& cell = m_cells[node];
    const int shift = shiftOf(node);
    return finestCell.x() >> shift == cell.xyz[0] && finestCell.y() >> shift == cell.xyz[1] &&
           finestCell.z() >> shift == cell.xyz[2];
}

/// The voxel that contains a cell, if that is `node` or one of its neighbours across `face`.
int VoxelGrid::findFrom(int node, int face, const GridPoint& finestCell) const {
    // Where the point lies inside a face or edge of the node, the next octant is still the same
    // voxel.
    if (node == NodeSet::kNone || contains(node, finestCell))
        return node;
    for (const int neighbour : m_nodes.neighbours(node, face))
        if (contains(neighbour, finestCell))
            return neighbour;
    return NodeSet::kNone;
}

Octants VoxelGrid::voxelsAround(int node, const GridPoint& point) const {
    const GridPoint highest = pointOf(node, {1, 1, 1});
    const int ownSides = (point.x() < highest.x()) | (point.y() < highest.y()) << 1 | (point.z() < highest.z()) << 2;
    Octants octants;
    octants.fill(NodeSet::kNone);
    octants[cornerOf(ownSides)] = node;
    // Every octant shares a face with one that is fewer crossings away from the node's own, and so is known already.
    for (int crossings = 1; crossings < 8; ++crossings) {
        const int sides = ownSides ^ crossings;
        int& voxel = octants[cornerOf(sides)];
        // Up to three octants lead here; if one is empty, another may still reach the voxel.
        // Crossings 3 comes from 1 or 2, both handled before it.
        for (int axis = 0; axis < 3 && voxel == NodeSet::kNone; ++axis)
            if (crossings >> axis & 1)
                voxel = findFrom(octants[cornerOf(sides ^ 1 << axis)], faceOf(axis, sides >> axis & 1),
                                 finestCellAt(point, sides));
    }
    return octants;
}

bool VoxelGrid::takesPrecedence(int node, std::span<const int> voxels) const {
    return std::ranges::none_of(voxels, [&](int other) {
        return other != NodeSet::kNone &&
               (level(other) == level(node) ? m_nodes.code(other) > m_nodes.code(node) : level(other) > level(node));
    });
}

std::optional<Octants> VoxelGrid::ownedDualCell(int node, int corner) const {
    // The face neighbours alone settle most corners.
    for (int axis = 0; axis < 3; ++axis) {
        const bool positive = cubeCornerOffsets[corner][axis] > 0;
        const Adjacency adjacency = m_nodes.adjacency(node, faceOf(axis, positive));
        // A same-level neighbour on the positive side has the greater Morton code, and a finer one
        // outranks the node by level, so the node cannot own the cell.
        if (adjacency != Adjacency::Coarser && (adjacency != Adjacency::SameLevel || positive))
            return {};
    }
    const Octants octants = voxelsAround(node, cornerPosition(node, corner));
    if (std::ranges::count(octants, NodeSet::kNone) > 0 || !takesPrecedence(node, octants))
        return {};
    return octants;
}

float VoxelGrid::cornerValue(const Octants& voxels, const GridPoint& point) const {
    double sum = 0;
    double weights = 0;
    // A voxel that fills several octants is weighed once, and going by octant keeps the order of
    // the sum independent of node numbers.
    for (const int voxel : distinctVoxels(voxels)) {
        const double weight = 1 / (centre(voxel) - normalizedPosition(point)).norm();
        sum += weight * u(voxel);
        weights += weight;
    }
    return float(sum / weights);
}

StaticVector<int, 8> distinctVoxels(const Octants& octants) {
    StaticVector<int, 8> voxels;
    for (const int voxel : octants)
        if (voxel != NodeSet::kNone)
            voxels.insertUnique(voxel);
    return voxels;
}

} // namespace stereo::meshfusion
