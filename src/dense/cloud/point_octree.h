/// Thins and smooths fused points in an octree whose cells are as large as the footprints of the points they hold.
#pragma once

#include "stereo/fusion/dense_point.h"

#include <array>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace dense {

using Point = stereo::DensePoint;

/// Tells the work of one pass as `steps` even steps, each as soon as its share is done. The pass sets its work once it
/// knows it, then adds what it finishes from any thread; `afterStep` is called once a step, never from two threads at
/// once, and may be empty.
class PassSteps {
public:
    PassSteps(int steps, std::function<void()> afterStep);
    PassSteps(const PassSteps&) = delete;
    PassSteps& operator=(const PassSteps&) = delete;

    void setWork(std::uint64_t work);
    void add(std::uint64_t work);
    /// Tells the steps still untold, as at the end of the pass.
    void finish();
    /// The steps told so far.
    int told() const;

private:
    void tellUpTo(int steps);

    mutable std::mutex m_mutex;
    const int m_steps;
    const std::function<void()> m_afterStep;
    std::uint64_t m_work = 0;
    std::uint64_t m_done = 0;
    int m_told = 0;
};

/// A point descends until a child cell would be smaller than `sizeFactor` of its footprint. Results come in octree
/// order, coarse levels first, and do not depend on the number of threads.
class PointOctree {
public:
    /// Takes fewer than 2^32 points with finite positions. `steps`, here and below, tells the pass's work as it goes.
    PointOctree(std::vector<Point> points, float sizeFactor, PassSteps* steps = nullptr);

    /// One point for each cell without children: the medians of those in it. The points of larger cells, which finer
    /// ones supersede, are dropped.
    std::vector<Point> collapseLeaves(PassSteps* steps = nullptr) const;

    /// Every point moved along its normal by the median offset of the neighbours that face the same way.
    std::vector<Point> smoothAlongNormals(PassSteps* steps = nullptr) const;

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
    void buildNodes(std::span<const std::uint64_t> sortedCodes, PassSteps* steps);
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
std::vector<Point> readCompressedPoints(const std::string& path, PassSteps* steps = nullptr);

/// The points that a leaf file says it holds; 0 for one that cannot say, which its reading then refuses.
std::uint64_t leafPointCount(const std::string& path);

/// The passes of `filterFusedChunk`: the file's reading, and each of its three phases' octree and pass.
inline constexpr int kFusedChunkPasses = 7;
/// How many points of a chunk's reading are as much work as one of its steps.
inline constexpr std::uint64_t kFusedPointsPerStep = 1 << 18;

/// Each pass of a chunk of `points` is told in as many steps as there are `kFusedPointsPerStep` in it, and at least
/// one.
int fusedChunkStepsPerPass(std::uint64_t points);

/// The points of a leaf file, thinned, smoothed and thinned again. None for a file with fewer than two.
/// `afterStep`, when given, is called `kFusedChunkPasses * fusedChunkStepsPerPass(leafPointCount(path))` times as the
/// work goes, from any thread but never from two at once.
std::vector<Point> filterFusedChunk(const std::string& path, const std::function<void()>& afterStep = {});

} // namespace dense
