/// Areas and polygons of CAD elements. Pure functions, safe from any thread.
#pragma once

#include "geometry/primitives/circle.h"
#include "geometry/triangulation/point_provider.h"
#include "project/cad/elements.h"

#include <QPolygonF>

#include <optional>
#include <set>

namespace CadUtils {

/// Outlines in the form in which `algorithms::earclip::triangulate` takes them.
namespace EarclipPointEdgeProvider {

/// Any number of polylines in space.
class Geometry3D : public algorithms::earclip::PointEdgeProvider3DInterface<float> {
public:
    /// Adds the points and the edges between neighbours; with `close`, also the edge back to the first.
    void append(const std::vector<Eigen::Vector3f>& points, bool close);
    void append(const drawing::AbstractPolyline& polyline, bool close) { append(polyline.positions(), close); }

    std::size_t size() const override { return m_points.size(); }
    float x(std::size_t index) const override { return m_points[index].x(); }
    float y(std::size_t index) const override { return m_points[index].y(); }
    float z(std::size_t index) const override { return m_points[index].z(); }

private:
    std::vector<Eigen::Vector3f> m_points;
};

/// One ring in plan.
class Geometry2D : public Geometry3D {
public:
    explicit Geometry2D(const drawing::AbstractPolyline& polyline) { append(polyline, true); }
    /// The points are relative to the first one, since floats cannot hold world coordinates.
    explicit Geometry2D(const QPolygonF& polygon);

    float z(std::size_t) const override { return 0; }
};

} // namespace EarclipPointEdgeProvider

/// The area in plan that an outline encloses, whether or not it is marked as closed.
/// None when it cannot be triangulated, as when it crosses itself.
std::optional<double> triangulatedArea2D(const drawing::AbstractPolyline& polyline);
std::optional<double> triangulatedArea2D(const QPolygonF& polygon);
/// The same for the sloping surface spanned by the outline.
std::optional<double> triangulatedArea3D(const drawing::AbstractPolyline& polyline);

/// The closed lines on the given layers, in world coordinates. The first point is not repeated.
std::vector<QPolygonF> collectPolygons(const MorvaneGeometryData& data, const std::set<int>& layerKeys);

} // namespace CadUtils

/// `CadUtils::collectPolygons` over all layers.
std::vector<QPolygonF> polygonsFromGeometryData(const MorvaneGeometryData& data);

inline std::vector<Eigen::Vector3f> circleToPolygon(const drawing::Circle& circle) {
    return circleToPolygon(circle.center, circle.radius);
}
