/*
 * Keeps octree nodes as parallel arrays in two sorted ranges, set A before set B, and links each
 * node to its neighbours across the six faces. Nodes are appended in order, and `findContaining`
 * then searches each range by code. `computeConnectivity` builds on that search in three phases
 * and has to run after the last append and before `neighbours` is asked. The lookups expect that
 * no node contains another, and the linking that touching nodes differ by at most one level.
 */
#include "stereo/meshfusion/octree/node_set.h"

#include "compute/for_each.h"
#include "core/platform/huge_pages.h"
#include "stereo/meshfusion/reporting.h"

#include <algorithm>
#include <limits>

namespace stereo::meshfusion {
namespace {

template <class Vector>
void reserveHuge(Vector& items, std::size_t count) {
    // The preference covers the reserved memory, so growing past `count` would move the items to
    // memory without it.
    items.reserve(count);
    preferHugePages(items.data(), count);
}

/// The upper bound of `code`, found by steps that double from `hint`: neighbours in space mostly lie close in order.
std::int64_t upperBoundNear(std::span<const MortonCode> codes, const MortonCode& code, std::int64_t hint) {
    // Codes before `low` are not above `code`, and those from `high` on are. At most one of the
    // two loops runs. With a hint of 10 and the bound at 15, the range goes from [10, 12) to [12,
    // 16), and the binary search does the rest.
    const std::int64_t size = std::ssize(codes);
    std::int64_t low = std::clamp<std::int64_t>(hint, 0, size);
    std::int64_t high = low;
    for (std::int64_t step = 2; low > 0 && code < codes[low - 1]; step *= 2)
        high = std::exchange(low, std::max<std::int64_t>(low - step, 0));
    for (std::int64_t step = 2; high < size && codes[high] <= code; step *= 2)
        low = std::exchange(high, std::min(high + step, size));
    return std::upper_bound(codes.begin() + low, codes.begin() + high, code) - codes.begin();
}

} // namespace

void NodeSet::reserve(std::size_t count) {
    // Nodes are indexed by `int` throughout.
    if (count > std::size_t(std::numeric_limits<int>::max()))
        throw std::runtime_error("Size of the octree is greater than the allocated size");
    reserveHuge(m_codes, count);
    reserveHuge(radii, count);
    reserveHuge(histograms, count);
    reserveHuge(primal, count);
    reserveHuge(dual, count);
}

void NodeSet::appendToSetA(const NodeData& node) {
    // Set A is closed once set B has a node, since the sets are told apart by position alone.
    // Equal codes are refused as well.
    if (!m_codes.empty() && (size() > m_sizeOfSetA || node.code <= m_codes.back()))
        throw std::runtime_error("Node must be added to set A sequentially!");
    append(node);
    ++m_sizeOfSetA;
}

void NodeSet::appendToSetB(const NodeData& node) {
    // The first node of set B is not compared with set A: each set is sorted only within itself.
    if (size() > m_sizeOfSetA && node.code <= m_codes.back()) {
        logLine("violating codes:\n\t", node.code, "\n\t", m_codes.back());
        throw std::runtime_error(
            std::string("Node must be added to set B sequentially! First code in to-be-added range is ") +
            (node.code == m_codes.back() ? "a duplicate of the last" : "lower than the last"));
    }
    append(node);
}

// A node's index is its position in all of these arrays, so each must grow by one here.
void NodeSet::append(const NodeData& node) {
    m_codes.push_back(node.code);
    radii.push_back(node.radius);
    histograms.emplace_back();
    primal.push_back(node.primal);
    dual.push_back(node.dual);
}

std::vector<Cell> NodeSet::cells() const {
    std::vector<Cell> cells(size());
    compute::forEachOnHost(size(), [&](std::int64_t node) { cells[node] = m_codes[node].toCoordinates(); });
    return cells;
}

// Whatever sorts between a node and its descendant is also a descendant of that node. With no
// nested nodes, the last code not above `code` is thus the only candidate in each set. `hint` is
// an index into the whole set and affects only the speed; it may lie outside the range searched,
// as it is clamped.
int NodeSet::findContaining(const MortonCode& code, int hint) const {
    for (const auto& [first, end] : {std::pair(0, m_sizeOfSetA), std::pair(m_sizeOfSetA, size())}) {
        const std::span codes(m_codes.data() + first, m_codes.data() + end);
        const std::int64_t bound = upperBoundNear(codes, code, hint - first);
        if (bound > 0 && codes[bound - 1].contains(code))
            return int(first + bound - 1);
    }
    return kNone;
}

int NodeSet::find(const MortonCode& code, int hint) const {
    const int node = findContaining(code, hint);
    // A coarser node that contains `code` does not count as found.
    return node != kNone && m_codes[node] == code ? node : kNone;
}

void NodeSet::computeConnectivity(const std::function<void()>& afterPhase) {
    const auto phaseDone = [&] {
        if (afterPhase)
            afterPhase();
    };
    for (auto& links : m_links) {
        reserveHuge(links, size());
        links.resize(size());
    }
    // Each node's links are its own, so the blocks change nothing but how often the phase reports.
    const auto inBlocks = [&](const auto& body) {
        // The last block may be shorter. An empty set has no blocks and reports just once, after
        // the middle phase.
        for (int first = 0; first < size(); first += kConnectivityBlock) {
            const int count = std::min(kConnectivityBlock, size() - first);
            compute::forEachOnHost(count, [&](std::int64_t offset) { body(first + int(offset)); });
            phaseDone();
        }
    };
    inBlocks([this](int node) {
        for (int face = 0; face < kFaceCount; ++face)
            linkToSameOrCoarser(node, face);
    });
    // Runs between the parallel phases because it hands out consecutive slots from one counter.
    // The last phase writes to those slots, so they must all exist by then.
    makeRoomForFinerNeighbours();
    phaseDone();
    inBlocks([this](int node) {
        for (int face = 0; face < kFaceCount; ++face)
            if (adjacency(node, face) == Adjacency::Finer)
                linkToFiner(node, face);
    });
}

void NodeSet::link(int node, int face, Adjacency adjacency, int index) {
    FaceLinks& links = m_links[isPositiveFace(face)][node];
    links.adjacency[faceAxis(face)] = adjacency;
    links.index[faceAxis(face)] = index;
}

/// Marks the face as `Finer` where that is the only possibility left.
void NodeSet::linkToSameOrCoarser(int node, int face) {
    const std::optional<MortonCode> across = m_codes[node].neighbour(cubeFaceOffsets[face]);
    // On the border of the root the node is its own index, so the field still holds a valid node.
    if (!across)
        return link(node, face, Adjacency::None, node);
    const int other = findContaining(*across, node);
    // Nothing as coarse as this node covers the cell, so it holds finer nodes or none at all.
    // `linkToFiner` settles which.
    if (other == kNone)
        return link(node, face, Adjacency::Finer, kNone);
    const int levelsCoarser = across->level() - m_codes[other].level();
    // A node of level 5 beside one of level 3 ends here: the octree has to be balanced first.
    if (levelsCoarser > 1)
        throw std::runtime_error("Unable to add neighbor to voxel data!");
    link(node, face, levelsCoarser == 0 ? Adjacency::SameLevel : Adjacency::Coarser, other);
}

void NodeSet::makeRoomForFinerNeighbours() {
    int count = 0;
    // From here on, the index of a `Finer` face is a slot in `m_finer` and no longer a node.
    for (auto& side : m_links)
        for (FaceLinks& links : side)
            for (int axis = 0; axis < 3; ++axis)
                if (links.adjacency[axis] == Adjacency::Finer)
                    links.index[axis] = count++;
    m_finer.assign(count, {{kNone, kNone, kNone, kNone}});
}

void NodeSet::linkToFiner(int node, int face) {
    // Has a value, since a face is marked `Finer` only where there is a cell across it.
    const MortonCode across = *m_codes[node].neighbour(cubeFaceOffsets[face]);
    FinerNeighbours& finer = m_finer[m_links[isPositiveFace(face)][node].index[faceAxis(face)]];
    const int axisBit = 4 >> faceAxis(face);
    int count = 0;
    for (int group = 0; group < 8 && across.level() < MortonCode::kMaxLevel; ++group) {
        // Keeps the four children that touch the face. Across +x these are groups 0 to 3, whose x
        // bit of 4 is clear, because they lie on the near side of the neighbouring cell.
        if (bool(group & axisBit) == isPositiveFace(face))
            continue;
        // Siblings lie close together in code order, so the first one found is a better hint than
        // the node.
        if (const int other = find(across.child(group), count > 0 ? finer.index[0] : node); other != kNone)
            finer.index[count++] = other;
    }
    // The space across is empty, so the provisional mark is taken back.
    if (count == 0)
        link(node, face, Adjacency::None, node);
}

std::span<const std::int32_t> NodeSet::neighbours(int node, int face) const {
    // Must be a reference: the span for a single neighbour points at this very field. Spans stay
    // valid only until the links are computed again.
    const std::int32_t& index = m_links[isPositiveFace(face)][node].index[faceAxis(face)];
    switch (adjacency(node, face)) {
    case Adjacency::None:
        return {};
    case Adjacency::Finer:
        // The slots are filled from the front, so the first `kNone` ends the list; with all four
        // taken, the search gives the end of the array.
        return {m_finer[index].index, std::ranges::find(m_finer[index].index, kNone)};
    default:
        return {&index, 1};
    }
}

} // namespace stereo::meshfusion
