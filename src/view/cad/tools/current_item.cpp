#include "view/cad/tools/current_item.h"

#include "project/cad/cad_utils.h"
#include "view/cad/tools/controller.h"
#include "view/cad/tools/element_lists.h"

#include <numbers>

namespace cad {

using Item = RenderUtility::GeometryDataCurrentItem;
using drawing::AbstractPolyline;
using drawing::Circle;
using drawing::Line;
using drawing::Measurement;
using drawing::Point;

namespace {

void store(MorvaneGeometryData& data, int index, const Line& line) {
    data.updateLine(index, line, data.origin(), true);
}
void store(MorvaneGeometryData& data, int index, const Measurement& measurement) {
    data.updateMeasurement(index, measurement, data.origin(), true);
}
void store(MorvaneGeometryData& data, int index, const Circle& circle) {
    data.updateCircle(index, circle, data.origin(), true);
}
void store(MorvaneGeometryData& data, int index, const Point& point) {
    data.updatePoint(index, point, data.origin(), true);
}

/// Where the element with `uid` lies now: at `index` when it is still there, else wherever it moved; -1 when gone.
template <class K>
int locate(const ElementList<K>& list, int index, std::int64_t uid) {
    if (list.hasIndex(index) && list[index].uid == uid)
        return index;
    return uid == kNoUid ? -1 : list.indexOf(uid);
}

/// The element copy of an item of kind K, and where its reference keeps the stored index (null: not stored).
template <class K>
struct Target {
    K* element = nullptr;
    int* storedIndex = nullptr;
};

template <class ItemType>
auto targetOf(ItemType* item) {
    using K = std::remove_reference_t<decltype(item->element)>;
    Target<K> target{&item->element, nullptr};
    if constexpr (std::is_same_v<K, Point>)
        target.storedIndex = &item->index;
    else if (item->stored)
        target.storedIndex = &item->index;
    return target;
}

template <class K>
Target<K> targetOf(const Item& holder) {
    if constexpr (std::is_same_v<K, Line>) {
        if (auto* line = holder.itemAs<Item::LineItem>())
            return targetOf(line);
        if (auto* line = holder.itemAs<Item::LineVertexItem>())
            return targetOf(line);
    } else if constexpr (std::is_same_v<K, Measurement>) {
        if (auto* measurement = holder.itemAs<Item::MeasurementItem>())
            return targetOf(measurement);
        if (auto* measurement = holder.itemAs<Item::MeasurementVertexItem>())
            return targetOf(measurement);
    } else if constexpr (std::is_same_v<K, Circle>) {
        if (auto* circle = holder.itemAs<Item::CircleItem>())
            return targetOf(circle);
    } else if constexpr (std::is_same_v<K, Point>) {
        if (auto* point = holder.itemAs<Item::PointItem>())
            return targetOf(point);
    }
    return {};
}

template <class K>
bool follow(const MorvaneGeometryData& data, const Target<K>& target) {
    if (!target.storedIndex)
        return true;
    const int index = locate(listOf(data, target.element), *target.storedIndex, target.element->uid);
    if (index < 0)
        return false;
    *target.storedIndex = index;
    return true;
}

double planLength(const Eigen::Vector3f& a, const Eigen::Vector3f& b) {
    return std::hypot(double(b.x()) - a.x(), double(b.y()) - a.y());
}

double spaceLength(const Eigen::Vector3f& a, const Eigen::Vector3f& b) {
    return (b - a).norm();
}

template <class Distance>
double polylineLength(const AbstractPolyline& polyline, Distance distance) {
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

bool isClosedArea(const AbstractPolyline* polyline) {
    return polyline && polyline->closed && polyline->vertices.size() > 2;
}

std::vector<drawing::Vertex> verticesOf(const AbstractPolyline& polyline) {
    return polyline.vertices.elements();
}

drawing::Vertex singleVertex(const Eigen::Vector3f& position) {
    drawing::Vertex vertex(position);
    vertex.uid = 0;
    return vertex;
}

template <class VertexItem>
int snapshotVertexIndex(const VertexItem& item) {
    return item.moving && !item.stored ? item.vertex - 1 : item.vertex;
}

bool sameVertexUids(const std::vector<drawing::Vertex>& vertices, const ElementList<drawing::Vertex>& current) {
    if (static_cast<int>(vertices.size()) != current.size())
        return false;
    for (int i = 0; i < current.size(); ++i)
        if (vertices[static_cast<std::size_t>(i)].uid != current[i].uid)
            return false;
    return true;
}

Eigen::Vector3f relativeTo(const Eigen::Vector3d& absolute, const Origin& frame) {
    return (absolute - frame).cast<float>();
}

} // namespace

// Replacing the item

void ControllerCurrentItem::setLine(const Line& line, const Origin& origin, ElementReference reference) {
    item = std::make_shared<LineItem>(line, origin, LineParams{reference});
}

void ControllerCurrentItem::setMeasurement(const Measurement& measurement, const Origin& origin,
                                           ElementReference reference) {
    item = std::make_shared<MeasurementItem>(measurement, origin, MeasurementParams{reference});
}

void ControllerCurrentItem::setLineVertex(const Line& line, const Origin& origin, int index, int vertex, bool moving,
                                          bool ucs) {
    setLineVertex(line, origin, ElementReference{true, index}, vertex, moving, ucs);
}

void ControllerCurrentItem::setLineVertex(const Line& line, const Origin& origin, ElementReference reference,
                                          int vertex, bool moving, bool ucs) {
    item = std::make_shared<LineVertexItem>(line, origin, LineVertexParams{reference, vertex, moving, ucs});
}

void ControllerCurrentItem::setMeasurementVertex(const Measurement& measurement, const Origin& origin, int index,
                                                 int vertex, bool moving, bool ucs) {
    setMeasurementVertex(measurement, origin, ElementReference{true, index}, vertex, moving, ucs);
}

void ControllerCurrentItem::setMeasurementVertex(const Measurement& measurement, const Origin& origin,
                                                 ElementReference reference, int vertex, bool moving, bool ucs) {
    item = std::make_shared<MeasurementVertexItem>(measurement, origin,
                                                   MeasurementVertexParams{reference, vertex, moving, ucs});
}

void ControllerCurrentItem::setCircle(const Circle& circle, const Origin& origin, ElementReference reference,
                                      const std::array<SimplePoint, 2>& radiusGuide, bool moving) {
    item = std::make_shared<CircleItem>(circle, origin, CircleParams{reference, true, radiusGuide, moving});
}

void ControllerCurrentItem::setPoint(const Point& point, const Origin& origin, int index, bool moving) {
    item = std::make_shared<PointItem>(point, origin, PointParams{index, moving});
}

void ControllerCurrentItem::setIntersect(const PolylineSegment& segment, const Origin& origin, int kind, int index,
                                         const SimplePoint& point) {
    item = std::make_shared<IntersectItem>(segment, origin, IntersectParams{kind, index, point});
}

// Write-through

MorvaneGeometryData& ControllerCurrentItem::data() const {
    return controller->geometryData();
}

const MorvaneGeometryData& ControllerCurrentItem::geometryData() const {
    return data();
}

template <class K>
bool ControllerCurrentItem::applyToCurrent(const std::function<void(K&, const Origin&)>& edit) {
    const Target<K> target = targetOf<K>(*this);
    if (!target.element)
        return false;
    const Origin itemOrigin = item->origin;
    const std::shared_ptr<Base> keep = item; // The CAD data's signal may drop the item while we still write to it.
    edit(*target.element, itemOrigin);
    MorvaneGeometryData& drawing = data();
    if (follow(drawing, target) && target.storedIndex) {
        const int index = *target.storedIndex;
        K stored = listOf(drawing, target.element)[index];
        edit(stored, drawing.origin());
        store(drawing, index, stored);
    }
    Q_EMIT controller->currentItemChanged();
    return true;
}

template bool ControllerCurrentItem::applyToCurrent<Line>(const std::function<void(Line&, const Origin&)>&);
template bool
ControllerCurrentItem::applyToCurrent<Measurement>(const std::function<void(Measurement&, const Origin&)>&);
template bool ControllerCurrentItem::applyToCurrent<Circle>(const std::function<void(Circle&, const Origin&)>&);
template bool ControllerCurrentItem::applyToCurrent<Point>(const std::function<void(Point&, const Origin&)>&);

bool ControllerCurrentItem::applyToCurrentLine(const std::function<void(Line&)>& edit) {
    return applyToKind<Line>(edit);
}

bool ControllerCurrentItem::applyToCurrentMeasurement(const std::function<void(Measurement&)>& edit) {
    return applyToKind<Measurement>(edit);
}

bool ControllerCurrentItem::applyToCurrentCircle(const std::function<void(Circle&)>& edit) {
    return applyToKind<Circle>(edit);
}

bool ControllerCurrentItem::applyToCurrentPoint(const std::function<void(Point&)>& edit) {
    return applyToKind<Point>(edit);
}

int ControllerCurrentItem::storedIndex() const {
    const MorvaneGeometryData& drawing = data();
    const auto located = [&drawing](const auto& target) {
        if (!target.storedIndex)
            return -1;
        return locate(listOf(drawing, target.element), *target.storedIndex, target.element->uid);
    };
    if (const auto line = targetOf<Line>(*this); line.element)
        return located(line);
    if (const auto measurement = targetOf<Measurement>(*this); measurement.element)
        return located(measurement);
    if (const auto circle = targetOf<Circle>(*this); circle.element)
        return located(circle);
    if (const auto point = targetOf<Point>(*this); point.element)
        return located(point);
    return -1;
}

bool ControllerCurrentItem::followStoredElement() {
    const MorvaneGeometryData& drawing = data();
    if (auto* intersect = itemAs<IntersectItem>()) {
        const std::int64_t uid = intersect->element.polyline.uid;
        const int index = intersect->kind == 1   ? locate(drawing.lines(), intersect->index, uid)
                          : intersect->kind == 2 ? locate(drawing.measurements(), intersect->index, uid)
                                                 : -1;
        if (index < 0)
            return false;
        intersect->index = index;
        return true;
    }
    return follow(drawing, targetOf<Line>(*this)) && follow(drawing, targetOf<Measurement>(*this)) &&
           follow(drawing, targetOf<Circle>(*this)) && follow(drawing, targetOf<Point>(*this));
}

// Item side of the property panel

bool ControllerCurrentItem::isActive() const {
    if (itemAs<PointItem>())
        return true;
    const auto stored = [](const ElementReference* reference) { return reference && reference->stored; };
    return stored(itemAs<LineItem>()) || stored(itemAs<LineVertexItem>()) || stored(itemAs<CircleItem>()) ||
           stored(itemAs<MeasurementItem>()) || stored(itemAs<MeasurementVertexItem>());
}

bool ControllerCurrentItem::isLine() const {
    return element<Line>() != nullptr;
}

bool ControllerCurrentItem::isCircle() const {
    return element<Circle>() != nullptr;
}

bool ControllerCurrentItem::isPoint() const {
    return element<Point>() != nullptr;
}

bool ControllerCurrentItem::isMeasurement() const {
    return element<Measurement>() != nullptr;
}

const AbstractPolyline* ControllerCurrentItem::polyline() const {
    return element<AbstractPolyline>();
}

bool ControllerCurrentItem::closed() const {
    return polyline() && polyline()->closed;
}

void ControllerCurrentItem::setClosed(bool closed) {
    edit<AbstractPolyline>([closed](AbstractPolyline& polyline) { polyline.closed = closed; });
}

float ControllerCurrentItem::circleRadius() const {
    return element<Circle>() ? element<Circle>()->radius : 0.f;
}

void ControllerCurrentItem::setCircleRadius(float radius) {
    edit<Circle>([radius](Circle& circle) { circle.radius = radius; });
}

double ControllerCurrentItem::length2D() const {
    return polyline() ? polylineLength(*polyline(), planLength) : std::numeric_limits<double>::quiet_NaN();
}

double ControllerCurrentItem::length3D() const {
    return polyline() ? polylineLength(*polyline(), spaceLength) : std::numeric_limits<double>::quiet_NaN();
}

std::optional<double> ControllerCurrentItem::area2D() const {
    return isClosedArea(polyline()) ? CadUtils::triangulatedArea2D(*polyline()) : std::nullopt;
}

std::optional<double> ControllerCurrentItem::area3D() const {
    const Measurement* measurement = element<Measurement>();
    return isClosedArea(measurement) ? CadUtils::triangulatedArea3D(*measurement) : std::nullopt;
}

double ControllerCurrentItem::circumference() const {
    return element<Circle>() ? 2 * std::numbers::pi * element<Circle>()->radius
                             : std::numeric_limits<double>::quiet_NaN();
}

QString ControllerCurrentItem::pointName() const {
    return element<Point>() ? element<Point>()->name : QString();
}

void ControllerCurrentItem::setPointName(const QString& name) {
    edit<Point>([name](Point& point) { point.name = name; });
}

int ControllerCurrentItem::vertexCount() const {
    return polyline() ? polyline()->vertices.size() : 0;
}

int ControllerCurrentItem::selectedVertex() const {
    const auto selected = [this](const auto* vertexItem) {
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
    if (const auto* vertexItem = itemAs<VertexItem>()) {
        const ElementReference reference = *vertexItem;
        item = std::make_shared<ElementItem>(vertexItem->element, vertexItem->origin,
                                             typename ElementItem::ParamsType{reference});
        wasVertexItem = true;
    }
    const auto* elementItem = itemAs<ElementItem>();
    if (!elementItem || !elementItem->stored)
        return;
    QList<QEvent*> events;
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
    if (const AbstractPolyline* polyline = this->polyline()) {
        const int vertex = selectedVertex();
        if (polyline->vertices.hasIndex(vertex))
            return polyline->vertices[vertex].position.cast<double>() + item->origin;
        return Eigen::Vector3d::Zero();
    }
    if (const Circle* circle = element<Circle>())
        return circle->center.cast<double>() + item->origin;
    if (const Point* point = element<Point>())
        return point->location.cast<double>() + item->origin;
    return Eigen::Vector3d::Zero();
}

void ControllerCurrentItem::setPosition(const Eigen::Vector3d& position) {
    const int vertex = selectedVertex();
    const auto moveVertex = [vertex, &position](AbstractPolyline& polyline, const Origin& frame) {
        if (polyline.vertices.hasIndex(vertex))
            polyline.vertices[vertex].position = relativeTo(position, frame);
    };
    if (isLine()) {
        if (vertex >= 0 && vertex < vertexCount())
            applyToCurrent<Line>(moveVertex);
    } else if (isMeasurement()) {
        if (vertex >= 0 && vertex < vertexCount())
            applyToCurrent<Measurement>(moveVertex);
    } else if (isCircle()) {
        applyToCurrent<Circle>(
            [&position](Circle& circle, const Origin& frame) { circle.center = relativeTo(position, frame); });
    } else if (isPoint()) {
        applyToCurrent<Point>(
            [&position](Point& point, const Origin& frame) { point.location = relativeTo(position, frame); });
    }
}

// Snapshots

CurrentItemSnapshot ControllerCurrentItem::makeSnapshot() const {
    CurrentItemSnapshot snapshot;
    if (!item)
        return snapshot;
    snapshot.origin = item->origin;
    const auto ofPolyline = [&snapshot](std::uint64_t kind, const AbstractPolyline& polyline, int vertexIndex) {
        snapshot.kind = kind;
        snapshot.uid = polyline.uid;
        snapshot.vertices = verticesOf(polyline);
        snapshot.vertexIndex = vertexIndex;
        snapshot.closed = polyline.closed;
    };
    if (const auto* line = itemAs<LineItem>()) {
        ofPolyline(CurrentItemSnapshot::LineKind, line->element, -1);
    } else if (const auto* lineVertex = itemAs<LineVertexItem>()) {
        ofPolyline(CurrentItemSnapshot::LineKind, lineVertex->element, snapshotVertexIndex(*lineVertex));
    } else if (const auto* measurement = itemAs<MeasurementItem>()) {
        ofPolyline(CurrentItemSnapshot::MeasurementKind, measurement->element, -1);
    } else if (const auto* measurementVertex = itemAs<MeasurementVertexItem>()) {
        ofPolyline(CurrentItemSnapshot::MeasurementKind, measurementVertex->element,
                   snapshotVertexIndex(*measurementVertex));
    } else if (const auto* intersect = itemAs<IntersectItem>()) {
        ofPolyline(CurrentItemSnapshot::IntersectSegmentKind, intersect->element.polyline, -1);
    } else if (const auto* circle = itemAs<CircleItem>()) {
        snapshot.kind = CurrentItemSnapshot::CircleKind;
        snapshot.uid = circle->element.uid;
        snapshot.vertices = {singleVertex(circle->element.center)};
    } else if (const auto* point = itemAs<PointItem>()) {
        snapshot.kind = CurrentItemSnapshot::PointKind;
        snapshot.uid = point->element.uid;
        snapshot.vertices = {singleVertex(point->element.location)};
    } else {
        snapshot.origin = Origin::Zero();
    }
    return snapshot;
}

bool ControllerCurrentItem::applySnapshot(const CurrentItemSnapshot& snapshot) {
    if (!item || snapshot.origin != item->origin)
        return false;
    const Origin& snapshotOrigin = snapshot.origin;
    const auto absolute = [&snapshotOrigin](const drawing::Vertex& vertex) {
        return Eigen::Vector3d(vertex.position.cast<double>() + snapshotOrigin);
    };
    const auto takeVertices = [&](AbstractPolyline& polyline, const Origin& frame) {
        for (int i = 0; i < polyline.vertices.size() && i < static_cast<int>(snapshot.vertices.size()); ++i) {
            drawing::Vertex vertex = snapshot.vertices[static_cast<std::size_t>(i)];
            vertex.position = relativeTo(absolute(vertex), frame);
            polyline.vertices.replace(i, vertex);
        }
    };
    if (const Line* line = element<Line>()) {
        if (snapshot.kind != CurrentItemSnapshot::LineKind || snapshot.uid != line->uid ||
            !sameVertexUids(snapshot.vertices, line->vertices))
            return false;
        return applyToCurrent<Line>(takeVertices);
    }
    if (const Measurement* measurement = element<Measurement>()) {
        if (snapshot.kind != CurrentItemSnapshot::MeasurementKind || snapshot.uid != measurement->uid ||
            !sameVertexUids(snapshot.vertices, measurement->vertices))
            return false;
        return applyToCurrent<Measurement>(takeVertices);
    }
    const auto single = [&snapshot](std::uint64_t kind, std::int64_t uid) {
        return snapshot.kind == kind && snapshot.uid == uid && snapshot.vertices.size() == 1 &&
               snapshot.vertices.front().uid == 0;
    };
    if (const Circle* circle = element<Circle>()) {
        if (!single(CurrentItemSnapshot::CircleKind, circle->uid))
            return false;
        return applyToCurrent<Circle>([&](Circle& element, const Origin& frame) {
            element.center = relativeTo(absolute(snapshot.vertices.front()), frame);
        });
    }
    if (const Point* point = element<Point>()) {
        if (!single(CurrentItemSnapshot::PointKind, point->uid))
            return false;
        return applyToCurrent<Point>([&](Point& element, const Origin& frame) {
            element.location = relativeTo(absolute(snapshot.vertices.front()), frame);
        });
    }
    return false;
}

} // namespace cad
