/// Hovering the polylines of one kind K, a `drawing::Line` or a `drawing::Measurement`, written once for both: the
/// hovered item becomes the polyline, of the current item when `isCurrent` is set, else the stored one at `index`;
/// with the info box on, the info shows the snapped point (or the stored vertex).
#pragma once

#include "view/cad/tools/session_operations.h"

namespace cad {

template <class K>
class PolylineHovers : public SessionOperations {
public:
    using SessionOperations::SessionOperations;

    void hover(bool isCurrent, int index, const SimplePoint& point, const Origin& origin);
    void hoverMidpoint(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                       const Origin& origin);
    void hoverPerpendicular(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                            const Origin& origin);
    void hoverVertex(bool isCurrent, int index, int vertex);
    /// The hover of a segment, midpoint, perpendicular or vertex event of kind K; false for any other event.
    bool hoverEvent(const SnapperEventBase& event);
};

extern template class PolylineHovers<drawing::Line>;
extern template class PolylineHovers<drawing::Measurement>;

} // namespace cad
