// Drawing and editing lines and measurements, and the resolution of input points on the working plane.

#include "geometry/primitives/vectors.h"
#include "view/cad/tools/polyline_kinds.h"

namespace cad {

namespace {

using Item = RenderUtility::GeometryDataCurrentItem;
using drawing::AbstractPolyline;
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
    // The default size isn't copied, so the measurement keeps whatever size it was created with. A
    // template size of 12 is copied, 10 is not.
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

// The unnamed pointer just selects the overload for the element type. startPolyline() passes a
// typed null, and it is not dereferenced.
const Line& templateOf(const ToolProperties& properties, const Line*) {
    return properties.line;
}

const Measurement& templateOf(const ToolProperties& properties, const Measurement*) {
    // Both measuring tools draw the same element type, so the active tool decides which template
    // applies.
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

// Input points

Eigen::Vector3f Controller::resolveInputPoint(const SimplePoint& point, const Origin& origin,
                                              const std::optional<Eigen::Vector3d>& reference) const {
    // The result is relative to the current item's origin, or to `origin` when nothing is current.
    // Code that starts a new element therefore has to reset the current item first.
    return resolveInputPointIn(point, origin, reference, m_currentItem.isEmpty() ? origin : m_currentItem.item->origin);
}

// Turns an input point into a position relative to `base`: it is projected onto the working plane
// where one is defined, then pulled onto a tool UCS axis through `reference` if one is given.
// Callers that may lose the current item on the way use this form, because `base` doesn't depend
// on it.
Eigen::Vector3f Controller::resolveInputPointIn(const SimplePoint& point, const Origin& origin,
                                                const std::optional<Eigen::Vector3d>& reference,
                                                const Origin& base) const {
    // All geometry below is done in absolute doubles, since the input point, the plane and the
    // result may each use a different origin.
    Eigen::Vector3d x = absoluteOf(point.position, origin);
    const auto* hovered = m_hoveredItem.get();
    using Extrusion = HoveredItem::Item<unsigned long long, HoveredItem::UCSExtrusionParams>;
    using Intersection = HoveredItem::Item<unsigned long long, HoveredItem::IntersectionParams>;
    using Cached = HoveredItem::Item<RenderUtility::SimplePoint, HoveredItem::CachedLineParams>;
    // Without plane points, or over a hovered UCS extrusion or intersection, the point is used
    // exactly as given. The axis constraint is skipped as well, not just the projection.
    if (!m_planePoints.empty() && !dynamic_cast<const Extrusion*>(hovered) &&
        !dynamic_cast<const Intersection*>(hovered)) {
        const auto* cached = dynamic_cast<const Cached*>(hovered);
        // Without a hovered cached line the point is projected. With one, its `cachedFlag`
        // decides, and a point that is not projected can still be constrained to an axis below.
        const bool project = !cached || cached->cachedFlag;
        const Eigen::Vector3d normal = m_workingPlane.normal.normalized();
        const Eigen::Vector3d& planePoint = m_workingPlane.point;
        // Removes the signed distance along the normal, which needs the unit length set above. For
        // the plane z = 2, the point (1, 1, 5) becomes (1, 1, 2).
        const auto onPlane = [&](const Eigen::Vector3d& v) { return v - (v - planePoint).dot(normal) * normal; };
        if (project)
            x = onPlane(x);
        if (reference && isToolUCSEnabled()) {
            // The reference is treated like the point itself, so that both lie in the plane and
            // the axis line between them does too.
            const Eigen::Vector3d r = project ? onPlane(*reference) : *reference;
            const auto [t, u] = toolUcsAxes(planePoint);
            // Distance from the point to the line through `r` along `d`.
            const auto offLine = [&](const Eigen::Vector3d& d) { return (x - (r + (x - r).dot(d) * d)).norm(); };
            // The nearer axis wins, and a tie goes to `u`. With r at zero, t = (1, 0, 0), u = (0,
            // 1, 0) and x = (5, 1, 0), the distances are 1 and 5, so x moves along `t` to (5, 0,
            // 0).
            const Eigen::Vector3d& direction = offLine(t) < offLine(u) ? t : u;
            x = projectOntoLine(r, direction, x);
        }
    }
    // Subtracts in double before narrowing, so the float has to hold just the small local offset.
    return (x - base).cast<float>();
}

// Drawing

template <class K>
void Controller::startPolyline(const SimplePoint& point, const Origin& origin) {
    recordCurrentItemElements();
    // Done before the point is resolved, so that the vertices are relative to `origin`, which the
    // new item is given below.
    m_currentItem.reset();
    const Eigen::Vector3f position = resolveInputPoint(point, origin);
    K element = PolylineKind<K>::create(geometryData());
    startFromTemplate(element, templateOf(m_toolProperties, static_cast<const K*>(nullptr)));
    // The same position goes in twice: index 0 is the fixed start and index 1 is the floating
    // vertex that follows the pointer. While drawing, the last vertex is the floating one, and the
    // other drawing methods rely on this.
    element.appendVertex(position);
    element.appendVertex(position);
    // Has to happen before the new item is set, because createPoint() empties the current item.
    if constexpr (std::is_same_v<K, Line>)
        if (m_toolProperties.isPointOnVertex())
            createPoint(point, origin);
    recordCurrentItemElements();
    // The reference {false, -1} marks the element as not stored, which is also what lets
    // applyTypedLengthTo() accept it.
    m_currentItem.item = makeVertexItem(element, origin, {false, -1}, 1, true, isToolUCSEnabled());
    Q_EMIT currentItemChanged();
}

template <class K>
void Controller::moveFloatingVertex(const SimplePoint& point, const Origin& origin, bool withoutReference) {
    using Kind = PolylineKind<K>;
    if (m_planeChanging)
        return;
    if constexpr (std::is_same_v<K, Line>)
        recordCurrentItemElements();
    // If the whole element is current, it is first turned into a vertex item on its last vertex,
    // so the code below has one case to handle.
    if (const auto* whole = m_currentItem.itemAs<typename Kind::ElementItem>())
        m_currentItem.item = makeVertexItem(whole->element, whole->origin, referenceOf(*whole),
                                            whole->element.vertices.size() - 1, true, isToolUCSEnabled());
    const auto* current = m_currentItem.itemAs<typename Kind::VertexItem>();
    if (!current || current->element.vertices.isEmpty())
        return;
    const int count = current->element.vertices.size();
    // The last fixed vertex, at count - 2, anchors the UCS axes, so the segment being drawn runs
    // along one of them. `withoutReference` turns this off.
    std::optional<Eigen::Vector3d> reference;
    if (!withoutReference && isToolUCSEnabled() && count >= 2)
        reference = absoluteOf(current->element.vertices[count - 2].position, current->origin);
    const Eigen::Vector3f position = resolveInputPoint(point, origin, reference);
    // Previews the point that a click would create. The resolved position is relative to the
    // item's origin, so that origin goes with it.
    if constexpr (std::is_same_v<K, Line>)
        if (m_toolProperties.isPointOnVertex())
            showPointInfo(simplePointAt(position), current->origin);
    // `current` must not be used once the copy has been assigned, since its item may be gone by
    // then.
    auto moved = std::make_shared<typename Kind::VertexItem>(*current);
    moved->element.vertices[count - 1].position = position;
    moved->moving = true;
    m_currentItem.item = std::move(moved);
    Q_EMIT currentItemChanged();
}

template <class K>
void Controller::addPolylineVertex(const SimplePoint& point, const Origin& origin, bool withoutReference) {
    using Kind = PolylineKind<K>;
    recordCurrentItemElements();
    // The item is brought to the whole-element form, because that is the type held and restored
    // below.
    if (const auto* vertexItem = m_currentItem.itemAs<typename Kind::VertexItem>())
        m_currentItem.item = makeElementItem(vertexItem->element, vertexItem->origin, referenceOf(*vertexItem));
    // Held here: a point on the new vertex empties the current item on the way.
    const std::shared_ptr<typename Kind::ElementItem> whole =
        std::dynamic_pointer_cast<typename Kind::ElementItem>(m_currentItem.item);
    if (!whole || whole->element.vertices.isEmpty())
        return;
    // A copy, so the held item keeps the vertices it had before this click.
    K element = whole->element;
    const Origin base = whole->origin;
    const int count = element.vertices.size();
    // Reads from the local `element`, so it can be asked again after the append. A negative index,
    // as with a single vertex, gives no reference.
    const auto referenceAt = [&](int vertex) -> std::optional<Eigen::Vector3d> {
        if (withoutReference || !isToolUCSEnabled() || vertex < 0)
            return std::nullopt;
        return absoluteOf(element.vertices[vertex].position, base);
    };
    // The old floating vertex at count - 1 becomes fixed where its last move left it. `position`
    // goes to the appended vertex and to a point set on it, so the floating vertex should be moved
    // to the click before this is called.
    const Eigen::Vector3f position = resolveInputPointIn(point, origin, referenceAt(count - 2), base);
    element.appendVertex(position);
    if constexpr (std::is_same_v<K, Line>)
        if (m_toolProperties.isPointOnVertex())
            createPoint(simplePointAt(position), base);
    // The appended vertex is the new floating one, so its axes now run through the vertex just
    // fixed. The explicit `base` matters here, since createPoint() may have emptied the current
    // item.
    element.vertices[count].position = resolveInputPointIn(point, origin, referenceAt(count - 1), base);
    // Puts back the item that createPoint() may have dropped, so that the record below is made
    // with the polyline current.
    m_currentItem.item = whole;
    recordCurrentItemElements();
    m_currentItem.item = makeVertexItem(element, base, referenceOf(*whole), count, true, isToolUCSEnabled());
    Q_EMIT currentItemChanged();
}

template <class K>
void Controller::removeLastPolylineVertex() {
    using Kind = PolylineKind<K>;
    recordCurrentItemElements();
    if (const auto* vertexItem = m_currentItem.itemAs<typename Kind::VertexItem>())
        m_currentItem.item = makeElementItem(vertexItem->element, vertexItem->origin, referenceOf(*vertexItem));
    const auto* whole = m_currentItem.itemAs<typename Kind::ElementItem>();
    // Covers both an item of another type and an element with no vertex before the floating one.
    if (!whole || whole->element.vertices.size() < 2)
        return;
    K element = whole->element;
    // Takes out the last fixed vertex and keeps the floating one under the pointer: A, B, C,
    // floating becomes A, B, floating.
    element.vertices.removeAt(element.vertices.size() - 2);
    recordCurrentItemElements();
    m_currentItem.item = makeVertexItem(element, whole->origin, referenceOf(*whole), element.vertices.size() - 1, true,
                                        isToolUCSEnabled());
    Q_EMIT currentItemChanged();
}

template <class K>
void Controller::finishPolyline() {
    using Kind = PolylineKind<K>;
    recordCurrentItemElements();
    if (const auto* vertexItem = m_currentItem.itemAs<typename Kind::VertexItem>())
        m_currentItem.item = makeElementItem(vertexItem->element, vertexItem->origin, referenceOf(*vertexItem));
    if (const auto* whole = m_currentItem.itemAs<typename Kind::ElementItem>();
        whole && !whole->element.vertices.isEmpty()) {
        K element = whole->element;
        // The floating vertex just follows the pointer and isn't part of the result: A, B,
        // floating is stored as A, B.
        element.vertices.removeAt(element.vertices.size() - 1);
        Kind::add(geometryData(), element, whole->origin);
    }
    // Also reached when there was nothing to add, so finishing leaves no current item in either
    // case.
    clearCurrentItem();
}

template <class K>
void Controller::closePolyline() {
    using Kind = PolylineKind<K>;
    recordCurrentItemElements();
    if (const auto* vertexItem = m_currentItem.itemAs<typename Kind::VertexItem>())
        m_currentItem.item = makeElementItem(vertexItem->element, vertexItem->origin, referenceOf(*vertexItem));
    if (const auto* whole = m_currentItem.itemAs<typename Kind::ElementItem>()) {
        K element = whole->element;
        // Closing is a flag and not a repeated first vertex: A, B, C, floating is stored as A, B,
        // C with `closed` set.
        element.closed = true;
        // The closed copy has to be made current first, because finishPolyline() reads the element
        // from there. `whole` may be dangling after this assignment.
        m_currentItem.item = makeElementItem(element, whole->origin, referenceOf(*whole));
        finishPolyline<K>();
    }
}

template <class K>
bool Controller::applyTypedLengthTo(double length) {
    const auto* current = m_currentItem.itemAs<typename PolylineKind<K>::VertexItem>();
    // A typed length applies only to an element being drawn whose floating vertex has already
    // moved, as the direction comes from that move, and which has a vertex before it. Returning
    // false lets applyTypedLength() try the other type.
    if (!current || current->stored || !current->moving || current->vertex <= 0 ||
        current->vertex >= current->element.vertices.size())
        return false;
    // The origin and the floating position are copied out because the calls below replace the item
    // that `current` points into.
    const Origin base = current->origin;
    const Eigen::Vector3f floating = current->element.vertices[current->vertex].position;
    const Eigen::Vector3d c = absoluteOf(floating, base);
    const Eigen::Vector3d b = absoluteOf(current->element.vertices[current->vertex - 1].position, base);
    Eigen::Vector3d direction = c - b;
    // A zero vector has no direction and is left as it is.
    if (direction.squaredNorm() > 0)
        direction.normalize();
    // Keeps the pointer's direction and takes the typed length: from b = (0, 0, 0) towards c = (3,
    // 4, 0), a length of 10 gives (6, 8, 0).
    const SimplePoint fixed = simplePointAt((b + length * direction - base).cast<float>());
    // The order matters. The floating vertex is put at the typed end, the add fixes it there, and
    // the last call moves the new floating vertex back to the pointer's position. Passing true
    // keeps the UCS axes from pulling the typed end elsewhere.
    moveFloatingVertex<K>(fixed, base, true);
    addPolylineVertex<K>(fixed, base, true);
    moveFloatingVertex<K>(simplePointAt(floating), base, true);
    return true;
}

// The shared logic is in member templates defined in this source file, so other files call plain
// methods such as this one, which pick the element type.
void Controller::startLine(const SimplePoint& point, const Origin& origin) {
    startPolyline<Line>(point, origin);
}
void Controller::moveLineFloatingVertex(const SimplePoint& point, const Origin& origin, bool withoutReference) {
    moveFloatingVertex<Line>(point, origin, withoutReference);
}
// Holding alt is passed on as `withoutReference`, so the new vertex isn't tied to a UCS axis.
void Controller::addLineVertex(const SimplePoint& point, const Origin& origin, bool alt) {
    addPolylineVertex<Line>(point, origin, alt);
}
void Controller::removeLastLineVertex() {
    removeLastPolylineVertex<Line>();
}
void Controller::finishLine() {
    finishPolyline<Line>();
}
void Controller::closeLine() {
    closePolyline<Line>();
}
void Controller::startMeasurement(const SimplePoint& point, const Origin& origin) {
    startPolyline<Measurement>(point, origin);
}
void Controller::moveMeasurementFloatingVertex(const SimplePoint& point, const Origin& origin, bool withoutReference) {
    moveFloatingVertex<Measurement>(point, origin, withoutReference);
}
void Controller::addMeasurementVertex(const SimplePoint& point, const Origin& origin, bool withoutReference) {
    addPolylineVertex<Measurement>(point, origin, withoutReference);
}
void Controller::removeLastMeasurementVertex() {
    removeLastPolylineVertex<Measurement>();
}
void Controller::finishMeasurement() {
    finishPolyline<Measurement>();
}
void Controller::closeMeasurement() {
    closePolyline<Measurement>();
}

void Controller::applyTypedLength(double length) {
    // The current item has one type, so at most one of the two calls takes effect.
    if (!applyTypedLengthTo<Line>(length))
        applyTypedLengthTo<Measurement>(length);
}

// Editing stored elements

template <class K>
void Controller::editPolyline(bool isCurrent, int index) {
    using Kind = PolylineKind<K>;
    // An element that is already current isn't reloaded from the data. At most it goes from a
    // selected vertex back to the whole element, keeping any changes in the item.
    if (isCurrent) {
        if (const auto* vertexItem = m_currentItem.itemAs<typename Kind::VertexItem>()) {
            recordCurrentItemElements();
            m_currentItem.item = makeElementItem(vertexItem->element, vertexItem->origin, referenceOf(*vertexItem));
            Q_EMIT currentItemChanged();
        }
        return;
    }
    const K* stored = storedElement<K>(geometryData(), index);
    if (!stored)
        return;
    recordCurrentItemElements();
    m_currentItem.item = makeElementItem(*stored, geometryData().origin(), {true, index});
    Q_EMIT currentItemChanged();
}

template <class K>
void Controller::editPolylineVertex(bool isCurrent, int index, int vertex) {
    using Kind = PolylineKind<K>;
    const K* element = nullptr;
    // These defaults describe an element from the data. A current item replaces them below with
    // its own origin and reference, which may belong to an element that isn't stored.
    Origin origin = geometryData().origin();
    Item::ElementReference reference{true, index};
    if (isCurrent) {
        // Both item types convert to ElementReference, so one pointer serves whether the whole
        // element or one of its vertices is current.
        const Item::ElementReference* current = m_currentItem.itemAs<typename Kind::ElementItem>();
        if (!current)
            current = m_currentItem.itemAs<typename Kind::VertexItem>();
        element = m_currentItem.element<K>();
        if (current) {
            origin = m_currentItem.item->origin;
            reference = referenceOf(*current);
        }
    } else {
        element = storedElement<K>(geometryData(), index);
    }
    // A bad vertex index leaves everything as it was, whereas a missing element goes on and
    // empties the current item below.
    if (element && !element->vertices.hasIndex(vertex))
        return;
    recordCurrentItemElements();
    // `element` may point into the current item. The new item is fully built before the assignment
    // lets go of the old one.
    if (element)
        m_currentItem.item = makeVertexItem(*element, origin, reference, vertex, false, isToolUCSEnabled());
    else
        m_currentItem.reset();
    Q_EMIT currentItemChanged();
}

template <class K>
void Controller::movePolylineVertex(const SimplePoint& point, const Origin& origin, bool alt) {
    const auto* current = m_currentItem.itemAs<typename PolylineKind<K>::VertexItem>();
    if (!current || !current->element.vertices.hasIndex(current->vertex))
        return;
    std::optional<Eigen::Vector3d> reference;
    const K* stored = storedCurrentElement<K>();
    // Uses the same vertex as stored, so the axes run through its position before the drag. The
    // index is checked again because the stored element is separate from the copy being edited.
    if (!alt && isToolUCSEnabled() && stored && stored->vertices.hasIndex(current->vertex))
        reference = absoluteOf(stored->vertices[current->vertex].position, geometryData().origin());
    auto moved = std::make_shared<typename PolylineKind<K>::VertexItem>(*current);
    // Only the copy in the current item changes. The data stays as it was until
    // commitPolylineVertexEdit().
    moved->element.vertices[current->vertex].position = resolveInputPoint(point, origin, reference);
    moved->moving = true;
    m_currentItem.item = std::move(moved);
    Q_EMIT currentItemChanged();
}

template <class K>
void Controller::commitPolylineVertexEdit() {
    if (const auto* current = m_currentItem.itemAs<typename PolylineKind<K>::VertexItem>()) {
        const int index = m_currentItem.storedIndex();
        if (index >= 0) {
            // Keeps the element and origin passed to the update alive, even if the current item is
            // replaced during the call.
            const auto keep = m_currentItem.item;
            PolylineKind<K>::update(geometryData(), index, current->element, current->origin);
        }
    }
    // Reads the element back after the update, so the vertex item stays current and shows what was
    // stored.
    resetPolylineVertexEdit<K>();
}

template <class K>
void Controller::resetPolylineVertexEdit() {
    if (const auto* current = m_currentItem.itemAs<typename PolylineKind<K>::VertexItem>()) {
        m_snapperOptions.cachedPositions.clear();
        Q_EMIT m_snapperOptions.cachedPositionsChanged();
        auto reset = std::make_shared<typename PolylineKind<K>::VertexItem>(*current);
        reset->moving = false;
        // Restores the stored element together with the data's origin, since its positions are
        // relative to that. An element that isn't stored keeps its current vertices and just stops
        // moving.
        if (const K* stored = storedCurrentElement<K>()) {
            reset->element = *stored;
            reset->origin = geometryData().origin();
        }
        m_currentItem.item = std::move(reset);
        Q_EMIT currentItemChanged();
    }
    // Runs even when no vertex item was current.
    clearHoveredItem();
}

template <class K>
void Controller::leavePolylineVertex() {
    if (const auto* current = m_currentItem.itemAs<typename PolylineKind<K>::VertexItem>()) {
        recordCurrentItemElements();
        // Carries over the element as it stands in the item, so an uncommitted move stays visible
        // but isn't written to the data.
        m_currentItem.item = makeElementItem(current->element, current->origin, referenceOf(*current));
        Q_EMIT currentItemChanged();
    }
    clearHoveredItem();
}

template <class K>
void Controller::insertPolylineVertexAt(bool isCurrent, int index, int vertexA, const SimplePoint& point,
                                        const Origin& origin) {
    using Kind = PolylineKind<K>;
    MorvaneGeometryData& data = geometryData();
    // Inserts after `vertexA`: index 1 in A, B, C gives A, B, new, C, and the last index appends.
    // Any other index makes it return false with the element unchanged. The position is converted
    // from `origin` to the element's own `frame`, without projection onto the working plane.
    const auto insert = [&](K& element, const Origin& frame) {
        if (vertexA < 0 || vertexA >= element.vertices.size())
            return false;
        element.insertVertex(vertexA + 1, drawing::Vertex((absoluteOf(point.position, origin) - frame).cast<float>()));
        return true;
    };
    if (isCurrent) {
        const auto* whole = m_currentItem.itemAs<typename Kind::ElementItem>();
        if (!whole)
            return;
        // Works on a copy, so a refused insert leaves the current item alone.
        auto inserted = std::make_shared<typename Kind::ElementItem>(*whole);
        if (!insert(inserted->element, inserted->origin))
            return;
        // Read while `whole` is still valid and the old item is still current.
        const int storedIndex = whole->stored ? m_currentItem.storedIndex() : -1;
        m_currentItem.item = inserted;
        // An element still being drawn changes in the current item alone. A stored one is written
        // to the data as well, so the two agree.
        if (storedIndex >= 0)
            Kind::update(data, storedIndex, inserted->element, inserted->origin);
        Q_EMIT currentItemChanged();
        return;
    }
    const K* stored = storedElement<K>(data, index);
    if (!stored)
        return;
    // The stored element is const, so the change is made on a copy and written back through the
    // update.
    K copy = *stored;
    if (!insert(copy, data.origin()))
        return;
    Kind::update(data, index, copy, data.origin());
    const auto* whole = m_currentItem.itemAs<typename Kind::ElementItem>();
    // The same element may be current even though the caller said otherwise. Its item holds the
    // old vertices, so it is loaded again from the data.
    if (whole && whole->stored && m_currentItem.storedIndex() == index)
        editPolyline<K>(false, index);
}

template <class K>
void Controller::deletePolylineVertex() {
    using Kind = PolylineKind<K>;
    const auto* current = m_currentItem.itemAs<typename Kind::VertexItem>();
    if (!current || !current->element.vertices.hasIndex(current->vertex))
        return;
    // The shared pointer outlives the item changes below, so the shortened element can still be
    // written at the end.
    auto shortened = std::make_shared<typename Kind::VertexItem>(*current);
    shortened->element.vertices.removeAt(current->vertex);
    m_currentItem.item = shortened;
    // A single vertex makes no polyline, so the whole element goes. The shortened item is already
    // current, which is where deletePolyline() finds what to remove.
    if (shortened->element.vertices.size() < 2) {
        deletePolyline<K>();
        leavePolylineVertex<K>();
        return;
    }
    // Two vertices enclose nothing, so a closed triangle that loses a corner becomes an open
    // segment. The current item is the same object and sees the change too.
    if (shortened->element.vertices.size() == 2)
        shortened->element.closed = false;
    // Taken before the vertex item is exchanged for a whole-element item.
    const int index = m_currentItem.storedIndex();
    leavePolylineVertex<K>();
    if (index >= 0)
        Kind::update(geometryData(), index, shortened->element, shortened->origin);
}

template <class K>
void Controller::deletePolyline() {
    using Kind = PolylineKind<K>;
    recordCurrentItemElements();
    if (const auto* vertexItem = m_currentItem.itemAs<typename Kind::VertexItem>())
        m_currentItem.item = makeElementItem(vertexItem->element, vertexItem->origin, referenceOf(*vertexItem));
    const auto* whole = m_currentItem.itemAs<typename Kind::ElementItem>();
    // An element that isn't stored gives -1, so deleting it just clears the drawing.
    const int index = whole && whole->stored ? m_currentItem.storedIndex() : -1;
    // Cleared before the removal, so no current item refers to the removed index when the data
    // changes.
    clearCurrentItem();
    if (index >= 0)
        Kind::remove(geometryData(), index);
}

void Controller::editLine(bool isCurrent, int index) {
    editPolyline<Line>(isCurrent, index);
}
void Controller::editLineVertex(bool isCurrent, int index, int vertex) {
    editPolylineVertex<Line>(isCurrent, index, vertex);
}
void Controller::moveLineVertex(const SimplePoint& point, const Origin& origin, bool alt) {
    movePolylineVertex<Line>(point, origin, alt);
}
void Controller::commitLineVertexEdit() {
    commitPolylineVertexEdit<Line>();
}
void Controller::resetLineVertexEdit() {
    resetPolylineVertexEdit<Line>();
}
void Controller::leaveLineVertex() {
    leavePolylineVertex<Line>();
}
void Controller::insertLineVertex(bool isCurrent, int index, int vertexA, const SimplePoint& point,
                                  const Origin& origin) {
    insertPolylineVertexAt<Line>(isCurrent, index, vertexA, point, origin);
}
void Controller::deleteLineVertex() {
    deletePolylineVertex<Line>();
}
void Controller::deleteLine() {
    deletePolyline<Line>();
}
void Controller::editMeasurement(bool isCurrent, int index) {
    editPolyline<Measurement>(isCurrent, index);
}
void Controller::editMeasurementVertex(bool isCurrent, int index, int vertex) {
    editPolylineVertex<Measurement>(isCurrent, index, vertex);
}
void Controller::moveMeasurementVertex(const SimplePoint& point, const Origin& origin, bool alt) {
    movePolylineVertex<Measurement>(point, origin, alt);
}
void Controller::commitMeasurementVertexEdit() {
    commitPolylineVertexEdit<Measurement>();
}
void Controller::resetMeasurementVertexEdit() {
    resetPolylineVertexEdit<Measurement>();
}
void Controller::leaveMeasurementVertex() {
    leavePolylineVertex<Measurement>();
}
void Controller::insertMeasurementVertex(bool isCurrent, int index, int vertexA, const SimplePoint& point,
                                         const Origin& origin) {
    insertPolylineVertexAt<Measurement>(isCurrent, index, vertexA, point, origin);
}
void Controller::deleteMeasurementVertex() {
    deletePolylineVertex<Measurement>();
}
void Controller::deleteMeasurement() {
    deletePolyline<Measurement>();
}

void Controller::handOverToSelection(const QEvent& event) {
    const MorvaneGeometryData& data = geometryData();
    std::map<int, std::set<int>> clicked;
    // Drops indices outside the element list, so a click that hit nothing adds no entry.
    const auto add = [&clicked](int kind, int index, int count) {
        if (index >= 0 && index < count)
            clicked[kind].insert(index);
    };
    if (const auto* line = eventCast<GeomdataLineEventBase>(event))
        add(LineElement, line->index, data.lines().size());
    else if (const auto* measurement = eventCast<GeomdataMeasurementEventBase>(event))
        add(MeasurementElement, measurement->index, data.measurements().size());
    else if (const auto* circle = eventCast<GeomdataCircleEventBase>(event))
        add(CircleElement, circle->index, data.circles().size());
    else if (const auto* point = eventCast<GeomdataPointEvent>(event))
        add(PointElement, point->index, data.points().size());
    // The record holds the element that was current at the click: the edit tool's exit has just dropped it, or
    // emptied the record when nothing was current.
    if (m_currentItemElements.size() == 1 && m_currentItemElements.begin()->second.size() == 1)
        clicked[m_currentItemElements.begin()->first].insert(*m_currentItemElements.begin()->second.begin());
    postToolSwitch(Selection);
    // `clicked` is complete by now, so the selection is rebuilt from it alone and nothing selected
    // earlier remains.
    clearSelection();
    for (const int kind : {LineElement, CircleElement, PointElement, MeasurementElement})
        if (const auto found = clicked.find(kind); found != clicked.end())
            mergeIntoSelection(kind, found->second);
    // Follows the merges, so that it works on the finished selection, and precedes the signal, so
    // that listeners find both up to date.
    rememberSelectedUids();
    Q_EMIT selectedItemsChanged();
}

} // namespace cad
