/*
 * Turns the snapper's events into the session's hovered item and announces it through the
 * controller. An event first updates the last snap, the projection on the working plane and the
 * list of tracking positions, and is then dispatched by its class. Point cloud and triangle snaps
 * carry their own point, tracking snaps refer by key to positions gathered earlier, and the rest
 * name an element by kind and index. The element hovers tolerate an index without an element, so
 * the session can end up with a null hovered item. The tracking part depends on the tool UCS being
 * on and on the working plane having points.
 */
#include "view/cad/tools/polyline_hovers.h"
#include "view/cad/tools/polyline_kinds.h"

namespace cad {

namespace {

using Hovered = HoveredItems;
using drawing::Circle;
using drawing::Line;
using drawing::Measurement;
using drawing::Point;
using RenderUtility::SnappedPoint;

SnappedPoint snappedOf(const SnapperEventBase& event) {
    return {event.point, event.origin};
}

// Builds a snap from a position alone; the other fields of the point keep their defaults.
SnappedPoint placed(const Eigen::Vector3f& position, const Origin& origin) {
    SnappedPoint snapped;
    snapped.point.position = position;
    snapped.origin = origin;
    return snapped;
}

} // namespace

// The class of the event decides the outcome. A null event or one that is no snapper event fails
// the cast and clears the hovered item, while the last snap and the plane projection keep their
// values.
void Session::updateHoveredItem(const QEvent* event) {
    const auto* snapperEvent = dynamic_cast<const SnapperEventBase*>(event);
    if (!snapperEvent) {
        clearHoveredItem();
        return;
    }
    // These updates come before the dispatch because the branches below return early; they apply
    // even when the event ends up hovering nothing.
    m_lastSnappedPoint = {snapperEvent->point, snapperEvent->origin, true};
    updatePlaneProjection(*snapperEvent);
    acquireTrackingPosition(*snapperEvent);

    // A point cloud point has no stored element behind it, so a plain 0 fills the element's place
    // in the item. The triangle points below do the same.
    if (dynamic_cast<const CloudPointEvent*>(event))
        return hoverSnappedPoint(
            Hovered::make(false, 0ull, snapperEvent->origin, Hovered::PointcloudPointParams{snappedOf(*snapperEvent)}),
            *snapperEvent);
    if (dynamic_cast<const VolumeSurfaceEvent*>(event) || dynamic_cast<const TriangleAreaEvent*>(event))
        return hoverSnappedPoint(
            Hovered::make(false, 0ull, snapperEvent->origin, Hovered::TrianglePointParams{snappedOf(*snapperEvent)}),
            *snapperEvent);
    // When hoverTracking makes no item, the earlier hovered item stays, in contrast to the last
    // branch, which clears it.
    if (dynamic_cast<const LineEventBase*>(event) || dynamic_cast<const GeomdataIntersectionEvent*>(event))
        return hoverTracking(*snapperEvent);
    if (!hoverGeometryData(*snapperEvent))
        clearHoveredItem();
}

// Drops the point perpendicularly onto the working plane. Dividing by the normal's squared length
// makes any non-zero normal usable: with the plane through the origin, normal (0, 0, 2) and point
// (1, 1, 3), along is 6 / 4 = 1.5 and the result is (1, 1, 0). Without plane points the projection
// is only marked invalid.
void Session::updatePlaneProjection(const SnapperEventBase& event) {
    if (m_planePoints.empty()) {
        m_planeProjection.valid = false;
        return;
    }
    const Eigen::Vector3d point = event.absolute();
    const Eigen::Vector3d& normal = m_workingPlane.normal;
    const double along = (point - m_workingPlane.point).dot(normal) / normal.dot(normal);
    m_planeProjection = {point - along * normal, true};
}

// Decides whether a snap may become a tracking position. It first rules out states of the current
// item in which nothing is being moved, then the vertex next to the end of the polyline, and
// lastly accepts only events on distinct places such as vertices, midpoints, centers and points.
bool Session::tracksPositions(const SnapperEventBase& event) const {
    using Item = RenderUtility::GeometryDataCurrentItem;
    if (m_currentItem.isEmpty() || m_planePoints.empty() || !isToolUCSEnabled())
        return false;
    if (m_currentItem.itemAs<Item::LineItem>() || m_currentItem.itemAs<Item::MeasurementItem>())
        return false;
    const auto* lineVertex = m_currentItem.itemAs<Item::LineVertexItem>();
    const auto* measurementVertex = m_currentItem.itemAs<Item::MeasurementVertexItem>();
    // A vertex index of 0 or below needs only the moving flag; from 1 on the item's ucs flag must
    // be set too. A moving vertex 2 with ucs off is therefore refused.
    const auto vertexMoves = [](const auto* item) { return item->moving && (item->vertex <= 0 || item->ucs); };
    if ((lineVertex && !vertexMoves(lineVertex)) || (measurementVertex && !vertexMoves(measurementVertex)))
        return false;
    if (const auto* point = m_currentItem.itemAs<Item::PointItem>(); point && !point->moving)
        return false;
    if (const auto* circle = m_currentItem.itemAs<Item::CircleItem>(); circle && !circle->moving)
        return false;

    // The cast gives both arms of the conditional the same base pointer type. For a point or a
    // circle the pointer is null and count is 0, which skips the vertex comparisons below.
    const drawing::AbstractPolyline* polyline =
        lineVertex          ? static_cast<const drawing::AbstractPolyline*>(&lineVertex->element)
        : measurementVertex ? &measurementVertex->element
                            : nullptr;
    const int count = polyline ? polyline->vertices.size() : 0;
    const Eigen::Vector3f& position = event.point.position;
    if (lineVertex && count >= 2 && eventCast<GeomdataPointEvent>(event) &&
        position == polyline->vertices[count - 2].position)
        return false;
    // The tolerance holds for each coordinate separately: a difference of 0.000005 on all three
    // still counts as the same vertex, while 0.00002 on one of them makes it another place.
    constexpr float kSameVertex = 1e-5f;
    if (polyline && count >= 2 &&
        (eventCast<GeomdataLineVertexEvent>(event) || eventCast<GeomdataMeasurementVertexEvent>(event)) &&
        ((position - polyline->vertices[count - 2].position).array().abs() < kSameVertex).all())
        return false;
    return eventCast<GeomdataLineMidpointEvent>(event) || eventCast<GeomdataLineVertexEvent>(event) ||
           eventCast<GeomdataCircleCenterEvent>(event) || eventCast<GeomdataPointEvent>(event) ||
           eventCast<GeomdataMeasurementMidpointEvent>(event) || eventCast<GeomdataMeasurementVertexEvent>(event);
}

// Appends the snapped point to the tracking positions, which trackingItem later finds by their
// place in the list. Appending at the end keeps the keys of the earlier positions valid.
void Session::acquireTrackingPosition(const SnapperEventBase& event) {
    if (!tracksPositions(event))
        return;
    std::vector<RenderUtility::SimplePoint>& positions = m_snapperOptions.cachedPositions;
    // Equality is exact, which is enough to stop repeated events on one snap from adding the same
    // point again and signalling a change each time.
    const auto samePlace = [&event](const RenderUtility::SimplePoint& cached) {
        return cached.position == event.point.position;
    };
    if (std::ranges::any_of(positions, samePlace))
        return;
    positions.push_back(event.point);
    Q_EMIT m_snapperOptions.cachedPositionsChanged();
}

void Session::hoverSnappedPoint(std::shared_ptr<HoveredItems::Base> item, const SnapperEventBase& event) {
    m_hoveredItem = std::move(item);
    Q_EMIT m_controller.hoveredItemChanged();
    // The location is sent only while the info display is on, a state that applyToolSetup decides.
    if (m_infoDisplayed)
        Q_EMIT m_controller.infoDataChanged(
            std::make_shared<InfoData::PointLocation>(event.point.position, event.origin));
}

// Gives the item for one tracking event, or null for a null event and for other classes.
// hoverTracking uses it for a lone event and for both halves of an intersection.
std::shared_ptr<HoveredItems::Base> Session::trackingItem(const SnapperEventBase* event) const {
    if (const auto* cached = dynamic_cast<const GeomdataCachedItemEvent*>(event)) {
        const auto& positions = m_snapperOptions.cachedPositions;
        // The list may have been emptied by setToolUcs since the key was given out, so the key is
        // checked: with two positions, keys 0 and 1 pass and 2 gives no item.
        if (cached->key >= positions.size())
            return {};
        return Hovered::make(false, positions[cached->key], geometryData().origin(),
                             Hovered::CachedLineParams{snappedOf(*cached), cached->flag});
    }
    if (const auto* extrusion = dynamic_cast<const GeomdataUCSExtrusionEvent*>(event))
        return Hovered::make(false, 0ull, extrusion->origin, Hovered::UCSExtrusionParams{snappedOf(*extrusion)});
    return {};
}

void Session::hoverTracking(const SnapperEventBase& event) {
    if (!isToolUCSEnabled())
        return;
    // An intersection gets its item even if one or both of its halves come back null, so readers
    // of the parameters have to expect that.
    if (const auto* intersection = dynamic_cast<const GeomdataIntersectionEvent*>(&event)) {
        m_hoveredItem =
            Hovered::make(false, 0ull, intersection->origin,
                          Hovered::IntersectionParams{snappedOf(*intersection), trackingItem(intersection->first),
                                                      trackingItem(intersection->second)});
    } else if (auto item = trackingItem(&event)) {
        m_hoveredItem = std::move(item);
    } else {
        // No item and no signal: what was hovered before remains.
        return;
    }
    Q_EMIT m_controller.hoveredItemChanged();
}

// Looks the element up and lets `make` build the item from it. If there is no such element, the
// hovered item becomes null and `make` is not called, which is why callers can pass index -1 with
// an empty function to clear the hover. The signal goes out in both cases.
template <class K>
void Session::hoverFunction(int index, const std::function<std::shared_ptr<HoveredItems::Base>(const K&)>& make) {
    const K* stored = storedElement<K>(geometryData(), index);
    m_hoveredItem = stored ? make(*stored) : nullptr;
    Q_EMIT m_controller.hoveredItemChanged();
}

// True says that the class of the event was handled, not that something is hovered: a trim event
// whose element is gone returns true with a null item, and updateHoveredItem then does not clear
// again.
bool Session::hoverGeometryData(const SnapperEventBase& event) {
    // The classes are disjoint, so the order of the tests does not matter.
    if (PolylineHovers<Line>(*this).hoverEvent(event) || PolylineHovers<Measurement>(*this).hoverEvent(event))
        return true;
    if (const auto* trim = dynamic_cast<const GeomdataTrimEvent*>(&event))
        hoverTrim(*trim);
    else if (const auto* extend = dynamic_cast<const GeomdataExtendEvent*>(&event))
        hoverExtend(*extend);
    else if (const auto* circle = dynamic_cast<const GeomdataCircleEvent*>(&event))
        hoverCircle(circle->currentItem, circle->index, event.point, event.origin);
    else if (const auto* center = dynamic_cast<const GeomdataCircleCenterEvent*>(&event))
        hoverCircleCenter(center->currentItem, center->index);
    else if (const auto* point = dynamic_cast<const GeomdataPointEvent*>(&event))
        hoverPoint(point->currentItem, point->index);
    else
        return false;
    return true;
}

void Session::hoverCircle(bool isCurrent, int index, const SimplePoint& point, const Origin& origin) {
    hoverElement<Circle>(isCurrent, index, Hovered::CircleParams{{point, origin}}, SnappedPoint{point, origin});
}

// The snap is placed on the stored center, not on the event's point; without a circle no snap is
// passed on.
void Session::hoverCircleCenter(bool isCurrent, int index) {
    const auto [circle, origin] = hoveredElement<Circle>(isCurrent, index);
    hoverElement<Circle>(isCurrent, index, Hovered::CircleCenterParams{},
                         circle ? std::optional(placed(circle->center, origin)) : std::nullopt);
}

void Session::hoverPoint(bool isCurrent, int index) {
    const auto [point, origin] = hoveredElement<Point>(isCurrent, index);
    hoverElement<Point>(isCurrent, index, Hovered::PointParams{index},
                        point ? std::optional(placed(point->location, origin)) : std::nullopt);
}

// The kind selects the list, 1 for lines and 2 for measurements; any other value clears the hover
// through index -1.
void Session::hoverTrim(const GeomdataTrimEvent& event) {
    const Hovered::TrimParams params{
        event.vertexA, event.vertexB, {event.cutA, event.origin}, {event.cutB, event.origin}};
    const Origin& origin = geometryData().origin();
    if (event.kind == 1)
        hoverFunction<Line>(event.index, [&](const Line& line) { return Hovered::make(false, line, origin, params); });
    else if (event.kind == 2)
        hoverFunction<Measurement>(event.index, [&](const Measurement& measurement) {
            return Hovered::make(false, measurement, origin, params);
        });
    else
        hoverFunction<Line>(-1, {});
}

void Session::hoverExtend(const GeomdataExtendEvent& event) {
    const MorvaneGeometryData& data = geometryData();
    // The neighbour of vertexA on the side away from vertexB: A = 3, B = 4 gives 2, and A = 1, B =
    // 0 gives 2 as well. At the end of the polyline, A = 0, B = 1 gives -1, which the index check
    // below catches.
    const int inner = event.vertexA < event.vertexB ? event.vertexA - 1 : event.vertexA + 1;
    // The callers pass the same object twice: as the base class to reach its vertices, and as its
    // own type so that the item is made for a line or a measurement.
    const auto make = [&](const drawing::AbstractPolyline& polyline, const auto& element) {
        SnappedPoint extended;
        extended.origin = data.origin();
        if (polyline.vertices.hasIndex(inner))
            extended.point.position = polyline.vertices[inner].position;
        return Hovered::make(false, element, data.origin(), Hovered::ExtendParams{extended, snappedOf(event)});
    };
    if (event.kind == 1)
        hoverFunction<Line>(event.index, [&](const Line& line) { return make(line, line); });
    else if (event.kind == 2)
        hoverFunction<Measurement>(event.index,
                                   [&](const Measurement& measurement) { return make(measurement, measurement); });
    else
        hoverFunction<Line>(-1, {});
}

} // namespace cad
