/*
 * Finds shared edges by listing each triangle's edges with its index and sorting that list, so
 * that equal edges stand next to each other. One function counts each run of equal edges, the
 * other pairs the triangles within it.
 */
#include "mesh/mesh_edges.h"

#include <tbb/parallel_sort.h>

namespace {

using EdgeOfFace = std::pair<MeshEdge, std::uint32_t>;

std::vector<EdgeOfFace> sortedEdgesOfFaces(std::span<const TriangleIndices> triangles) {
    std::vector<EdgeOfFace> edges;
    edges.reserve(3 * triangles.size());
    for (std::uint32_t face = 0; face < triangles.size(); ++face)
        for (const MeshEdge& edge : edgesOf(triangles[face]))
            edges.emplace_back(edge, face);
    tbb::parallel_sort(edges.begin(), edges.end());
    return edges;
}

} // namespace

std::vector<CountedEdge> countEdges(std::span<const TriangleIndices> triangles) {
    std::vector<CountedEdge> counted;
    for (const auto& [edge, face] : sortedEdgesOfFaces(triangles)) {
        // Sorting has put equal edges side by side, so comparing with the last entry is enough.
        if (counted.empty() || counted.back().edge != edge)
            counted.push_back({edge, 0});
        ++counted.back().uses;
    }
    return counted;
}

std::vector<FacePair> calculateAdjecentFaces(std::span<const TriangleIndices> triangles) {
    const std::vector<EdgeOfFace> edges = sortedEdgesOfFaces(triangles);
    std::vector<FacePair> pairs;
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size() && edges[j].first == edges[i].first; ++j)
            if (edges[i].second != edges[j].second)
                pairs.emplace_back(edges[i].second, edges[j].second);
    tbb::parallel_sort(pairs.begin(), pairs.end());
    // Two triangles that share more than one edge produced the same pair more than once.
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}
