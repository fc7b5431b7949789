/// Random balanced octrees, and node sets made of them.
#pragma once

#include "stereo/meshfusion/octree/balancing.h"
#include "stereo/meshfusion/octree/node_set.h"
#include "stereo/meshfusion/reporting.h"

#include <mutex>
#include <random>

namespace stereo::meshfusion {

inline MortonCode codeAt(std::uint32_t x, std::uint32_t y, std::uint32_t z, int level) {
    return MortonCode::fromCoordinates({{x, y, z}, std::uint8_t(level)});
}

/// In code order, each with one sample of a scale that is its level.
inline std::vector<NodeRecord> randomNodes(int count, int coarsest, int finest, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit;
    std::set<MortonCode> codes;
    while (std::ssize(codes) < count)
        codes.insert(MortonCode::fromNormalized({unit(random), unit(random), unit(random)},
                                                std::uniform_int_distribution(coarsest, finest)(random)));
    std::vector<NodeRecord> nodes;
    for (const MortonCode& code : codes)
        nodes.push_back({code, {float(code.level()), 1}});
    return nodes;
}

inline std::vector<NodeRecord> uniformNodes(int level) {
    return randomNodes(1 << 3 * level, level, level, 1);
}

/// Keeps the shares of work that it is told, and counts the checkpoints.
struct SharesTold : AbstractProgress, WorkShare {
    void checkpoint(int) override { ++checkpoints; }
    void reach(double share) override {
        const std::lock_guard lock(mutex);
        shares.push_back(share);
    }

    /// The largest step between two shares told, from 0 to the end.
    double largestStep() const {
        double largest = 0, previous = 0;
        for (const double share : shares) {
            largest = std::max(largest, share - previous);
            previous = share;
        }
        return std::max(largest, 1 - previous);
    }

    std::mutex mutex;
    std::vector<double> shares;
    int checkpoints = 0;
};

/// Every node of a cube of `side` nodes at `level`, in code order.
inline std::vector<NodeRecord> gridOfNodes(std::uint32_t side, int level) {
    std::vector<NodeRecord> nodes;
    for (std::uint32_t x = 0; x < side; ++x)
        for (std::uint32_t y = 0; y < side; ++y)
            for (std::uint32_t z = 0; z < side; ++z)
                nodes.push_back({codeAt(x, y, z, level), {6, 1}});
    std::ranges::sort(nodes, byCode);
    return nodes;
}

inline std::vector<NodeRecord> balanced(std::span<const NodeRecord> nodes, int mode = 2) {
    std::vector<NodeRecord> leaves;
    balanceOctree(nodes, mode, [&](const NodeRecord& leaf) { leaves.push_back(leaf); });
    return leaves;
}

/// With connectivity. Set A is what lies in `treetop`, set B what touches that, and u is `field` at the centres.
template <class Field>
NodeSet nodeSetOf(std::span<const NodeRecord> leaves, Field field, const MortonCode& treetop = {}) {
    const auto dataOf = [&](const MortonCode& code) {
        return NodeData{.code = code, .primal = {.u = float(field(code.cellCentre()))}};
    };
    NodeSet nodes;
    for (const NodeRecord& leaf : leaves)
        if (treetop.contains(leaf.code))
            nodes.appendToSetA(dataOf(leaf.code));
    for (const NodeRecord& leaf : leaves)
        if (!treetop.contains(leaf.code) && leaf.code.contactWith(treetop) != Contact::None)
            nodes.appendToSetB(dataOf(leaf.code));
    nodes.computeConnectivity();
    return nodes;
}

} // namespace stereo::meshfusion
