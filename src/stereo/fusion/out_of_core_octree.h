/// Sorts any number of points into spatially compact files, with bounded memory.
///
/// The root has the code 1, and child i of code c the code 8 c + i, where i = 4 (x >= cx) + 2 (y >= cy) + (z >= cz). A
/// leaf's file is named by its code in octal, as in "17.bin"; `readLeafFile` reads it. The files outlive the tree. It
/// is not thread-safe, and throws `FileError` when a file fails.
#pragma once

#include "stereo/fusion/dense_point.h"

#include <array>
#include <functional>
#include <map>
#include <span>

namespace stereo {

class OutOfCoreOctree {
public:
    /// A leaf with more points is split, unless it lies on level 21, the last that a code can name.
    std::uint64_t maxLeafPoints = 1 << 24;
    /// From this many points in memory on, the largest leaves go to their files.
    std::uint64_t maxPointsInMemory = 50'000'000;
    /// The most points that the limits make it write, read back or hand down to a split leaf's children at once, and
    /// that it moves at once to a leaf's larger memory.
    static constexpr std::uint64_t kLimitBlockPoints = 1 << 20;
    /// Called, when set, after each block of up to `kLimitBlockPoints` that the limits make it write, read back or
    /// hand down, or that it moves to a leaf's larger memory.
    std::function<void()> afterLimitBlock;

    /// Creates `folder`, but not its parents. Points outside the scene's box are stored too.
    OutOfCoreOctree(const std::string& folder, const Eigen::Vector3f& sceneMin, const Eigen::Vector3f& sceneMax);
    OutOfCoreOctree(const OutOfCoreOctree&) = delete;
    OutOfCoreOctree& operator=(const OutOfCoreOctree&) = delete;

    /// The limits are checked every 100,000 points.
    void insert(std::span<const CompressedPoint> points);

    /// Splits and writes leaves until the limits hold. True when there was anything to do.
    bool flushIfNeeded();

    /// Writes all points that are still in memory. False when a write failed.
    /// `afterBlock`, when given, receives the share of those points written so far after each block of them.
    [[nodiscard]] bool flushAll(const std::function<void(double)>& afterBlock = {});

    std::uint64_t totalPoints() const;

    /// The files that hold points, in the order of their codes.
    std::vector<std::string> leafFiles() const;

private:
    struct Node {
        std::uint64_t code = 0;
        std::array<Node*, 8> children = {};
        std::vector<CompressedPoint> points;
        Eigen::Vector3f center;
        float halfSize = 0;
        std::uint64_t storedCount = 0;
        std::string path;

        std::uint64_t size() const { return points.size() + storedCount; }
        Node* childFor(const CompressedPoint& point) const;
        /// `afterBlock`, when given, receives the points of each block as it is written.
        bool appendToFile(const std::function<void(std::uint64_t)>& afterBlock = {});
        void readBack(std::uint64_t count);
    };

    Node* createNode(std::uint64_t code, const Eigen::Vector3f& center, float halfSize);
    /// Makes room for more points in a full leaf, moving its points in blocks: at the limits a leaf's points take
    /// hundreds of megabytes, which would take a second to move at once.
    void grow(Node& leaf);
    void split(Node& leaf);
    bool splitLargeLeaves();
    bool flushLargestLeaves();

    std::string m_folder;
    std::map<std::uint64_t, Node> m_nodes;
    Node* m_root = nullptr;
};

} // namespace stereo
