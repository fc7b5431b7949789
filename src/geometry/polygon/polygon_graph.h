#pragma once

#include "geometry/triangulation/delaunay.h"

#include <QLineF>
#include <QPolygonF>

#include <optional>
#include <vector>

/// The outline of a polygon that may cross itself or repeat corners, as edges that meet only at their ends.
/// Tolerances are relative to the coordinates, so give a polygon that lies near the origin.
class PolygonGraph {
public:
    using Edge = algorithms::delaunay::Segment;

    /// The polygon may be open or closed.
    explicit PolygonGraph(const QPolygonF& polygon);

    const std::vector<QPointF>& vertices() const { return m_vertices; }
    const std::vector<Edge>& edges() const { return m_edges; }

    /// The vertex at this place. A new one splits the edges on which it lies.
    std::size_t addVertex(const QPointF& point);

    /// Adds the edge in pieces between the vertices on it and its crossings with other edges.
    void addEdge(std::size_t a, std::size_t b);

    /// Equal within 1e-5 of each coordinate, or within 1e-12 near an axis.
    static bool samePoint(const QPointF& a, const QPointF& b);
    static bool liesOnSegment(const QPointF& point, const QLineF& segment);

private:
    std::pair<std::size_t, bool> insertVertex(const QPointF& point);
    QLineF line(const Edge& edge) const { return {m_vertices[edge.first], m_vertices[edge.second]}; }
    bool hasEdge(const Edge& edge) const;
    bool divides(std::size_t vertex, const Edge& edge) const;
    void splitEdge(std::size_t position, std::size_t vertex);
    std::optional<std::size_t> findCornerOn(const Edge& edge) const;
    std::optional<std::size_t> addCrossingOf(const Edge& edge);

    std::vector<QPointF> m_vertices;
    std::vector<Edge> m_edges;
};

/// Hands the graph of a polygon to the triangulation.
class PolygonPointProvider : public algorithms::delaunay::PointProvider2dInterface<double> {
public:
    explicit PolygonPointProvider(const QPolygonF& polygon) : m_graph(polygon) {}

    std::size_t pointCount() const override { return m_graph.vertices().size(); }
    Eigen::Vector2d point(std::size_t index) const override;
    std::size_t segmentCount() const override { return m_graph.edges().size(); }
    algorithms::delaunay::Segment segment(std::size_t index) const override { return m_graph.edges().at(index); }

private:
    PolygonGraph m_graph;
};
