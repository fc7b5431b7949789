/*
 * Builds a flat table of the triangles around each vertex and answers connectivity questions from
 * it. The constructor counts, sums and fills; the queries then read slices of one entry array. The
 * connected parts found by one query can go to two others, which look for open edges or cut the
 * parts out as a smaller mesh.
 */
#include "geometry/mesh/mesh_vertex_triangles.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace {

// As the largest value it wins every max, so one comparison tells whether a corner was left out.
constexpr std::uint32_t kDropped = std::numeric_limits<std::uint32_t>::max();

// A triangle such as {4, 4, 7} is visited once for 4 and once for 7. Counting and filling both
// rely on this, so their numbers agree.
template <typename Visit>
void forEachDistinctCorner(const TriangleIndices& triangle, Visit visit) {
    for (auto corner = triangle.begin(); corner != triangle.end(); ++corner)
        if (std::find(triangle.begin(), corner, *corner) == corner)
            visit(*corner);
}

// Sorting makes equal values neighbours, so 3 is alone in {3, 5, 5}. Three or more copies also
// count as shared.
template <typename T>
bool hasLoneValue(std::vector<T> values) {
    std::ranges::sort(values);
    for (std::size_t i = 0; i < values.size(); ++i)
        if ((i == 0 || values[i - 1] != values[i]) && (i + 1 == values.size() || values[i + 1] != values[i]))
            return true;
    return false;
}

} // namespace

MeshVertexTriangles::MeshVertexTriangles(std::span<const TriangleIndices> triangles, std::size_t vertexCount)
    : m_triangles(triangles), m_offsets(vertexCount + 1) {
    if (triangles.size() > kDropped)
        throw std::length_error("Too many triangles to index.");
    for (const TriangleIndices& triangle : triangles) {
        if (std::ranges::max(triangle) >= vertexCount)
            throw std::out_of_range("A triangle names a vertex that the mesh does not have.");
        // Triangles {0, 1, 2} and {1, 2, 3} give counts 1, 2, 2, 1 and a spare 0, which sum to 1,
        // 3, 5, 6, 6. Filling turns these into the starts 0, 1, 3, 5, 6.
        forEachDistinctCorner(triangle, [&](std::uint32_t vertex) { ++m_offsets[vertex]; });
    }
    // Filling each vertex's entries from their end leaves its offset at their start.
    std::partial_sum(m_offsets.begin(), m_offsets.end(), m_offsets.begin());
    m_entries.resize(m_offsets.back());
    // Going from the last triangle to the first leaves each vertex's list ascending.
    for (auto index = std::uint32_t(triangles.size()); index-- > 0;)
        forEachDistinctCorner(triangles[index], [&](std::uint32_t vertex) { m_entries[--m_offsets[vertex]] = index; });
}

std::span<const std::uint32_t> MeshVertexTriangles::trianglesOf(std::uint32_t vertex) const {
    if (vertex >= vertexCount())
        return {};
    return std::span(m_entries).subspan(m_offsets[vertex], m_offsets[vertex + 1] - m_offsets[vertex]);
}

std::span<const std::uint32_t> MeshVertexTriangles::trianglesOfUsed(std::uint32_t vertex) const {
    const auto triangles = trianglesOf(vertex);
    if (triangles.empty())
        throw std::out_of_range("invalid map<K, T> key");
    return triangles;
}

std::vector<MeshVertexTriangles::Component>
MeshVertexTriangles::connectedComponents(const std::function<bool(std::size_t)>& accepts) const {
    std::vector<Component> components;
    std::vector<bool> visited(vertexCount());
    for (std::size_t seed = 0; seed < vertexCount(); ++seed) {
        Component component;
        const auto visit = [&](std::uint32_t vertex) {
            if (!visited[vertex] && (!accepts || accepts(vertex)) && !trianglesOf(vertex).empty())
                component.push_back(vertex);
            // Rejected vertices are marked too, so the test runs at most once for each vertex.
            visited[vertex] = true;
        };
        visit(std::uint32_t(seed));
        // The component is its own work queue. It grows during the loop, which would invalidate
        // iterators, hence the index.
        for (std::size_t i = 0; i < component.size(); ++i)
            for (const std::uint32_t triangle : trianglesOf(component[i]))
                std::ranges::for_each(m_triangles[triangle], visit);
        if (!component.empty()) {
            std::ranges::sort(component);
            components.push_back(std::move(component));
        }
    }
    return components;
}

bool MeshVertexTriangles::isClosedComponent(const Component& component) const {
    std::vector<std::uint32_t> touching;
    for (const std::uint32_t vertex : component)
        std::ranges::copy(trianglesOfUsed(vertex), std::back_inserter(touching));
    // A triangle is collected once for each corner in the component. Left in, the repeats would
    // make its edges look shared.
    std::ranges::sort(touching);
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());

    std::vector<std::uint64_t> edges;
    edges.reserve(3 * touching.size());
    for (const std::uint32_t index : touching) {
        for (int corner = 0; corner < 3; ++corner) {
            const auto [low, high] = std::minmax(m_triangles[index][corner], m_triangles[index][(corner + 1) % 3]);
            // With the smaller id in the high half, 2-5 and 5-2 give the same key.
            edges.push_back(std::uint64_t(low) << 32 | high);
        }
    }
    return !hasLoneValue(std::move(edges));
}

MeshVertexTriangles::Selection MeshVertexTriangles::selectComponents(std::span<const Component> components) const {
    Selection selection;
    std::vector<std::uint32_t>& kept = selection.vertices;
    for (const Component& component : components)
        std::ranges::copy_if(component, std::back_inserter(kept), [&](auto vertex) { return vertex < vertexCount(); });
    std::ranges::sort(kept);
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());

    std::vector<std::uint32_t> newIds(vertexCount(), kDropped);
    for (std::uint32_t rank = 0; rank < kept.size(); ++rank)
        newIds[kept[rank]] = rank;
    for (const std::uint32_t vertex : kept) {
        for (const std::uint32_t index : trianglesOfUsed(vertex)) {
            const TriangleIndices& old = m_triangles[index];
            const TriangleIndices renumbered = {newIds[old[0]], newIds[old[1]], newIds[old[2]]};
            // A triangle is met at each kept corner but taken only at its smallest. With 2, 5 and
            // 9 kept, {9, 2, 5} is taken at 2 and becomes {2, 0, 1}.
            if (std::ranges::min(old) == vertex && std::ranges::max(renumbered) != kDropped)
                selection.triangles.push_back(renumbered);
        }
    }
    return selection;
}
