/*
 * Numbers the ids of matched pairs and searches the resulting graph for connected parts, for parts
 * held together by cycles and for triangles. The searches work on node numbers, which index plain
 * vectors; ids come back when a result is listed or printed. `buildIndexedGraph` comes first,
 * since `nodeOf` needs the sorted ids it leaves. The two component searches differ in which nodes
 * they join, and share the listing of the sets and the choice of the largest.
 */
#include "sfm/graph/view_graph.h"

#include "core/disjoint_sets.h"
#include "core/log.h"

#include <algorithm>
#include <iostream>
#include <map>

namespace multiview::sfm {
namespace {

using Components = std::vector<std::set<Index>>;

/// The ids of each set, starting with the set that holds the highest id.
Components listComponents(const IndexedGraph& graph, DisjointSets& sets) {
    Components components;
    std::map<std::size_t, std::size_t> numberOfSet;
    // Counting down lists the sets by their highest id, descending, which `firstLargest` relies on
    // to settle ties.
    for (std::size_t node = graph.ids.size(); node-- > 0;) {
        const auto [entry, isNew] = numberOfSet.try_emplace(sets.find(node), components.size());
        if (isNew)
            components.emplace_back();
        components[entry->second].insert(graph.ids[node]);
    }
    return components;
}

std::set<Index> firstLargest(const Components& components) {
    if (components.empty())
        return {};
    // Of equally large sets `max_element` returns the first.
    return *std::ranges::max_element(components, {}, [](const std::set<Index>& ids) { return ids.size(); });
}

/// Every edge outside a spanning tree closes a cycle, and what lies on no cycle is a bridge.
DisjointSets joinAlongCycles(const IndexedGraph& graph) {
    const SpanningForest forest(graph);
    DisjointSets sets(graph.ids.size());
    for (std::size_t edge = 0; edge < graph.edges.size(); ++edge) {
        auto [a, b] = graph.edges[edge];
        // A tree edge is recorded at its lower end, which may be either `a` or `b`.
        if (forest.parentEdge[a] == edge || forest.parentEdge[b] == edge)
            continue;
        // Joins the tree path between the two ends, always climbing from the deeper one, so that
        // neither passes the node where they meet. With edges 01, 02 and 12 the tree from 0 leaves
        // out 12: 1 joins 0, then 2 joins 0, and all three are one set.
        while (sets.find(a) != sets.find(b)) {
            Index& deeper = forest.depth[a] >= forest.depth[b] ? a : b;
            sets.join(deeper, forest.parent[deeper]);
            deeper = forest.parent[deeper];
        }
    }
    return sets;
}

} // namespace

// A binary search: an id that is absent would give the position of the next higher one, not an
// error.
Index IndexedGraph::nodeOf(Index id) const {
    return Index(std::ranges::lower_bound(ids, id) - ids.begin());
}

// Pairs (7,3) and (3,9) give the ids 3, 7, 9 and the edges (1,0) and (0,2). The order within a
// pair and repeated pairs are kept.
IndexedGraph buildIndexedGraph(const std::vector<Pair>& pairs) {
    std::set<Index> ids;
    for (const auto& [first, second] : pairs)
        ids.insert({first, second});
    IndexedGraph graph{{ids.begin(), ids.end()}, {}};
    for (const auto& [first, second] : pairs)
        graph.edges.emplace_back(graph.nodeOf(first), graph.nodeOf(second));
    return graph;
}

// `parentEdge` starts as a copy of the undefined entries of `parent`, so `parent` must stay
// declared before it.
SpanningForest::SpanningForest(const IndexedGraph& graph)
    : parent(graph.ids.size(), kUndefinedIndex), parentEdge(parent), depth(graph.ids.size()) {
    std::vector<std::vector<Index>> edgesAt(graph.ids.size());
    for (Index edge = 0; edge < graph.edges.size(); ++edge)
        for (const Index end : {graph.edges[edge].first, graph.edges[edge].second})
            edgesAt[end].push_back(edge);

    // `order` doubles as the queue of the search and `visited` is its head, which runs on from one
    // tree to the next.
    std::size_t visited = 0;
    for (Index root = 0; root < graph.ids.size(); ++root) {
        // An undefined parent marks a node as not reached yet.
        if (parent[root] == kUndefinedIndex)
            order.push_back(parent[root] = root);
        for (; visited < order.size(); ++visited) {
            const Index node = order[visited];
            for (const Index edge : edgesAt[node]) {
                const auto [a, b] = graph.edges[edge];
                const Index other = a == node ? b : a;
                if (parent[other] != kUndefinedIndex)
                    continue;
                parent[other] = node;
                parentEdge[other] = edge;
                depth[other] = depth[node] + 1;
                order.push_back(other);
            }
        }
    }
}

// Finds each triangle once, from its lowest node. Edges 01, 12 and 02, numbered 0, 1 and 2, give
// the nodes {0, 1, 2} and the edges {0, 2, 1}.
std::vector<Triangle> listTriangles(const IndexedGraph& graph) {
    std::vector<std::map<Index, Index>> edgeToHigher(graph.ids.size());
    for (Index edge = 0; edge < graph.edges.size(); ++edge)
        edgeToHigher[graph.edges[edge].first][graph.edges[edge].second] = edge;

    std::vector<Triangle> triangles;
    for (Index a = 0; a < graph.ids.size(); ++a)
        for (const auto& [b, ab] : edgeToHigher[a])
            for (const auto& [c, bc] : edgeToHigher[b])
                if (const auto ac = edgeToHigher[a].find(c); ac != edgeToHigher[a].end())
                    triangles.push_back({{a, b, c}, {ab, ac->second, bc}});
    return triangles;
}

std::set<Index> largestComponent(const IndexedGraph& graph) {
    DisjointSets sets(graph.ids.size());
    for (const auto& [first, second] : graph.edges)
        sets.join(first, second);
    return firstLargest(listComponents(graph, sets));
}

// A node on no cycle ends up as a set of its own: the chain 0-1-2 gives three sets of one, and the
// result is {2}.
std::set<Index> CleanGraph_KeepLargestBiEdge_Nodes(const std::set<Pair>& pairs) {
    const IndexedGraph graph = buildIndexedGraph({pairs.begin(), pairs.end()});
    DisjointSets sets = joinAlongCycles(graph);
    const Components components = listComponents(graph, sets);
    logOut() << "\nCleanGraph_KeepLargestBiEdge_Nodes():: => connected Component: " << components.size() << std::endl;
    for (const std::set<Index>& ids : components)
        logOut() << "Connected component of size: " << ids.size() << '\n';
    return firstLargest(components);
}

bool writeDotGraph(const IndexedGraph& graph, std::ostream& stream) {
    stream << "graph 1 {\nnode [shape=circle]\n";
    for (auto edge = graph.edges.rbegin(); edge != graph.edges.rend(); ++edge)
        stream << " n" << graph.ids[edge->first] << " --  n" << graph.ids[edge->second] << '\n';
    // `endl` flushes, so that a failed write can show in `good`.
    stream << '}' << std::endl;
    return stream.good();
}

} // namespace multiview::sfm
