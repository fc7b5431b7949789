/// The edges of a set of triangles, as sorted arrays.
#pragma once

#include "geometry/mesh/triangle_indices.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

/// Two vertex ids, the smaller one first.
using MeshEdge = std::pair<std::uint32_t, std::uint32_t>;

inline std::array<MeshEdge, 3> edgesOf(const TriangleIndices& corners) {
    return {std::minmax(corners[0], corners[1]), std::minmax(corners[1], corners[2]),
            std::minmax(corners[2], corners[0])};
}

struct CountedEdge {
    MeshEdge edge;
    std::uint32_t uses; ///< By how many triangles.
};

/// Each edge once, in ascending order.
std::vector<CountedEdge> countEdges(std::span<const TriangleIndices> triangles);

/// The ends of the edges that an odd number of triangles share, ascending.
std::vector<std::size_t> borderVertices(std::span<const TriangleIndices> triangles, std::size_t vertexCount);

/// Two triangle indices, the smaller one first.
using FacePair = std::pair<std::uint32_t, std::uint32_t>;

/// Each pair of triangles that share an edge once, in ascending order.
std::vector<FacePair> calculateAdjecentFaces(std::span<const TriangleIndices> triangles);
