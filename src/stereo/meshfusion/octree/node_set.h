/// The voxels of one treetop at one level, in memory.
#pragma once

#include <functional>

#include "stereo/meshfusion/octree/morton_code.h"

#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace stereo::meshfusion {

/// Makes elements that are left uninitialised when no value is given.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    template <class U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// One node as it enters a set.
struct NodeData {
    MortonCode code;
    float radius = 0; ///< Half the footprint of the samples that spawned it, in the world. 0 when there were none.
    PrimalValues primal;
    DualValues dual;
};

/// Set A, the treetop's own nodes, followed by set B, the adjoining nodes of other treetops. Each is in code order.
/// The values of set B are read but never changed. Every field is an array of its own, since a pass over the nodes is
/// bound by memory and needs only some of them.
class NodeSet {
public:
    static constexpr int kNone = -1;

    std::vector<float> radii;
    std::vector<Histogram> histograms;
    std::vector<PrimalValues> primal;
    std::vector<DualValues> dual;

    void reserve(std::size_t count);

    /// All of set A must come first. Both throw `std::runtime_error` for a node that is out of order.
    void appendToSetA(const NodeData& node);
    void appendToSetB(const NodeData& node);

    int size() const { return int(m_codes.size()); }
    int sizeOfSetA() const { return m_sizeOfSetA; }
    bool isInSetA(int node) const { return node != kNone && node < m_sizeOfSetA; }
    const MortonCode& code(int node) const { return m_codes[node]; }
    /// The coordinates of all nodes.
    std::vector<Cell> cells() const;

    /// The node with this code, or `kNone`. The search is fastest near the node `hint`.
    int find(const MortonCode& code, int hint = 0) const;

    /// Links the nodes across their faces. Throws `std::runtime_error` where they differ by more than one level.
    /// `afterPhase`, when given, is called after each of its three phases, and in the first and the last after each
    /// block of `kConnectivityBlock` nodes: `connectivityCalls` times in all.
    void computeConnectivity(const std::function<void()>& afterPhase = {});
    static constexpr int kConnectivityBlock = 1 << 20;
    static int connectivityCalls(int nodes) { return 2 * ((nodes + kConnectivityBlock - 1) / kConnectivityBlock) + 1; }

    /// One node of the same or the coarser level, up to four finer ones, or none.
    std::span<const std::int32_t> neighbours(int node, int face) const;
    Adjacency adjacency(int node, int face) const {
        return links(isPositiveFace(face))[node].adjacency[faceAxis(face)];
    }

    std::span<const FaceLinks> links(bool positiveSides) const { return m_links[positiveSides]; }
    std::span<const FinerNeighbours> finerNeighbours() const { return m_finer; }

private:
    void append(const NodeData& node);
    int findContaining(const MortonCode& code, int hint) const;
    void link(int node, int face, Adjacency adjacency, int index);
    void linkToSameOrCoarser(int node, int face);
    void makeRoomForFinerNeighbours();
    void linkToFiner(int node, int face);

    std::vector<MortonCode> m_codes;
    int m_sizeOfSetA = 0;
    /// Every link is written before it is read: value-initialising those of a large treetop, hundreds of megabytes on
    /// one thread, stood the bar for most of a second before the first block was linked.
    std::vector<FaceLinks, UninitialisedAllocator<FaceLinks>> m_links[2];
    std::vector<FinerNeighbours> m_finer;
};

} // namespace stereo::meshfusion
