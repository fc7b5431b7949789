#include "pointcloud/normals/normal_orientation.h"

#include "core/progress/blocks.h"

#include <atomic>
#include <bit>
#include <numeric>

namespace {

constexpr std::size_t kPointsPerBlock = 16384;

/// An edge's weight above its index in the graph: these order all edges without a tie.
using EdgeKey = std::uint64_t;
constexpr int kIndexBits = 40;
constexpr float kLargestWeight = (1 << (64 - kIndexBits)) - 2;
constexpr EdgeKey kNoEdge = ~EdgeKey{0};

/// Trees of points, each of which knows whether its normal is opposed to that of its parent. A parent has a smaller
/// number than its child.
class SignedForest {
public:
    explicit SignedForest(std::size_t size) : m_parents(size), m_opposed(size) {
        std::iota(m_parents.begin(), m_parents.end(), 0);
    }

    void join(std::uint32_t a, std::uint32_t b, bool opposed) {
        const auto [rootOfA, aOpposed] = find(a);
        const auto [rootOfB, bOpposed] = find(b);
        if (rootOfA == rootOfB)
            return;
        const auto [parent, child] = std::minmax(rootOfA, rootOfB);
        m_parents[child] = parent;
        m_opposed[child] = aOpposed ^ bOpposed ^ opposed;
    }

    /// Makes every point a child of its root, as the two accessors need.
    void flatten() {
        for (std::uint32_t point = 0; point < m_parents.size(); ++point)
            skipParent(point);
    }

    std::uint32_t rootOf(std::size_t point) const { return m_parents[point]; }
    bool isOpposedToRoot(std::size_t point) const { return m_opposed[point]; }

private:
    void skipParent(std::uint32_t point) {
        m_opposed[point] ^= m_opposed[m_parents[point]];
        m_parents[point] = m_parents[m_parents[point]];
    }

    std::pair<std::uint32_t, bool> find(std::uint32_t point) {
        bool opposed = false;
        for (; m_parents[point] != point; point = m_parents[point]) {
            skipParent(point);
            opposed ^= m_opposed[point];
        }
        return {point, opposed};
    }

    std::vector<std::uint32_t> m_parents;
    std::vector<std::uint8_t> m_opposed;
};

void lowerTo(EdgeKey& slot, EdgeKey key) {
    const std::atomic_ref shared(slot);
    for (EdgeKey seen = shared.load(std::memory_order_relaxed);
         key < seen && !shared.compare_exchange_weak(seen, key);) {
    }
}

/// Boruvka's method: in each round every tree takes the lightest edge that leaves it. Unlike a sorted list of edges it
/// needs little memory beside the graph, and runs in parallel.
class ForestBuilder {
public:
    ForestBuilder(const PointSubset& points, NeighbourGraph graph)
        : m_points(points), m_graph(std::move(graph)), m_forest(points.size()), m_lightest(points.size(), kNoEdge) {}

    SignedForest takeForest() { return std::move(m_forest); }

    /// Returns whether any trees were joined.
    bool runRound(Approximator::Stepper& stepper) {
        forEachBlock(m_points.size(), kPointsPerBlock, stepper, [this](std::size_t first, std::size_t last) {
            for (std::size_t point = first; point < last; ++point)
                offerEdgesOf(static_cast<std::uint32_t>(point));
        });
        bool joined = false;
        for (EdgeKey& key : m_lightest) {
            if (key == kNoEdge)
                continue;
            const std::size_t edge = std::exchange(key, kNoEdge) & ((EdgeKey{1} << kIndexBits) - 1);
            const auto from = static_cast<std::uint32_t>(edge / m_graph.degree), to = m_graph.neighbours[edge];
            m_forest.join(from, to, cosine(from, to) < 0);
            joined = true;
        }
        m_forest.flatten();
        return joined;
    }

private:
    float cosine(std::uint32_t a, std::uint32_t b) const { return m_points[a].normal().dot(m_points[b].normal()); }

    void offerEdgesOf(std::uint32_t point) {
        const std::uint32_t root = m_forest.rootOf(point);
        for (std::uint32_t& neighbour : m_graph.neighboursOf(point)) {
            const std::uint32_t otherRoot = m_forest.rootOf(neighbour);
            if (otherRoot == root) {
                neighbour = point; // Spares the later rounds a look far away in memory.
                continue;
            }
            const float weight = std::max(0.0f, 1 - std::abs(cosine(point, neighbour))) * kLargestWeight;
            const EdgeKey key = static_cast<EdgeKey>(weight) << kIndexBits | (&neighbour - m_graph.neighbours.data());
            lowerTo(m_lightest[root], key);
            lowerTo(m_lightest[otherRoot], key);
        }
    }

    const PointSubset& m_points;
    NeighbourGraph m_graph;
    SignedForest m_forest;
    std::vector<EdgeKey> m_lightest; ///< By root.
};

SignedForest spanningForest(const PointSubset& points, NeighbourGraph graph, Approximator::Proxy& progress) {
    // Each round at least halves the number of trees.
    const std::size_t mostRounds = std::bit_width(points.size()) + 1;
    const auto stepper = progress.stepper(mostRounds * points.size());
    ForestBuilder builder(points, std::move(graph));
    while (builder.runRound(*stepper)) {
    }
    stepper->advance(stepper->total());
    return builder.takeForest();
}

} // namespace

std::vector<std::uint8_t> flipsAlongSpanningForest(const PointSubset& points, NeighbourGraph graph,
                                                   Approximator::Proxy& progress) {
    const SignedForest forest = spanningForest(points, std::move(graph), progress);
    std::vector<double> upwardness(points.size()); // By root.
    for (std::size_t point = 0; point < points.size(); ++point)
        upwardness[forest.rootOf(point)] += forest.isOpposedToRoot(point) ? -points[point].nz : points[point].nz;
    std::vector<std::uint8_t> flips(points.size());
    for (std::size_t point = 0; point < points.size(); ++point)
        flips[point] = forest.isOpposedToRoot(point) != (upwardness[forest.rootOf(point)] < 0);
    return flips;
}
