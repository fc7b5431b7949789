
#include "view/cad/tools/polylines.h"

#include "view/cad/tools/points.h"
#include "view/cad/tools/polyline_kinds.h"

namespace cad {

namespace {

using Item = RenderUtility::GeometryDataCurrentItem;
using drawing::AbstractPolyline;
using drawing::Line;
using drawing::Measurement;
using RenderUtility::SnappedPoint;

constexpr float kDefaultFontSize = 10;

/// A template's own fields that a new element starts from.
void startFromTemplate(Line& line, const Line& lineTemplate) {
    line.layerId = lineTemplate.layerId;
    line.color = lineTemplate.color;
    line.lineWeight = lineTemplate.lineWeight;
}

void startFromTemplate(Measurement& measurement, const Measurement& measurementTemplate) {
    measurement.layerId = measurementTemplate.layerId;
    measurement.color = measurementTemplate.color;
    measurement.lineWeight = measurementTemplate.lineWeight;
    if (measurementTemplate.fontSize && *measurementTemplate.fontSize != kDefaultFontSize)
        measurement.fontSize = measurementTemplate.fontSize;
    measurement.displayAzimuth = measurementTemplate.displayAzimuth;
    measurement.displayDist2d = measurementTemplate.displayDist2d;
    measurement.displayDist3d = measurementTemplate.displayDist3d;
    measurement.displayArea2d = measurementTemplate.displayArea2d;
    measurement.displayArea3d = measurementTemplate.displayArea3d;
    measurement.displaySlope = measurementTemplate.displaySlope;
    measurement.displayDeltaHeight = measurementTemplate.displayDeltaHeight;
    measurement.displayAngle2d = measurementTemplate.displayAngle2d;
    measurement.displayTotalDistance2d = measurementTemplate.displayTotalDistance2d;
    measurement.displayTotalDistance3d = measurementTemplate.displayTotalDistance3d;
    measurement.closed = measurementTemplate.closed;
}

const Line& templateOf(const ToolProperties& properties, const Line*) {
    return properties.line;
}

const Measurement& templateOf(const ToolProperties& properties, const Measurement*) {
    return properties.tool == Controller::MeasureArea ? properties.areaMeasurement : properties.measurement;
}

Eigen::Vector3d absoluteOf(const Eigen::Vector3f& position, const Origin& origin) {
    return position.cast<double>() + origin;
}

SimplePoint simplePointAt(const Eigen::Vector3f& position) {
    SimplePoint point;
    point.position = position;
    return point;
}

} // namespace

// Drawing

template <class K>
void Polylines<K>::start(const SimplePoint& point, const Origin& origin) {
    m_session.recordCurrentItemElements();
    m_session.currentItem().reset();
    const Eigen::Vector3f position = m_session.resolveInputPoint(point, origin);
    K element = PolylineKind<K>::create(m_session.geometryData());
    startFromTemplate(element, templateOf(m_session.toolProperties(), static_cast<const K*>(nullptr)));
    element.appendVertex(position);
    element.appendVertex(position);
    if constexpr (std::is_same_v<K, Line>)
        if (m_session.toolProperties().isPointOnVertex())
            Points(m_session).create(point, origin);
    m_session.recordCurrentItemElements();
    m_session.currentItem().item = makeVertexItem(element, origin, {false, -1}, 1, true, m_session.isToolUCSEnabled());
    m_session.currentItemChanged();
}

template <class K>
void Polylines<K>::moveFloatingVertex(const SimplePoint& point, const Origin& origin, bool withoutReference) {
    using Kind = PolylineKind<K>;
    if (m_session.isPlaneChanging())
        return;
    if constexpr (std::is_same_v<K, Line>)
        m_session.recordCurrentItemElements();
    if (const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>())
        m_session.currentItem().item =
            makeVertexItem(whole->element, whole->origin, referenceOf(*whole), whole->element.vertices.size() - 1, true,
                           m_session.isToolUCSEnabled());
    const auto* current = m_session.currentItem().itemAs<typename Kind::VertexItem>();
    if (!current || current->element.vertices.isEmpty())
        return;
    const int count = current->element.vertices.size();
    std::optional<Eigen::Vector3d> reference;
    if (!withoutReference && m_session.isToolUCSEnabled() && count >= 2)
        reference = absoluteOf(current->element.vertices[count - 2].position, current->origin);
    const Eigen::Vector3f position = m_session.resolveInputPoint(point, origin, reference);
    if constexpr (std::is_same_v<K, Line>)
        if (m_session.toolProperties().isPointOnVertex())
            Points(m_session).showInfo(simplePointAt(position), current->origin);
    auto moved = std::make_shared<typename Kind::VertexItem>(*current);
    moved->element.vertices[count - 1].position = position;
    moved->moving = true;
    m_session.currentItem().item = std::move(moved);
    m_session.currentItemChanged();
}

template <class K>
void Polylines<K>::addVertex(const SimplePoint& point, const Origin& origin, bool withoutReference) {
    using Kind = PolylineKind<K>;
    recordAndHoldWholePolyline();
    // Held here: a point on the new vertex empties the current item on the way.
    const std::shared_ptr<typename Kind::ElementItem> whole =
        std::dynamic_pointer_cast<typename Kind::ElementItem>(m_session.currentItem().item);
    if (!whole || whole->element.vertices.isEmpty())
        return;
    K element = whole->element;
    const Origin base = whole->origin;
    const int count = element.vertices.size();
    const auto referenceAt = [&](int vertex) -> std::optional<Eigen::Vector3d> {
        if (withoutReference || !m_session.isToolUCSEnabled() || vertex < 0)
            return std::nullopt;
        return absoluteOf(element.vertices[vertex].position, base);
    };
    const Eigen::Vector3f position = m_session.resolveInputPointIn(point, origin, referenceAt(count - 2), base);
    element.appendVertex(position);
    if constexpr (std::is_same_v<K, Line>)
        if (m_session.toolProperties().isPointOnVertex())
            Points(m_session).create(simplePointAt(position), base);
    element.vertices[count].position = m_session.resolveInputPointIn(point, origin, referenceAt(count - 1), base);
    m_session.currentItem().item = whole;
    m_session.recordCurrentItemElements();
    m_session.currentItem().item =
        makeVertexItem(element, base, referenceOf(*whole), count, true, m_session.isToolUCSEnabled());
    m_session.currentItemChanged();
}

template <class K>
void Polylines<K>::removeLastVertex() {
    using Kind = PolylineKind<K>;
    recordAndHoldWholePolyline();
    const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>();
    if (!whole || whole->element.vertices.size() < 2)
        return;
    K element = whole->element;
    element.vertices.removeAt(element.vertices.size() - 2);
    m_session.recordCurrentItemElements();
    m_session.currentItem().item = makeVertexItem(element, whole->origin, referenceOf(*whole),
                                                  element.vertices.size() - 1, true, m_session.isToolUCSEnabled());
    m_session.currentItemChanged();
}

template <class K>
void Polylines<K>::finish() {
    using Kind = PolylineKind<K>;
    recordAndHoldWholePolyline();
    if (const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>();
        whole && !whole->element.vertices.isEmpty()) {
        K element = whole->element;
        element.vertices.removeAt(element.vertices.size() - 1);
        Kind::add(m_session.geometryData(), element, whole->origin);
    }
    m_session.clearCurrentItem();
}

template <class K>
void Polylines<K>::close() {
    using Kind = PolylineKind<K>;
    recordAndHoldWholePolyline();
    if (const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>()) {
        K element = whole->element;
        element.closed = true;
        m_session.currentItem().item = makeElementItem(element, whole->origin, referenceOf(*whole));
        finish();
    }
}

template <class K>
bool Polylines<K>::applyTypedLength(double length) {
    const auto* current = m_session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>();
    if (!current || current->stored || !current->moving || current->vertex <= 0 ||
        current->vertex >= current->element.vertices.size())
        return false;
    const Origin base = current->origin;
    const Eigen::Vector3f floating = current->element.vertices[current->vertex].position;
    const Eigen::Vector3d c = absoluteOf(floating, base);
    const Eigen::Vector3d b = absoluteOf(current->element.vertices[current->vertex - 1].position, base);
    Eigen::Vector3d direction = c - b;
    if (direction.squaredNorm() > 0)
        direction.normalize();
    const SimplePoint fixed = simplePointAt((b + length * direction - base).cast<float>());
    moveFloatingVertex(fixed, base, true);
    addVertex(fixed, base, true);
    moveFloatingVertex(simplePointAt(floating), base, true);
    return true;
}

template <class K>
void Polylines<K>::recordAndHoldWholePolyline() {
    m_session.recordCurrentItemElements();
    if (const auto* vertexItem = m_session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>())
        m_session.currentItem().item =
            makeElementItem(vertexItem->element, vertexItem->origin, referenceOf(*vertexItem));
}

// Editing stored elements

template <class K>
void Polylines<K>::edit(bool isCurrent, int index) {
    using Kind = PolylineKind<K>;
    if (isCurrent) {
        if (const auto* vertexItem = m_session.currentItem().itemAs<typename Kind::VertexItem>()) {
            m_session.recordCurrentItemElements();
            m_session.currentItem().item =
                makeElementItem(vertexItem->element, vertexItem->origin, referenceOf(*vertexItem));
            m_session.currentItemChanged();
        }
        return;
    }
    const K* stored = storedElement<K>(m_session.geometryData(), index);
    if (!stored)
        return;
    m_session.recordCurrentItemElements();
    m_session.currentItem().item = makeElementItem(*stored, m_session.geometryData().origin(), {true, index});
    m_session.currentItemChanged();
}

template <class K>
void Polylines<K>::editVertex(bool isCurrent, int index, int vertex) {
    using Kind = PolylineKind<K>;
    const K* element = nullptr;
    Origin origin = m_session.geometryData().origin();
    Item::ElementReference reference{true, index};
    if (isCurrent) {
        const Item::ElementReference* current = m_session.currentItem().itemAs<typename Kind::ElementItem>();
        if (!current)
            current = m_session.currentItem().itemAs<typename Kind::VertexItem>();
        element = m_session.currentItem().element<K>();
        if (current) {
            origin = m_session.currentItem().item->origin;
            reference = referenceOf(*current);
        }
    } else {
        element = storedElement<K>(m_session.geometryData(), index);
    }
    if (element && !element->vertices.hasIndex(vertex))
        return;
    m_session.recordCurrentItemElements();
    if (element)
        m_session.currentItem().item =
            makeVertexItem(*element, origin, reference, vertex, false, m_session.isToolUCSEnabled());
    else
        m_session.currentItem().reset();
    m_session.currentItemChanged();
}

template <class K>
void Polylines<K>::moveVertex(const SimplePoint& point, const Origin& origin, bool alt) {
    const auto* current = m_session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>();
    if (!current || !current->element.vertices.hasIndex(current->vertex))
        return;
    std::optional<Eigen::Vector3d> reference;
    const K* stored = m_session.storedCurrentElement<K>();
    if (!alt && m_session.isToolUCSEnabled() && stored && stored->vertices.hasIndex(current->vertex))
        reference = absoluteOf(stored->vertices[current->vertex].position, m_session.geometryData().origin());
    auto moved = std::make_shared<typename PolylineKind<K>::VertexItem>(*current);
    moved->element.vertices[current->vertex].position = m_session.resolveInputPoint(point, origin, reference);
    moved->moving = true;
    m_session.currentItem().item = std::move(moved);
    m_session.currentItemChanged();
}

template <class K>
void Polylines<K>::commitVertexEdit() {
    if (const auto* current = m_session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>()) {
        const int index = m_session.currentItem().storedIndex();
        if (index >= 0) {
            const auto keep = m_session.currentItem().item;
            PolylineKind<K>::update(m_session.geometryData(), index, current->element, current->origin);
        }
    }
    resetVertexEdit();
}

template <class K>
void Polylines<K>::resetVertexEdit() {
    if (const auto* current = m_session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>()) {
        m_session.clearTrackingPositions();
        auto reset = std::make_shared<typename PolylineKind<K>::VertexItem>(*current);
        reset->moving = false;
        if (const K* stored = m_session.storedCurrentElement<K>()) {
            reset->element = *stored;
            reset->origin = m_session.geometryData().origin();
        }
        m_session.currentItem().item = std::move(reset);
        m_session.currentItemChanged();
    }
    m_session.clearHoveredItem();
}

template <class K>
void Polylines<K>::leaveVertex() {
    if (const auto* current = m_session.currentItem().itemAs<typename PolylineKind<K>::VertexItem>()) {
        m_session.recordCurrentItemElements();
        m_session.currentItem().item = makeElementItem(current->element, current->origin, referenceOf(*current));
        m_session.currentItemChanged();
    }
    m_session.clearHoveredItem();
}

template <class K>
void Polylines<K>::insertVertex(bool isCurrent, int index, int vertexA, const SimplePoint& point,
                                const Origin& origin) {
    using Kind = PolylineKind<K>;
    MorvaneGeometryData& data = m_session.geometryData();
    const auto insert = [&](K& element, const Origin& frame) {
        if (vertexA < 0 || vertexA >= element.vertices.size())
            return false;
        element.insertVertex(vertexA + 1, drawing::Vertex((absoluteOf(point.position, origin) - frame).cast<float>()));
        return true;
    };
    if (isCurrent) {
        const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>();
        if (!whole)
            return;
        auto inserted = std::make_shared<typename Kind::ElementItem>(*whole);
        if (!insert(inserted->element, inserted->origin))
            return;
        const int storedIndex = whole->stored ? m_session.currentItem().storedIndex() : -1;
        m_session.currentItem().item = inserted;
        if (storedIndex >= 0)
            Kind::update(data, storedIndex, inserted->element, inserted->origin);
        m_session.currentItemChanged();
        return;
    }
    const K* stored = storedElement<K>(data, index);
    if (!stored)
        return;
    K copy = *stored;
    if (!insert(copy, data.origin()))
        return;
    Kind::update(data, index, copy, data.origin());
    const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>();
    if (whole && whole->stored && m_session.currentItem().storedIndex() == index)
        edit(false, index);
}

template <class K>
void Polylines<K>::deleteVertex() {
    using Kind = PolylineKind<K>;
    const auto* current = m_session.currentItem().itemAs<typename Kind::VertexItem>();
    if (!current || !current->element.vertices.hasIndex(current->vertex))
        return;
    auto shortened = std::make_shared<typename Kind::VertexItem>(*current);
    shortened->element.vertices.removeAt(current->vertex);
    m_session.currentItem().item = shortened;
    if (shortened->element.vertices.size() < 2) {
        remove();
        leaveVertex();
        return;
    }
    if (shortened->element.vertices.size() == 2)
        shortened->element.closed = false;
    const int index = m_session.currentItem().storedIndex();
    leaveVertex();
    if (index >= 0)
        Kind::update(m_session.geometryData(), index, shortened->element, shortened->origin);
}

template <class K>
void Polylines<K>::remove() {
    using Kind = PolylineKind<K>;
    recordAndHoldWholePolyline();
    const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>();
    const int index = whole && whole->stored ? m_session.currentItem().storedIndex() : -1;
    m_session.clearCurrentItem();
    if (index >= 0)
        Kind::remove(m_session.geometryData(), index);
}

// Hovering

template <class K>
void Polylines<K>::hover(bool isCurrent, int index, const SimplePoint& point, const Origin& origin) {
    m_session.hoverElement<K>(isCurrent, index, typename PolylineKind<K>::SegmentParams{{point, origin}},
                              SnappedPoint{point, origin});
}

template <class K>
void Polylines<K>::hoverMidpoint(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                                 const Origin& origin) {
    m_session.hoverElement<K>(isCurrent, index, typename PolylineKind<K>::MidpointParams{vertexA, vertexB},
                              SnappedPoint{point, origin});
}

template <class K>
void Polylines<K>::hoverPerpendicular(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                                      const Origin& origin) {
    m_session.hoverElement<K>(isCurrent, index, HoveredItems::PerpendicularParams{{point, origin}, vertexA, vertexB},
                              std::nullopt);
}

template <class K>
void Polylines<K>::hoverVertex(bool isCurrent, int index, int vertex) {
    std::optional<SnappedPoint> info;
    if (const auto [polyline, origin] = m_session.hoveredElement<K>(isCurrent, index);
        polyline && polyline->vertices.hasIndex(vertex))
        info = SnappedPoint{simplePointAt(polyline->vertices[vertex].position), origin};
    m_session.hoverElement<K>(isCurrent, index, typename PolylineKind<K>::VertexParams{vertex}, info);
}

template <class K>
bool Polylines<K>::hoverEvent(const SnapperEventBase& event) {
    using Kind = PolylineKind<K>;
    if (const auto* segment = dynamic_cast<const typename Kind::SegmentEvent*>(&event))
        hover(segment->currentItem, segment->index, event.point, event.origin);
    else if (const auto* midpoint = dynamic_cast<const typename Kind::MidpointEvent*>(&event))
        hoverMidpoint(midpoint->currentItem, midpoint->index, midpoint->vertexA, midpoint->vertexB, event.point,
                      event.origin);
    else if (const auto* perpendicular = dynamic_cast<const typename Kind::PerpendicularEvent*>(&event))
        hoverPerpendicular(perpendicular->currentItem, perpendicular->index, perpendicular->vertexA,
                           perpendicular->vertexB, event.point, event.origin);
    else if (const auto* vertex = dynamic_cast<const typename Kind::VertexEvent*>(&event))
        hoverVertex(vertex->currentItem, vertex->index, vertex->vertex);
    else
        return false;
    return true;
}

template class Polylines<Line>;
template class Polylines<Measurement>;

} // namespace cad
