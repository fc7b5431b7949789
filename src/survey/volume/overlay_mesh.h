#pragma once

#include "core/progress/approximator.h"
#include "geometry/mesh/triangle_indices.h"

#include <QRgb>

#include <vector>

/// Triangles whose vertices lie on two surfaces at once. Vertices are welded as they arrive, so the three meshes of a
/// volume never exist as loose triangles.
class OverlayMesh {
public:
    struct Vertex {
        float x, y;
        float before, after; ///< Heights.
        QRgb beforeColor, afterColor;
    };

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<TriangleIndices>& triangles() const { return m_triangles; }
    std::vector<TriangleIndices> takeTriangles() && { return std::move(m_triangles); }

    void reserve(std::size_t vertices, std::size_t triangles);
    /// One that is too small for floats to tell its corners apart is left out.
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// The parts welded as if they were added one after the other, but on all cores. Frees them as it goes.
    static OverlayMesh join(std::span<OverlayMesh> parts, const Approximator::Base& progress);
    /// Frees what only adding needs.
    void finish() { m_slots = std::vector<std::uint32_t>(); }

private:
    class Joining;

    std::uint32_t addVertex(const Vertex& vertex);
    std::uint32_t& slotOf(const Vertex& vertex);
    void makeRoomFor(std::size_t vertices);

    std::vector<Vertex> m_vertices;
    std::vector<TriangleIndices> m_triangles;
    std::vector<std::uint32_t> m_slots; ///< A hash table of vertex indices, by place in plan.
};
