/// The geometry of a node set: which voxels meet at a point, and where u crosses zero between them.
#pragma once

#include "stereo/meshfusion/extraction/static_vector.h"
#include "stereo/meshfusion/octree/node_set.h"

#include <functional>

namespace stereo::meshfusion {

/// How far from a to b a linear function is zero. Empty when their sign bits are equal, so -0 counts as negative.
std::optional<double> zeroCrossing(float a, float b);

/// A point of the unit cube in steps of the finest level, in which corners of voxels are exact.
using GridPoint = Eigen::Matrix<std::int64_t, 3, 1>;

inline Eigen::Vector3d normalizedPosition(const GridPoint& point) {
    return point.cast<double>() * 0x1p-32;
}

/// The voxel in each octant around a point, in the order of the cube's corners, or `NodeSet::kNone`. A voxel on whose
/// face or edge the point lies fills several.
using Octants = std::array<int, 8>;

/// It borrows a node set with connectivity and only reads it, so many threads may share one. All positions are in the
/// unit cube, and none depends on how the nodes are numbered: two treetops compute the same bits for their seam.
class VoxelGrid {
public:
    /// `afterBlock` is what the extraction methods call after each block of nodes, and `afterBlocks` what a method
    /// whose work goes on after its blocks calls with the share of that work done; either may be empty.
    explicit VoxelGrid(const NodeSet& nodes, std::function<void()> afterBlock = {},
                       std::function<void(double)> afterBlocks = {});

    const NodeSet& nodes() const { return m_nodes; }
    const std::function<void()>& afterBlock() const { return m_afterBlock; }
    const std::function<void(double)>& afterBlocks() const { return m_afterBlocks; }
    float u(int node) const { return m_nodes.primal[node].u; }
    int level(int node) const { return m_cells[node].level; }

    /// The middle of a voxel of the finest level is rounded down.
    GridPoint pointOf(int node, const CubeOffset& offset) const;
    GridPoint cornerPosition(int node, int corner) const { return pointOf(node, cubeCornerOffsets[corner]); }
    Eigen::Vector3d centre(int node) const;

    /// `point` lies on the surface of `node`.
    Octants voxelsAround(int node, const GridPoint& point) const;

    /// Of the voxels at a corner or an edge exactly one takes precedence: the finest, and then the one with the
    /// greatest code.
    bool takesPrecedence(int node, std::span<const int> voxels) const;

    /// The voxels around a corner of `node`, when all eight octants are filled and `node` takes precedence.
    std::optional<Octants> ownedDualCell(int node, int corner) const;

    /// The mean of u over the voxels around a point, by inverse distance.
    float cornerValue(const Octants& voxels, const GridPoint& point) const;

private:
    int shiftOf(int node) const { return MortonCode::kMaxLevel - level(node); }
    bool contains(int node, const GridPoint& finestCell) const;
    int findFrom(int node, int face, const GridPoint& finestCell) const;

    const NodeSet& m_nodes;
    std::vector<Cell> m_cells;
    std::function<void()> m_afterBlock;
    std::function<void(double)> m_afterBlocks;
};

/// Each of the voxels once.
StaticVector<int, 8> distinctVoxels(const Octants& octants);

} // namespace stereo::meshfusion
