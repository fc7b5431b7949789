/// Thins and smooths fused points in an octree whose cells are as large as the footprints of the points they hold.
#pragma once

#include "stereo/fusion/dense_point.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace dense {

using Point = stereo::DensePoint;

/// A point descends until a child cell would be smaller than `sizeFactor` of its footprint. Results come in octree
/// order, coarse levels first, and do not depend on the number of threads.
class PointOctree {
public:
    /// Takes fewer than 2^32 points with finite positions.
    PointOctree(std::vector<Point> points, float sizeFactor);

    /// One point for each cell without children: the medians of those in it. The points of larger cells, which finer
    /// ones supersede, are dropped.
    std::vector<Point> collapseLeaves() const;

    /// Every point moved along its normal by the median offset of the neighbours that face the same way.
    std::vector<Point> smoothAlongNormals() const;

    /// The points in a cylinder along the unit `normal`, which reaches about 1.4 `scale` across and 15 `scale` to
    /// either side. They live as long as the octree.
    void queryCylinder(const Eigen::Vector3f& position, const Eigen::Vector3f& normal, float scale,
                       std::vector<const Point*>& found) const;

private:
    /// The last level whose codes fit into 64 bits.
    static constexpr int kDeepestLevel = 21;

    /// Nodes lie in the order of their codes, so the children of one are adjacent.
    struct Node {
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
        std::uint32_t firstChild = 0;
        std::uint8_t childMask = 0;
    };
    struct Cylinder;

    void fitRoot();
    std::uint64_t codeOf(const Point& point, float sizeFactor) const;
    void buildNodes(std::span<const std::uint64_t> sortedCodes);
    Eigen::Vector3f childCentre(const Eigen::Vector3f& centre, int level, int octant) const;
    void collect(const Cylinder& cylinder, const Node& node, const Eigen::Vector3f& centre, int level,
                 std::vector<const Point*>& found) const;

    std::vector<Point> m_points;
    /// Indices into `m_points`, in octree order; each node has a range of these.
    std::vector<std::uint32_t> m_order;
    std::vector<Node> m_nodes;
    Eigen::Vector3f m_centre = Eigen::Vector3f::Zero();
    std::array<float, kDeepestLevel + 1> m_halfSizes{};
};

/// Throws `FileError` for a leaf file that is missing or not whole.
std::vector<Point> readCompressedPoints(const std::string& path);

/// The steps of `filterFusedChunk`: the file's reading, and each of its three phases' octree and pass.
inline constexpr int kFusedChunkSteps = 7;

/// The points of a leaf file, thinned, smoothed and thinned again. None for a file with fewer than two.
/// `afterStep`, when given, is called after each of its `kFusedChunkSteps` steps, from the calling thread.
std::vector<Point> filterFusedChunk(const std::string& path, const std::function<void()>& afterStep = {});

} // namespace dense
