// The current item as the property panel reads and writes it.

#include "view/cad/tools/current_item.h"

#include "project/cad/cad_utils.h"
#include "view/cad/tools/controller.h"

#include <numbers>

namespace cad {

namespace {

// Widens to double before subtracting, so the difference of two close coordinates is not rounded
// to float. Height is ignored.
double planLength(const Eigen::Vector3f& a, const Eigen::Vector3f& b) {
    return std::hypot(double(b.x()) - a.x(), double(b.y()) - a.y());
}

double spaceLength(const Eigen::Vector3f& a, const Eigen::Vector3f& b) {
    return (b - a).norm();
}

template <class Distance>
double polylineLength(const drawing::AbstractPolyline& polyline, Distance distance) {
    // For the vertices (0,0), (3,0) and (3,4) the loop adds 3 and 4, giving 7; when closed, the
    // way back adds 5, giving 12. A single vertex has length 0, which differs from the NaN that
    // length2D() and length3D() give without a polyline.
    const int count = polyline.vertices.size();
    if (count < 2)
        return 0;
    double length = 0;
    for (int i = 1; i < count; ++i)
        length += distance(polyline.vertices[i - 1].position, polyline.vertices[i].position);
    if (polyline.closed)
        length += distance(polyline.vertices[count - 1].position, polyline.vertices[0].position);
    return length;
}

// Accepts null, so callers can pass the result of a lookup unchecked. Two vertices enclose
// nothing, so at least three are required.
bool isClosedArea(const drawing::AbstractPolyline* polyline) {
    return polyline && polyline->closed && polyline->vertices.size() > 2;
}

} // namespace

// Item side of the property panel

bool ControllerCurrentItem::isActive() const {
    // A point item counts without a test of a stored flag. The other kinds count only when their
    // reference is marked as stored, so a polyline still being drawn is not active.
    if (itemAs<PointItem>())
        return true;
    const auto stored = [](const ElementReference* reference) { return reference && reference->stored; };
    return stored(itemAs<LineItem>()) || stored(itemAs<LineVertexItem>()) || stored(itemAs<CircleItem>()) ||
           stored(itemAs<MeasurementItem>()) || stored(itemAs<MeasurementVertexItem>());
}

bool ControllerCurrentItem::isLine() const {
    return element<drawing::Line>() != nullptr;
}

bool ControllerCurrentItem::isCircle() const {
    return element<drawing::Circle>() != nullptr;
}

bool ControllerCurrentItem::isPoint() const {
    return element<drawing::Point>() != nullptr;
}

bool ControllerCurrentItem::isMeasurement() const {
    return element<drawing::Measurement>() != nullptr;
}

const drawing::AbstractPolyline* ControllerCurrentItem::polyline() const {
    return element<drawing::AbstractPolyline>();
}

bool ControllerCurrentItem::closed() const {
    return polyline() && polyline()->closed;
}

void ControllerCurrentItem::setClosed(bool closed) {
    // edit() tries lines first, then measurements, and stops at the first kind that accepts the
    // change. Circles and points are left out at compile time, so for them the call does nothing
    // and no signal follows.
    edit<drawing::AbstractPolyline>([closed](drawing::AbstractPolyline& polyline) { polyline.closed = closed; });
}

float ControllerCurrentItem::circleRadius() const {
    return element<drawing::Circle>() ? element<drawing::Circle>()->radius : 0.f;
}

void ControllerCurrentItem::setCircleRadius(float radius) {
    edit<drawing::Circle>([radius](drawing::Circle& circle) { circle.radius = radius; });
}

double ControllerCurrentItem::length2D() const {
    return polyline() ? polylineLength(*polyline(), planLength) : std::numeric_limits<double>::quiet_NaN();
}

double ControllerCurrentItem::length3D() const {
    return polyline() ? polylineLength(*polyline(), spaceLength) : std::numeric_limits<double>::quiet_NaN();
}

std::optional<double> ControllerCurrentItem::area2D() const {
    // Works for lines and measurements alike, while area3D() looks up a measurement and so gives
    // no value for a line.
    return isClosedArea(polyline()) ? CadUtils::triangulatedArea2D(*polyline()) : std::nullopt;
}

std::optional<double> ControllerCurrentItem::area3D() const {
    const drawing::Measurement* measurement = element<drawing::Measurement>();
    return isClosedArea(measurement) ? CadUtils::triangulatedArea3D(*measurement) : std::nullopt;
}

double ControllerCurrentItem::circumference() const {
    // Without a circle this gives NaN, whereas circleRadius() gives 0. A radius of 2 gives about
    // 12.57.
    return element<drawing::Circle>() ? 2 * std::numbers::pi * element<drawing::Circle>()->radius
                                      : std::numeric_limits<double>::quiet_NaN();
}

QString ControllerCurrentItem::pointName() const {
    return element<drawing::Point>() ? element<drawing::Point>()->name : QString();
}

void ControllerCurrentItem::setPointName(const QString& name) {
    edit<drawing::Point>([name](drawing::Point& point) { point.name = name; });
}

int ControllerCurrentItem::vertexCount() const {
    return polyline() ? polyline()->vertices.size() : 0;
}

int ControllerCurrentItem::selectedVertex() const {
    const auto selected = [this](const auto* vertexItem) {
        // An element not yet stored is still being drawn, so its last vertex is taken and the
        // item's own `vertex` is ignored: with 4 vertices the result is 3. With none it is -1, the
        // same as no selection.
        return vertexItem->stored ? vertexItem->vertex : vertexCount() - 1;
    };
    if (const auto* line = itemAs<LineVertexItem>())
        return selected(line);
    if (const auto* measurement = itemAs<MeasurementVertexItem>())
        return selected(measurement);
    return -1;
}

template <class VertexItem, class ElementItem, class Event>
void ControllerCurrentItem::selectPolylineVertex(int vertex, int selectType, int clearType) {
    bool wasVertexItem = false;
    // A vertex item is first turned back into an item for the whole element, with the same copy,
    // origin and reference. This drops the old pick at once; the new one is left to the posted
    // event.
    if (const auto* vertexItem = itemAs<VertexItem>()) {
        // The reference is copied out first, and `vertexItem` must not be used after the
        // assignment, which may release the old item.
        const ElementReference reference = *vertexItem;
        item = std::make_shared<ElementItem>(vertexItem->element, vertexItem->origin,
                                             typename ElementItem::ParamsType{reference});
        wasVertexItem = true;
    }
    const auto* elementItem = itemAs<ElementItem>();
    // Events address an element by its index in the CAD data, so nothing is posted for one that is
    // not stored. A vertex item has been replaced by then all the same.
    if (!elementItem || !elementItem->stored)
        return;
    QList<QEvent*> events;
    // A vertex in range posts a selection. One out of range, such as -1, posts a clear event if a
    // vertex was picked before, and otherwise nothing, as there is no pick to drop.
    if (vertex >= 0 && vertex < elementItem->element.vertices.size())
        events.append(new Event(selectType, 0, elementItem->index, vertex));
    else if (wasVertexItem)
        events.append(new Event(clearType, 0, -1, -1));
    if (!events.isEmpty())
        controller->postSnapperEventCluster(events);
}

void ControllerCurrentItem::selectVertex(int vertex) {
    const EventTypes& types = eventTypes();
    if (isLine())
        selectPolylineVertex<LineVertexItem, LineItem, ProgrammaticGeomdataLineVertexEvent>(
            vertex, types.lineVertexSelect, types.lineVertexClear);
    else if (isMeasurement())
        selectPolylineVertex<MeasurementVertexItem, MeasurementItem, ProgrammaticGeomdataMeasurementVertexEvent>(
            vertex, types.measurementVertexSelect, types.measurementVertexClear);
}

Eigen::Vector3d ControllerCurrentItem::position() const {
    if (const drawing::AbstractPolyline* polyline = this->polyline()) {
        const int vertex = selectedVertex();
        // Vertices are floats relative to the item's origin. Casting before the addition keeps the
        // sum in double: a local x of 5 with origin x 100 gives 105. A polyline without a selected
        // vertex reports zero.
        if (polyline->vertices.hasIndex(vertex))
            return polyline->vertices[vertex].position.cast<double>() + item->origin;
        return Eigen::Vector3d::Zero();
    }
    if (const drawing::Circle* circle = element<drawing::Circle>())
        return circle->center.cast<double>() + item->origin;
    if (const drawing::Point* point = element<drawing::Point>())
        return point->location.cast<double>() + item->origin;
    return Eigen::Vector3d::Zero();
}

void ControllerCurrentItem::setPosition(const Eigen::Vector3d& position) {
    // Read once, before the edit runs, so that the copy and the stored element have the same
    // vertex moved.
    const int vertex = selectedVertex();
    const auto moveVertex = [vertex, &position](drawing::AbstractPolyline& polyline, const Origin& frame) {
        // Checked again for each element, because the stored polyline may have fewer vertices than
        // the item's copy. The position is absolute and is converted separately for each frame.
        if (polyline.vertices.hasIndex(vertex))
            polyline.vertices[vertex].position = relativeTo(position, frame);
    };
    if (isLine()) {
        // Without a selected vertex, applyToCurrent() is not called at all; it would otherwise
        // store the element and emit currentItemChanged() with nothing moved.
        if (vertex >= 0 && vertex < vertexCount())
            applyToCurrent<drawing::Line>(moveVertex);
    } else if (isMeasurement()) {
        if (vertex >= 0 && vertex < vertexCount())
            applyToCurrent<drawing::Measurement>(moveVertex);
    } else if (isCircle()) {
        // Circles and points have one position, so no vertex is needed, but the conversion by
        // frame is the same.
        applyToCurrent<drawing::Circle>(
            [&position](drawing::Circle& circle, const Origin& frame) { circle.center = relativeTo(position, frame); });
    } else if (isPoint()) {
        applyToCurrent<drawing::Point>(
            [&position](drawing::Point& point, const Origin& frame) { point.location = relativeTo(position, frame); });
    }
}

} // namespace cad
