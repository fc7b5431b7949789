/*
 * Turns an outline into a planar graph whose edges meet at vertices. The constructor feeds in one
 * side after another: both corners become vertices, merged with any that are nearly equal, and the
 * side is then cut at corners lying on it and at crossings with edges already stored. A crossing
 * cuts the older edge as well. The provider hands the finished vertices and edges to the
 * triangulation by index.
 */
#include "geometry/polygon/polygon_graph.h"

#include "geometry/primitives/planar.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kShortestEdge = 1e-12;
constexpr double kParallelDegrees = 0.01;

bool areParallel(const QLineF& a, const QLineF& b) {
    // The remainder ignores direction and the jump at 360 degrees: 10 and 190 give 0, 359.995 and
    // 0 give -0.005.
    return std::abs(std::remainder(a.angle() - b.angle(), 180)) < kParallelDegrees;
}

bool touches(const PolygonGraph::Edge& edge, std::size_t vertex) {
    return edge.first == vertex || edge.second == vertex;
}

} // namespace

PolygonGraph::PolygonGraph(const QPolygonF& polygon) {
    // A closed square has 5 points and 4 sides, an open one 4 points and 4 sides, the last of
    // which wraps to corner 0.
    const int sides = polygon.size() - (polygon.isClosed() ? 1 : 0);
    for (int i = 0; i < sides; ++i) {
        const std::size_t to = addVertex(polygon[(i + 1) % polygon.size()]);
        addEdge(addVertex(polygon[i]), to);
    }
}

std::size_t PolygonGraph::addVertex(const QPointF& point) {
    const auto [vertex, isNew] = insertVertex(point);
    // The count is taken beforehand because splitEdge appends to the list. The appended parts
    // start at the new vertex and need no look.
    if (isNew)
        for (std::size_t i = 0, count = m_edges.size(); i < count; ++i)
            if (liesOnSegment(point, line(m_edges[i])))
                splitEdge(i, vertex);
    return vertex;
}

void PolygonGraph::addEdge(std::size_t a, std::size_t b) {
    // In the bow-tie (0,0), (2,2), (2,0), (0,2) the third side meets the first at (1,1). The first
    // becomes two edges, and the third goes back on the stack as two pieces, each tested afresh.
    for (std::vector<Edge> pending = {{a, b}}; !pending.empty();) {
        const Edge edge = pending.back();
        pending.pop_back();
        const double length = line(edge).length();
        // A side that the outline runs along twice is stored once.
        if (!std::isfinite(length) || length <= kShortestEdge || hasEdge(edge))
            continue;
        auto middle = findCornerOn(edge);
        if (!middle)
            middle = addCrossingOf(edge);
        if (middle)
            pending.insert(pending.end(), {{*middle, edge.second}, {edge.first, *middle}});
        else
            m_edges.push_back(edge);
    }
}

bool PolygonGraph::samePoint(const QPointF& a, const QPointF& b) {
    // The absolute test is needed because a relative one cannot match 0 with a tiny value such as
    // 1e-13. By the relative test 100 and 100.0005 are the same.
    const auto same = [](double s, double t) { return qFuzzyIsNull(s - t) || qFuzzyCompare(float(s), float(t)); };
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

bool PolygonGraph::liesOnSegment(const QPointF& point, const QLineF& segment) {
    const auto foot = projectPointOnSegment(point, segment);
    return foot && samePoint(*foot, point);
}

std::pair<std::size_t, bool> PolygonGraph::insertVertex(const QPointF& point) {
    for (std::size_t i = 0; i < m_vertices.size(); ++i)
        if (samePoint(m_vertices[i], point))
            return {i, false};
    m_vertices.push_back(point);
    return {m_vertices.size() - 1, true};
}

bool PolygonGraph::hasEdge(const Edge& edge) const {
    return std::ranges::any_of(
        m_edges, [&](const Edge& other) { return touches(other, edge.first) && touches(other, edge.second); });
}

/// Both parts must be shorter than the edge, so that splitting comes to an end.
bool PolygonGraph::divides(std::size_t vertex, const Edge& edge) const {
    const double longerPart = std::max(line({edge.first, vertex}).length(), line({vertex, edge.second}).length());
    return longerPart < line(edge).length() - kShortestEdge;
}

void PolygonGraph::splitEdge(std::size_t position, std::size_t vertex) {
    // The first part keeps its position, so loops over the edges by index stay valid. Edge (1, 0)
    // split at 4 becomes (1, 4), and (4, 0) is appended.
    const Edge rest(vertex, std::exchange(m_edges[position].second, vertex));
    m_edges.push_back(rest);
}

std::optional<std::size_t> PolygonGraph::findCornerOn(const Edge& edge) const {
    // The edge's own ends lie on it too, but divides() refuses them, since one part would be as
    // long as the edge.
    for (std::size_t vertex = 0; vertex < m_vertices.size(); ++vertex)
        if (liesOnSegment(m_vertices[vertex], line(edge)) && divides(vertex, edge))
            return vertex;
    return std::nullopt;
}

std::optional<std::size_t> PolygonGraph::addCrossingOf(const Edge& edge) {
    const QLineF segment = line(edge);
    for (std::size_t i = 0; i < m_edges.size(); ++i) {
        // A copy, because addVertex may split this edge or make the list move in memory; it also
        // shows afterwards whether the edge has changed.
        const Edge other = m_edges[i];
        QPointF crossing;
        if (touches(other, edge.first) || touches(other, edge.second) ||
            segment.intersects(line(other), &crossing) != QLineF::BoundedIntersection ||
            areParallel(segment, line(other)))
            continue;
        const std::size_t vertex = addVertex(crossing);
        // On an axis the relative tolerance vanishes, and rounding may hide that the crossing lies on the other edge.
        if (m_edges[i] == other && divides(vertex, other))
            splitEdge(i, vertex);
        // A crossing that merged with an end of the new edge does not cut it, so the search goes
        // on with the next edge.
        if (divides(vertex, edge))
            return vertex;
    }
    return std::nullopt;
}

Eigen::Vector2d PolygonPointProvider::point(std::size_t index) const {
    const QPointF& vertex = m_graph.vertices().at(index);
    return {vertex.x(), vertex.y()};
}
