/// The undirected graph whose nodes are views or poses, and whose edges are the pairs that were matched.
#pragma once

#include "multiview/types.h"

#include <array>
#include <cstddef>
#include <iosfwd>
#include <set>
#include <vector>

namespace multiview::sfm {

/// Numbers the ids from 0, in their order.
struct IndexedGraph {
    std::vector<Index> ids;  ///< By node number.
    std::vector<Pair> edges; ///< Node numbers, in the order of the pairs.

    /// `id` must be one of the graph's.
    Index nodeOf(Index id) const;
};

IndexedGraph buildIndexedGraph(const std::vector<Pair>& pairs);

/// A breadth-first spanning tree of each component, rooted at its first node.
struct SpanningForest {
    explicit SpanningForest(const IndexedGraph& graph);

    std::vector<Index> order;      ///< Every node comes after its parent.
    std::vector<Index> parent;     ///< A root is its own parent.
    std::vector<Index> parentEdge; ///< Undefined for a root.
    std::vector<Index> depth;
};

/// Three nodes a < b < c, and the numbers of the edges ab, ac and bc.
struct Triangle {
    std::array<Index, 3> nodes;
    std::array<Index, 3> edges;
};

/// Every edge must name its smaller node first, and occur once.
std::vector<Triangle> listTriangles(const IndexedGraph& graph);

/// The ids of the largest connected component; of equal ones, that with the highest id.
std::set<Index> largestComponent(const IndexedGraph& graph);

/// The same after every edge has been dropped that alone holds two parts together. Prints the components.
std::set<Index> CleanGraph_KeepLargestBiEdge_Nodes(const std::set<Pair>& pairs);

/// In the DOT language, by ids. Returns whether the stream is still good.
bool writeDotGraph(const IndexedGraph& graph, std::ostream& stream);

} // namespace multiview::sfm
