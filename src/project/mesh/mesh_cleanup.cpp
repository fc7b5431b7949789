/*
 * Renumbers vertices or texture coordinates together with the triangles that index them, through
 * templates that serve both kinds. Welding only redirects the triangles to one entry of each group
 * of equals; the compaction that follows drops the entries this leaves unused. Extraction leaves
 * its source alone and fills a new mesh from a selection of components.
 */
#include "project/mesh/mesh_cleanup.h"

#include <tbb/parallel_sort.h>

#include <algorithm>
#include <bit>
#include <limits>

namespace {

using Triangle = MorvaneMesh::Triangle;
using Triangles = MorvaneMesh::Triangles;

constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();

template <class T>
void compactByFirstUse(std::vector<T>& items, Triangles& triangles) {
    // Maps old ids to new ones. A first triangle {7, 2, 7} gives 7 the new id 0 and 2 the new id
    // 1, and becomes {0, 1, 0}.
    std::vector<std::uint32_t> newIds(items.size(), kUnused);
    std::uint32_t count = 0;
    for (Triangle& triangle : triangles) {
        for (std::uint32_t& id : triangle) {
            if (newIds[id] == kUnused)
                newIds[id] = count++;
            id = newIds[id];
        }
    }
    // Order of first use can send an item either forwards or backwards, so copying within `items`
    // could overwrite one not yet moved.
    std::vector<T> compacted(count);
    for (std::size_t id = 0; id < items.size(); ++id)
        if (newIds[id] != kUnused)
            compacted[newIds[id]] = items[id];
    items = std::move(compacted);
}

/// Bit patterns order even NaNs strictly. Adding zero turns -0 into +0.
std::uint32_t sortKey(float value) {
    return std::bit_cast<std::uint32_t>(value + 0.0f);
}

using WeldKey = std::array<std::uint32_t, 3>;

WeldKey weldKey(const PointXYZRGBL& vertex) {
    return {sortKey(vertex.x), sortKey(vertex.y), sortKey(vertex.z)};
}

WeldKey weldKey(const MorvaneMesh::Uv& uv) {
    return {sortKey(uv.u), sortKey(uv.v), 0};
}

template <class T>
void weld(std::vector<T>& items, Triangles& triangles) {
    // The id is the second part of the sort key, so equal coordinates are ordered by id. The first
    // of each run is then the lowest id, whatever order the parallel sort works in.
    std::vector<std::pair<WeldKey, std::uint32_t>> sorted(items.size());
    for (std::uint32_t id = 0; id < items.size(); ++id)
        sorted[id] = {weldKey(items[id]), id};
    tbb::parallel_sort(sorted.begin(), sorted.end());

    std::vector<std::uint32_t> representative(items.size());
    // `first` is the start of the current run of equal keys. If items 0, 3 and 5 are equal, all
    // three are represented by 0, and a triangle {3, 5, 4} becomes {0, 0, 4}.
    for (std::size_t i = 0, first = 0; i < sorted.size(); ++i) {
        if (sorted[i].first != sorted[first].first)
            first = i;
        representative[sorted[i].second] = sorted[first].second;
    }
    for (Triangle& triangle : triangles)
        for (std::uint32_t& id : triangle)
            id = representative[id];
    compactByFirstUse(items, triangles);
}

} // namespace

void removeUnreferencedVertices(MorvaneCloud::Points& vertices, Triangles& triangles) {
    compactByFirstUse(vertices, triangles);
}

void compactMeshUvs(std::vector<MorvaneMesh::Uv>& uvs, Triangles& triangleUvIds) {
    compactByFirstUse(uvs, triangleUvIds);
}

void weldMeshVertices(MorvaneCloud::Points& vertices, Triangles& triangles) {
    weld(vertices, triangles);
}

void weldMeshUvs(std::vector<MorvaneMesh::Uv>& uvs, Triangles& triangleUvIds) {
    weld(uvs, triangleUvIds);
}

MorvaneMesh::Ptr extractComponents(const MorvaneMesh& mesh, const MeshVertexTriangles& index,
                                   std::span<const MeshVertexTriangles::Component> components) {
    MeshVertexTriangles::Selection selection = index.selectComponents(components);
    auto result = std::make_shared<MorvaneMesh>();
    result->setName(mesh.name());
    result->setOrigin(mesh.origin());
    result->triangles() = std::move(selection.triangles);
    result->storedPoints().reserve(selection.vertices.size());
    // Vertex i of the result is `selection.vertices[i]`; the triangles taken over above count on
    // this order.
    for (const std::uint32_t id : selection.vertices)
        result->addPoint(mesh.point(id));
    result->resetHistory();
    return result;
}
