/*
 * Measures the area that an outline encloses and turns closed CAD lines into world polygons. The
 * ear-clipping triangulator takes an outline in floats and answers with point indices; `pointAt`
 * turns these into doubles for measuring, so the measured coordinates need not be those that were
 * triangulated.
 */
#include "project/cad/cad_utils.h"

#include "geometry/triangulation/earclip.h"
#include "project/cad/geometry_data.h"

namespace CadUtils {

namespace EarclipPointEdgeProvider {

// Numbers the new points after those already held, so that several polylines can share one
// outline. Three points appended to an outline of four get the edges 4–5 and 5–6, and with `close`
// also 6–4.
void Geometry3D::append(const std::vector<Eigen::Vector3f>& points, bool close) {
    const std::size_t first = m_points.size();
    m_points.insert(m_points.end(), points.begin(), points.end());
    for (std::size_t index = first + 1; index < m_points.size(); ++index)
        m_edges.emplace_back(index - 1, index);
    if (close && !points.empty())
        m_edges.emplace_back(m_points.size() - 1, first);
}

Geometry2D::Geometry2D(const QPolygonF& polygon) {
    std::vector<Eigen::Vector3f> points;
    for (const QPointF& point : polygon) {
        // Subtracts in double, before the cast: at 500,000 a float's step is about 3 cm, while the
        // small offset keeps its digits.
        const QPointF offset = point - polygon.front();
        points.push_back(Eigen::Vector3d(offset.x(), offset.y(), 0).cast<float>());
    }
    append(points, true);
}

} // namespace EarclipPointEdgeProvider

namespace {

using EarclipPointEdgeProvider::Geometry2D;
using EarclipPointEdgeProvider::Geometry3D;

/// Triangulates `outline` and measures the triangles between the points that `pointAt` gives for its indices.
template <class PointAt>
std::optional<double> triangulatedArea(const Geometry3D& outline, PointAt pointAt) {
    const auto result = algorithms::earclip::triangulate(outline);
    if (result.triangles.empty())
        return std::nullopt;
    double area = 0;
    for (const auto& [a, b, c] : result.triangles) {
        const Eigen::Vector3d corner = pointAt(a);
        // Half the length of the cross product, so the winding does not matter: (0,0), (4,0),
        // (4,3) gives 12 / 2 = 6.
        area += (pointAt(b) - corner).cross(pointAt(c) - corner).norm() / 2;
    }
    return area;
}

std::optional<double> triangulatedArea(const Geometry3D& outline) {
    return triangulatedArea(outline, [&](std::size_t index) {
        // `z` is virtual, so a `Geometry2D`, which arrives by reference, is measured flat.
        return Eigen::Vector3d(outline.x(index), outline.y(index), outline.z(index));
    });
}

} // namespace

std::optional<double> triangulatedArea2D(const drawing::AbstractPolyline& polyline) {
    return triangulatedArea(Geometry2D(polyline));
}

std::optional<double> triangulatedArea2D(const QPolygonF& polygon) {
    return triangulatedArea(Geometry2D(polygon), [&](std::size_t index) {
        // The index fits the polygon because `Geometry2D` takes over its points one for one, in
        // order.
        const QPointF& point = polygon[static_cast<int>(index)];
        return Eigen::Vector3d(point.x(), point.y(), 0);
    });
}

std::optional<double> triangulatedArea3D(const drawing::AbstractPolyline& polyline) {
    Geometry3D outline;
    outline.append(polyline, true);
    return triangulatedArea(outline);
}

std::vector<QPolygonF> collectPolygons(const MorvaneGeometryData& data, const std::set<int>& layerKeys) {
    std::vector<QPolygonF> polygons;
    for (const drawing::Line& line : data.lines()) {
        // The visibility of the layer plays no part.
        if (!line.closed || line.vertices.size() <= 2 || !layerKeys.contains(line.layerId))
            continue;
        QPolygonF& polygon = polygons.emplace_back();
        for (const drawing::Vertex& vertex : line.vertices)
            polygon.append({data.origin().x() + vertex.position.x(), data.origin().y() + vertex.position.y()});
    }
    return polygons;
}

} // namespace CadUtils

std::vector<QPolygonF> polygonsFromGeometryData(const MorvaneGeometryData& data) {
    return CadUtils::collectPolygons(data, {data.layers().keyBegin(), data.layers().keyEnd()});
}
