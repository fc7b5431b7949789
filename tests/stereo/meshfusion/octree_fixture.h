/// Random balanced octrees, and node sets made of them.
#pragma once

#include "stereo/meshfusion/octree/balancing.h"
#include "stereo/meshfusion/octree/node_set.h"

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
