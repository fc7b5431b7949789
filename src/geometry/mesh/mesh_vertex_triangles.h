#pragma once

#include "geometry/mesh/triangle_indices.h"

#include <functional>
#include <span>
#include <vector>

/// Which triangles use each vertex of a mesh, and the connected parts that follow from that.
class MeshVertexTriangles {
public:
    /// Vertex ids in ascending order.
    using Component = std::vector<std::uint32_t>;

    /// A part of the mesh, renumbered.
    struct Selection {
        std::vector<std::uint32_t> vertices;    ///< The old id of each new vertex, ascending.
        std::vector<TriangleIndices> triangles; ///< In new ids, ordered by their smallest corner and then as before.
    };

    /// `triangles` must outlive the index. Throws std::out_of_range for a corner that is no vertex.
    MeshVertexTriangles(std::span<const TriangleIndices> triangles, std::size_t vertexCount);

    /// In ascending order; empty for a vertex that no triangle uses.
    std::span<const std::uint32_t> trianglesOf(std::uint32_t vertex) const;

    /// The groups of accepted vertices that triangles connect, in the order of their smallest ids. Without a test all
    /// are accepted. A vertex that no triangle uses is in no group.
    std::vector<Component> connectedComponents(const std::function<bool(std::size_t)>& accepts = {}) const;

    /// Whether every edge of the triangles that touch the component is shared.
    /// This and selectComponents throw std::out_of_range for a vertex that no triangle uses.
    bool isClosedComponent(const Component& component) const;

    /// The components' vertices and the triangles that have all three corners among them.
    Selection selectComponents(std::span<const Component> components) const;

private:
    std::size_t vertexCount() const { return m_offsets.size() - 1; }
    std::span<const std::uint32_t> trianglesOfUsed(std::uint32_t vertex) const;

    std::span<const TriangleIndices> m_triangles;
    std::vector<std::size_t> m_offsets; ///< Where each vertex's entries start, and where the last end.
    std::vector<std::uint32_t> m_entries;
};
