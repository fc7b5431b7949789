#include "view/cad/tools/polyline_drawing.h"

#include "view/cad/tools/points.h"
#include "view/cad/tools/polyline_kinds.h"

namespace cad {

namespace {

using drawing::Line;
using drawing::Measurement;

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

} // namespace

template <class K>
void PolylineDrawing<K>::start(const SimplePoint& point, const Origin& origin) {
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
void PolylineDrawing<K>::moveFloatingVertex(const SimplePoint& point, const Origin& origin, bool withoutReference) {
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
void PolylineDrawing<K>::addVertex(const SimplePoint& point, const Origin& origin, bool withoutReference) {
    using Kind = PolylineKind<K>;
    recordAndHoldWholePolyline<K>(m_session);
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
void PolylineDrawing<K>::removeLastVertex() {
    using Kind = PolylineKind<K>;
    recordAndHoldWholePolyline<K>(m_session);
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
void PolylineDrawing<K>::finish() {
    using Kind = PolylineKind<K>;
    recordAndHoldWholePolyline<K>(m_session);
    if (const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>();
        whole && !whole->element.vertices.isEmpty()) {
        K element = whole->element;
        element.vertices.removeAt(element.vertices.size() - 1);
        Kind::add(m_session.geometryData(), element, whole->origin);
    }
    m_session.clearCurrentItem();
}

template <class K>
void PolylineDrawing<K>::close() {
    using Kind = PolylineKind<K>;
    recordAndHoldWholePolyline<K>(m_session);
    if (const auto* whole = m_session.currentItem().itemAs<typename Kind::ElementItem>()) {
        K element = whole->element;
        element.closed = true;
        m_session.currentItem().item = makeElementItem(element, whole->origin, referenceOf(*whole));
        finish();
    }
}

template <class K>
bool PolylineDrawing<K>::applyTypedLength(double length) {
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

template class PolylineDrawing<Line>;
template class PolylineDrawing<Measurement>;

} // namespace cad
