/*
 * Flattens drawing elements into the vertex and attribute arrays of a batch. Both entry points
 * settle the scene origin, empty the batch, then send each element through the append function of
 * its kind. That function looks up the layer, may leave the element out, and otherwise writes its
 * vertices, range, width and index in step, so that entry k of every per-element array describes
 * the same element. Bounds only grow here; clearing a batch does not reset them.
 */
#include "view/cad/overlay/geometry_data_batches.h"

#include "geometry/triangulation/earclip.h"

#include <cmath>
#include <numbers>

namespace RenderUtility {
namespace {

constexpr QRgb kOpaqueBlack = 0xff000000;
// The greatest gap allowed between the true arc and the straight segment that replaces it, in the
// drawing's units.
constexpr double kCircleTolerance = 0.001;
/// Finer than any screen shows; keeps a circle of a continent's radius within a bounded vertex list.
constexpr int kMostCircleSegments = 1 << 16;

// The sum is taken in double and narrowed only at the end. Near 500000 neighbouring floats lie
// 0.03125 apart, so an offset of 500000.01 narrowed first would become 500000, and with a position
// of -499999 the result would be 1 instead of 1.01.
QVector3D placed(const Eigen::Vector3f& position, const Eigen::Vector3d& offset) {
    const Eigen::Vector3d local = position.cast<double>() + offset;
    return {float(local.x()), float(local.y()), float(local.z())};
}

// The element's own colour wins, then the layer's, then black, which displayColor turns into
// white.
QRgb elementColor(const std::optional<QRgb>& own, const drawing::Layer& layer) {
    return displayColor(own, layer.color.value_or(kOpaqueBlack));
}

// What counts is whether a weight is present, not its value: an own weight of 0 is kept and does
// not fall back to the layer's.
float elementWidth(const std::optional<float>& own, const drawing::Layer& layer) {
    return own.value_or(layer.lineWeight.value_or(1.0f));
}

void record(ElementVertices& list, int index, bool locked) {
    list.elementIndices.push_back(index);
    list.locked.push_back(locked);
}

/// The vertices of a polyline, with the closing copy. Returns its range.
VertexRange appendPolyline(const drawing::AbstractPolyline& polyline, const Eigen::Vector3d& offset, QRgb color,
                           ElementVertices& list, BatchBounds& bounds) {
    const int first = int(list.vertices.size());
    // A vertex's own colour overrides that of the polyline. `color` may already have passed
    // through displayColor; a second pass does not alter it.
    for (const drawing::Vertex& vertex : polyline.vertices) {
        const QVector3D position = placed(vertex.position, offset);
        list.vertices.emplace_back(position, RgbColor::fromQRgb(displayColor(vertex.color, color)));
        bounds.extend(position);
    }
    // The copy lets a closed polyline be drawn as a plain strip: three vertices starting at 10
    // give the range {10, 4}. A single vertex gets no copy, and the bounds need no update as the
    // point is already in them.
    if (polyline.closed && polyline.vertices.size() > 1)
        list.vertices.push_back(list.vertices[std::size_t(first)]);
    return {first, int(list.vertices.size()) - first};
}

// Presents one measurement's vertices as a closed ring to the triangulation, numbered from 0. It
// keeps a bare pointer into the vector, so nothing may be appended to that vector while the
// outline is in use.
class MeasurementOutline : public algorithms::earclip::PointEdgeProvider3DInterface<float> {
public:
    // `count` must be at least 1, because the closing edge starts at m_count - 1, which would wrap
    // round for 0.
    MeasurementOutline(const std::vector<ColoredVertex>& vertices, int first, int count)
        : m_vertices(vertices.data() + first), m_count(std::size_t(count)) {
        // Four vertices give the edges 0-1, 1-2 and 2-3 here; the line after the loop adds 3-0.
        for (std::size_t k = 0; k + 1 < m_count; ++k)
            m_edges.emplace_back(k, k + 1);
        m_edges.emplace_back(m_count - 1, 0);
    }
    std::size_t size() const override { return m_count; }
    float x(std::size_t index) const override { return m_vertices[index].x; }
    float y(std::size_t index) const override { return m_vertices[index].y; }
    float z(std::size_t index) const override { return m_vertices[index].z; }

private:
    const ColoredVertex* m_vertices;
    std::size_t m_count;
};

void clear(GeometryDataBatch& batch) {
    batch = GeometryDataBatch();
}

// A scene origin of exactly zero means that none is chosen yet. Once it is set, later calls keep
// it, so that batches filled with the same origin share one frame.
void adoptOrigin(const MorvaneGeometryData* data, Eigen::Vector3d& sceneOrigin) {
    if (data && sceneOrigin == Eigen::Vector3d::Zero())
        sceneOrigin = data->origin();
}

} // namespace

void BatchBounds::extend(const QVector3D& position) {
    const Eigen::Vector3d point(position.x(), position.y(), position.z());
    minimum = minimum.cwiseMin(point);
    maximum = maximum.cwiseMax(point);
}

// An own colour loses its alpha, while the fallback keeps its own. A fully transparent own black
// therefore becomes opaque and ends up white, but a half-transparent black fallback stays as it
// is.
QRgb displayColor(const std::optional<QRgb>& color, QRgb fallback) {
    const QRgb chosen = color ? qRgba(qRed(*color), qGreen(*color), qBlue(*color), 255) : fallback;
    return chosen == kOpaqueBlack ? qRgba(255, 255, 255, 255) : chosen;
}

int circleSegmentCount(double radius, double tolerance) {
    constexpr int kLeast = 16;
    // Written as negations so that NaN is caught too. The last test keeps the argument of acos
    // above -1.
    if (!(radius > 0) || !(tolerance > 0) || tolerance >= 2 * radius)
        return kLeast;
    // Half the angle that one segment may span: its middle then lies radius * (1 - cos(step)) =
    // tolerance inside the arc. Radius 1 with tolerance 0.001 gives 0.0447, and pi / 0.0447 rounds
    // up to 71 segments.
    const double step = std::acos(1 - tolerance / radius);
    // For a huge radius 1 - tolerance / radius rounds to 1 and the angle to 0, which cannot be
    // divided by.
    if (!(step > 0))
        return kMostCircleSegments;
    const double count = std::ceil(std::numbers::pi / step);
    // Clamped while still a double, as converting a value beyond the range of int is undefined. At
    // a tolerance of 0.001 the upper limit takes hold at a radius of about 870000.
    return int(std::clamp(count, double(kLeast), double(kMostCircleSegments)));
}

std::vector<ColoredVertex> tessellateCircle(const drawing::Circle& circle, const Eigen::Vector3d& offset,
                                            RgbColor color) {
    const int n = circleSegmentCount(circle.radius, kCircleTolerance);
    const Eigen::Vector3d centre = circle.center.cast<double>() + offset;
    const float step = float(2 * std::numbers::pi / n);
    std::vector<ColoredVertex> vertices;
    vertices.reserve(std::size_t(n) + 1);
    for (int k = 0; k <= n; ++k) {
        // The last vertex reuses angle 0 because n * step in float need not come back to a full
        // turn, which would leave the ring slightly open.
        const float angle = k == n ? 0.0f : float(k) * step;
        vertices.emplace_back(QVector3D(float(centre.x() + circle.radius * std::cos(angle)),
                                        float(centre.y() + circle.radius * std::sin(angle)), float(centre.z())),
                              color);
    }
    return vertices;
}

// An element whose layer id is unknown gets an invisible layer, so the append functions drop it
// unless forced.
drawing::Layer layerOf(const MorvaneGeometryData* data, int layerId) {
    if (data) {
        const auto found = data->layers().constFind(layerId);
        if (found != data->layers().constEnd())
            return *found;
    }
    return {};
}

void appendLine(const MorvaneGeometryData* data, const Eigen::Vector3d& offset, const drawing::Line& line, int index,
                GeometryDataBatch& batch, BatchBounds& bounds, bool force) {
    const drawing::Layer layer = layerOf(data, line.layerId);
    // Leaves before anything is written; a partial entry would shift the per-element arrays
    // against each other.
    if (!force && !layer.visible)
        return;
    batch.lineRanges.push_back(appendPolyline(line, offset, elementColor(line.color, layer), batch.lines, bounds));
    batch.lineWidths.push_back(elementWidth(line.lineWeight, layer));
    record(batch.lines, index, layer.locked);
}

void appendCircle(const MorvaneGeometryData* data, const Eigen::Vector3d& offset, const drawing::Circle& circle,
                  int index, GeometryDataBatch& batch, BatchBounds& bounds, bool force) {
    const drawing::Layer layer = layerOf(data, circle.layerId);
    if (!force && !layer.visible)
        return;
    std::vector<ColoredVertex> outline =
        tessellateCircle(circle, offset, RgbColor::fromQRgb(elementColor(circle.color, layer)));
    // Taken before the insertion below, while the size of the list is still the index of the
    // circle's first vertex.
    batch.circleRanges.push_back({int(batch.circles.vertices.size()), int(outline.size())});
    for (const ColoredVertex& vertex : outline)
        bounds.extend(vertex.position());
    batch.circles.vertices.insert(batch.circles.vertices.end(), outline.begin(), outline.end());
    batch.circleWidths.push_back(elementWidth(circle.lineWeight, layer));
    record(batch.circles, index, layer.locked);
    batch.circleCenters.emplace_back(placed(circle.center, offset), RgbColor());
    batch.circleRadii.push_back(circle.radius);
}

// A point is exactly one vertex, so it needs no range: vertex k, label k and index k belong
// together.
void appendPoint(const MorvaneGeometryData* data, const Eigen::Vector3d& offset, const drawing::Point& point, int index,
                 GeometryDataBatch& batch, BatchBounds& bounds, bool force) {
    const drawing::Layer layer = layerOf(data, point.layerId);
    if (!force && !layer.visible)
        return;
    const QVector3D position = placed(point.location, offset);
    batch.points.vertices.emplace_back(position, RgbColor::fromQRgb(elementColor(point.color, layer)));
    bounds.extend(position);
    batch.pointLabels.push_back({point.name, point.code});
    record(batch.points, index, layer.locked);
}

void appendMeasurement(const MorvaneGeometryData* data, const Eigen::Vector3d& offset,
                       const drawing::Measurement& measurement, int index, GeometryDataBatch& batch,
                       BatchBounds& bounds, bool force) {
    const drawing::Layer layer = layerOf(data, measurement.layerId);
    if (!force && !layer.visible)
        return;
    const VertexRange range =
        appendPolyline(measurement, offset, elementColor(measurement.color, layer), batch.measurements, bounds);
    // Without the closing copy, which `range` does count: the triangulation closes the ring itself
    // and would otherwise meet the first point twice.
    const int own = int(measurement.vertices.size());
    if (measurement.closed && own > 0) {
        const MeasurementOutline outline(batch.measurements.vertices, range.first, own);
        const auto result = algorithms::earclip::triangulate(outline);
        const int before = int(batch.measurementTriangles.size());
        // Indices are stored as the triangulation gives them, counted from the measurement's first
        // vertex. With range.first at 10, the triangle 0, 1, 2 means the batch vertices 10, 11 and
        // 12.
        for (const auto& triangle : result.triangles)
            batch.measurementTriangles.push_back({triangle[0], triangle[1], triangle[2]});
        batch.measurementTriangleRanges.push_back({before, int(batch.measurementTriangles.size()) - before});
    } else {
        // An open measurement still gets an entry, so that triangle range k stays with measurement
        // k.
        batch.measurementTriangleRanges.push_back({0, 0});
    }
    batch.measurementRanges.push_back(range);
    batch.measurementWidths.push_back(elementWidth(measurement.lineWeight, layer));
    record(batch.measurements, index, layer.locked);
}

void appendGeometryData(const std::shared_ptr<MorvaneGeometryData>& data, Eigen::Vector3d& sceneOrigin,
                        BatchBounds& bounds, GeometryDataBatch& batch) {
    // Must come before the offset is computed: a first drawing then gets offset zero and keeps its
    // small local coordinates. `data` must not be null here, as its origin and lists are read.
    adoptOrigin(data.get(), sceneOrigin);
    clear(batch);
    const Eigen::Vector3d offset = data->origin() - sceneOrigin;
    int index = 0;
    // The index advances for hidden elements as well, and starts again at 0 for each kind.
    for (const drawing::Line& line : data->lines())
        appendLine(data.get(), offset, line, index++, batch, bounds, false);
    index = 0;
    for (const drawing::Circle& circle : data->circles())
        appendCircle(data.get(), offset, circle, index++, batch, bounds, false);
    index = 0;
    for (const drawing::Point& point : data->points())
        appendPoint(data.get(), offset, point, index++, batch, bounds, false);
    index = 0;
    for (const drawing::Measurement& measurement : data->measurements())
        appendMeasurement(data.get(), offset, measurement, index++, batch, bounds, false);
}

void appendCurrentItem(const GeometryDataCurrentItem& holder, const std::shared_ptr<MorvaneGeometryData>& data,
                       Eigen::Vector3d& sceneOrigin, BatchBounds& bounds, GeometryDataBatch& batch) {
    adoptOrigin(data.get(), sceneOrigin);
    // Cleared before the test for emptiness, so that an empty holder also removes the element of
    // the previous call.
    clear(batch);
    if (holder.isEmpty())
        return;
    using H = GeometryDataCurrentItem;
    // Uses the origin stored with the item, not that of `data`, which may be null and only
    // supplies layers.
    const Eigen::Vector3d offset = holder.item->origin - sceneOrigin;
    const MorvaneGeometryData* layers = data.get();
    // A held vertex brings in its whole line or measurement. All branches force the element in, so
    // one being edited stays visible on a hidden layer.
    if (auto* line = holder.itemAs<H::LineItem>())
        appendLine(layers, offset, line->element, line->effectiveIndex(), batch, bounds, true);
    else if (auto* vertex = holder.itemAs<H::LineVertexItem>())
        appendLine(layers, offset, vertex->element, vertex->effectiveIndex(), batch, bounds, true);
    else if (auto* circle = holder.itemAs<H::CircleItem>())
        appendCircle(layers, offset, circle->element, circle->effectiveIndex(), batch, bounds, true);
    else if (auto* point = holder.itemAs<H::PointItem>())
        appendPoint(layers, offset, point->element, point->index, batch, bounds, true);
    else if (auto* measurement = holder.itemAs<H::MeasurementItem>())
        appendMeasurement(layers, offset, measurement->element, measurement->effectiveIndex(), batch, bounds, true);
    else if (auto* mvertex = holder.itemAs<H::MeasurementVertexItem>())
        appendMeasurement(layers, offset, mvertex->element, mvertex->effectiveIndex(), batch, bounds, true);
}

} // namespace RenderUtility
