#pragma once

#include "geometry/triangulation/delaunay.h"

#include <cstdint>
#include <map>

namespace algorithms::delaunay {

/// The growing triangulation behind delaunay.h. Half-edges 3t, 3t + 1 and 3t + 2 run counter-clockwise around
/// triangle t. All vertices are inserted before the first segment.
class DelaunayMesh {
public:
    using Index = std::uint32_t;
    static constexpr std::size_t kMostPoints = std::numeric_limits<Index>::max() / 6 - 1;

    /// The last three points are a counter-clockwise triangle with all others strictly inside.
    explicit DelaunayMesh(std::vector<QPointF> points);

    /// No inserted vertex may lie at the same place. Fastest when it is near the previous one.
    void insertVertex(Index vertex);
    void insertSegment(Index from, Index to);

    /// The triangles that do not touch the enclosing one, each with its highest index last.
    std::vector<Triangle> innerTriangles() const;

private:
    using VertexPair = std::pair<Index, Index>;
    using EdgeMap = std::map<VertexPair, Index>;
    static constexpr Index kNone = std::numeric_limits<Index>::max();

    /// The triangles that a segment crosses, and the vertices around them, clockwise and with the segment's ends.
    struct Cavity {
        std::vector<Index> triangles; ///< One half-edge of each.
        std::vector<Index> left;      ///< From the segment's start to its end.
        std::vector<Index> right;     ///< And back.
    };

    static Index next(Index edge) { return edge % 3 == 2 ? edge - 2 : edge + 1; }
    static Index previous(Index edge) { return edge % 3 == 0 ? edge + 2 : edge - 1; }
    Index start(Index edge) const { return m_starts[edge]; }
    Index end(Index edge) const { return m_starts[next(edge)]; }
    Index apex(Index edge) const { return m_starts[previous(edge)]; }
    Index nextAroundStart(Index edge) const { return m_twins[previous(edge)]; }
    int side(Index from, Index to, Index vertex) const;

    void setTriangle(Index firstEdge, Index a, Index b, Index c);
    void link(Index edge, Index twin);
    Index locate(Index vertex) const;
    Index findEdge(const VertexPair& ends) const;
    bool isIllegal(Index edge) const;
    VertexPair flip(Index edge);

    Cavity findCavity(Index from, Index to) const;
    EdgeMap detach(const std::vector<Index>& triangles);
    std::vector<VertexPair> refill(const Cavity& cavity);
    void restoreDelaunay(std::vector<VertexPair> edges);

    std::vector<QPointF> m_points;
    std::vector<Index> m_starts;   ///< By half-edge.
    std::vector<Index> m_twins;    ///< By half-edge; kNone on the enclosing triangle.
    std::vector<Index> m_outgoing; ///< By vertex.
    std::vector<Index> m_suspects; ///< Half-edges that face the vertex being inserted.
    Index m_lastEdge = 0;
};

} // namespace algorithms::delaunay
