#pragma once

#include "geometry/triangulation/delaunay.h"
#include "mesh/cad/plan_grid.h"
#include "project/cloud/point.h"

#include <optional>
#include <set>

/// CAD points and lines as vertices and segments that, in plan, meet only at their ends.
/// Vertices whose x and y agree within 1e-5 of their values are one, with the height and colour of the first.
class CadTriangulationGraph {
public:
    /// Two vertex ids, the smaller one first.
    using Segment = algorithms::delaunay::Segment;

    /// `sample` is where the vertices are expected. It only affects the speed.
    explicit CadTriangulationGraph(std::span<const QPointF> sample);

    /// In the order of their insertion.
    const std::vector<PointXYZRGBL>& vertices() const { return m_vertices; }
    QPointF plan(std::size_t vertex) const { return {m_vertices[vertex].x, m_vertices[vertex].y}; }
    const std::set<Segment>& segments() const { return m_segments; }

    /// The id of the vertex at this place. A new one splits the segments on which it lies.
    std::size_t addVertex(const Eigen::Vector3f& position, QRgb color);
    /// Adds the segment in pieces between the vertices on it and its crossings with others. A crossing is a vertex with
    /// the mean of the two segments' heights and the colour of `first`.
    void addSegment(std::size_t first, std::size_t second);

private:
    /// Two vertex ids, from the first to the second.
    using Stretch = std::pair<std::size_t, std::size_t>;

    QLineF line(const Stretch& stretch) const { return {plan(stretch.first), plan(stretch.second)}; }
    std::vector<std::size_t> cellsAlong(const QLineF& line) const;
    std::optional<std::size_t> findVertex(const Eigen::Vector3f& position) const;
    std::optional<std::size_t> findVertexOn(const Stretch& stretch) const;
    std::vector<Segment> segmentsNear(const QLineF& line) const;
    bool divides(std::size_t vertex, const Stretch& stretch) const;
    double interpolateHeight(const QPointF& point, const Stretch& stretch) const;

    std::optional<std::size_t> addCrossingOf(const Stretch& stretch);
    void store(const Segment& segment);
    void split(const Segment& segment, std::size_t vertex);

    std::vector<PointXYZRGBL> m_vertices;
    std::set<Segment> m_segments;
    PlanGrid m_grid;
    std::vector<std::vector<std::size_t>> m_verticesByCell;
    std::vector<std::vector<Segment>> m_segmentsByCell;
};
