/*
 * Turns snapper events on lines and measurements into the session's hovered item. `hoverEvent`
 * finds the concrete event type and calls the matching hover method, which packs the details into
 * the parameter type of kind K and hands them to `Session::hoverElement`. That call looks up the
 * element, replaces the hovered item and refreshes the info box.
 */
#include "view/cad/tools/polyline_hovers.h"

#include "view/cad/tools/polyline_kinds.h"

namespace cad {

using RenderUtility::SnappedPoint;

template <class K>
void PolylineHovers<K>::hover(bool isCurrent, int index, const SimplePoint& point, const Origin& origin) {
    m_session.hoverElement<K>(isCurrent, index, typename PolylineKind<K>::SegmentParams{{point, origin}},
                              SnappedPoint{point, origin});
}

template <class K>
void PolylineHovers<K>::hoverMidpoint(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                                      const Origin& origin) {
    m_session.hoverElement<K>(isCurrent, index, typename PolylineKind<K>::MidpointParams{vertexA, vertexB},
                              SnappedPoint{point, origin});
}

// Passes no info point, so an info box that is on gets emptied instead of showing the foot point.
template <class K>
void PolylineHovers<K>::hoverPerpendicular(bool isCurrent, int index, int vertexA, int vertexB,
                                           const SimplePoint& point, const Origin& origin) {
    m_session.hoverElement<K>(isCurrent, index, HoveredItems::PerpendicularParams{{point, origin}, vertexA, vertexB},
                              std::nullopt);
}

template <class K>
void PolylineHovers<K>::hoverVertex(bool isCurrent, int index, int vertex) {
    std::optional<SnappedPoint> info;
    // The vertex position is relative to the origin returned with the polyline: the current item's
    // own, or the data's for a stored element. If the polyline or vertex is missing, `info` stays
    // empty and so does the box.
    if (const auto [polyline, origin] = m_session.hoveredElement<K>(isCurrent, index);
        polyline && polyline->vertices.hasIndex(vertex))
        info = SnappedPoint{simplePointAt(polyline->vertices[vertex].position), origin};
    m_session.hoverElement<K>(isCurrent, index, typename PolylineKind<K>::VertexParams{vertex}, info);
}

// The casts are tried in turn and the first match wins. An event of the other kind matches none of
// them, so the hovered item stays untouched and the caller can offer the event elsewhere.
template <class K>
bool PolylineHovers<K>::hoverEvent(const SnapperEventBase& event) {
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

// The member bodies are visible here alone, so these instantiations supply the code that the
// header's `extern template` lines promise to other sources.
template class PolylineHovers<drawing::Line>;
template class PolylineHovers<drawing::Measurement>;

} // namespace cad
