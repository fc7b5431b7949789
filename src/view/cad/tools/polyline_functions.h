/// Trim, extend and intersect of stored lines and measurements: the operations that their tools run on the session.
/// `kind` is 1 for a line and 2 for a measurement; any other kind, or an index or vertex outside the element, changes
/// nothing.
#pragma once

#include "view/cad/tools/session_operations.h"

namespace cad {

class PolylineFunctions : public SessionOperations {
public:
    using SessionOperations::SessionOperations;

    void applyExtend(int kind, int index, int vertexA, const SimplePoint& point, const Origin& origin);
    void applyTrim(int kind, int index, int vertexA, int vertexB, const SimplePoint& cutA, const SimplePoint& cutB,
                   const Origin& origin);
    /// The end segment of polyline `index` under the pointer, and once a first one is picked, where the two would
    /// meet. Nothing for a closed polyline or when they would not meet.
    void hoverIntersectSegment(int kind, int index, int vertex, const SimplePoint& point, const Origin& origin);
    /// The first click picks an end segment; a second one on another element moves both ends onto the crossing.
    void intersectClick(int kind, int index, int vertex, const SimplePoint& point, const Origin& origin);
    /// Moves one vertex of a stored polyline; the vertex loses its own colour and gets a fresh uid.
    void setPolylineVertex(int kind, int index, int vertex, const Eigen::Vector3f& position);

private:
    template <class K>
    void applyTrimTo(int index, int vertexA, int vertexB, const Eigen::Vector3f& cutA, const Eigen::Vector3f& cutB);
};

} // namespace cad
