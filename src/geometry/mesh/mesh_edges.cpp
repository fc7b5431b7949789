/*
 * Derives edge counts, border vertices and adjacent triangles from a list of triangles. Counting
 * and pairing both walk a sorted list of edges with their triangles, where the uses of an edge lie
 * side by side. The border search does without it and keeps one XOR total for each vertex.
 */
#include "geometry/mesh/mesh_edges.h"

#include <tbb/parallel_sort.h>

namespace {

using EdgeOfFace = std::pair<MeshEdge, std::uint32_t>;

std::vector<EdgeOfFace> sortedEdgesOfFaces(std::span<const TriangleIndices> triangles) {
    std::vector<EdgeOfFace> edges;
    edges.reserve(3 * triangles.size());
    for (std::uint32_t face = 0; face < triangles.size(); ++face)
        for (const MeshEdge& edge : edgesOf(triangles[face]))
            edges.emplace_back(edge, face);
    // Equal edges are ordered by triangle, so the pairs made from them have the smaller index
    // first.
    tbb::parallel_sort(edges.begin(), edges.end());
    return edges;
}

/// SplitMix64: numbers that no few others cancel, but by a chance of 2^-64.
std::uint64_t fingerprintOf(std::uint64_t vertex) {
    // Without the added 1, vertex 0 would get the fingerprint 0 and go unnoticed as a neighbour.
    std::uint64_t bits = (vertex + 1) * 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

} // namespace

std::vector<CountedEdge> countEdges(std::span<const TriangleIndices> triangles) {
    std::vector<CountedEdge> counted;
    for (const auto& [edge, face] : sortedEdgesOfFaces(triangles)) {
        if (counted.empty() || counted.back().edge != edge)
            counted.push_back({edge, 0});
        ++counted.back().uses;
    }
    return counted;
}

// Each id must be below `vertexCount`, as it is used as an index unchecked.
std::vector<std::size_t> borderVertices(std::span<const TriangleIndices> triangles, std::size_t vertexCount) {
    // Around any other vertex each neighbour occurs an even number of times, so their fingerprints cancel; that spares
    // sorting tens of millions of edges.
    std::vector<std::uint64_t> neighbours(vertexCount);
    for (const TriangleIndices& ids : triangles) {
        // Taking out a corner's own fingerprint leaves those of the other two. Around vertex 0,
        // the triangles (0, 1, 2) and (0, 2, 3) leave 1 and 3; adding (0, 3, 1) brings the total
        // to zero.
        const std::uint64_t all = fingerprintOf(ids[0]) ^ fingerprintOf(ids[1]) ^ fingerprintOf(ids[2]);
        for (const std::uint32_t vertex : ids)
            neighbours[vertex] ^= all ^ fingerprintOf(vertex);
    }
    std::vector<std::size_t> vertices;
    for (std::size_t vertex = 0; vertex < neighbours.size(); ++vertex)
        if (neighbours[vertex] != 0)
            vertices.push_back(vertex);
    return vertices;
}

std::vector<FacePair> calculateAdjecentFaces(std::span<const TriangleIndices> triangles) {
    const std::vector<EdgeOfFace> edges = sortedEdgesOfFaces(triangles);
    std::vector<FacePair> pairs;
    // An edge shared by triangles 4, 7 and 9 gives (4, 7), (4, 9) and (7, 9).
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size() && edges[j].first == edges[i].first; ++j)
            if (edges[i].second != edges[j].second)
                pairs.emplace_back(edges[i].second, edges[j].second);
    // Triangles that share two edges are paired twice, and `std::unique` drops only adjacent
    // duplicates.
    tbb::parallel_sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}
