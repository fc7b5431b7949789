/// Drawing, editing and hovering the polylines of one kind K, a `drawing::Line` or a `drawing::Measurement`: the
/// operations that the line and measurement tools and the edit tool run on the session, written once for both.
///
/// A light view of a session, made where it is used: `Polylines<drawing::Line>(session).start(point, origin)`. While
/// a polyline is drawn the current item holds its fixed vertices and a floating last one. The indices come from
/// events and are checked; a bad one does nothing.
#pragma once

#include "view/cad/tools/session.h"

namespace cad {

template <class K>
class Polylines {
public:
    using SimplePoint = RenderUtility::SimplePoint;

    explicit Polylines(Session& session) : m_session(session) {}

    // Drawing

    void start(const SimplePoint& point, const Origin& origin);
    void moveFloatingVertex(const SimplePoint& point, const Origin& origin, bool withoutReference);
    void addVertex(const SimplePoint& point, const Origin& origin, bool withoutReference);
    void removeLastVertex();
    /// Stores the polyline without its floating vertex, then drops the current item.
    void finish();
    void close();
    /// See `Session::applyTypedLength`; false when no polyline of kind K is being drawn.
    bool applyTypedLength(double length);

    // Editing stored polylines

    void edit(bool isCurrent, int index);
    void editVertex(bool isCurrent, int index, int vertex);
    void moveVertex(const SimplePoint& point, const Origin& origin, bool alt);
    /// Writes the moved vertex back, then `resetVertexEdit`.
    void commitVertexEdit();
    /// Reloads the stored polyline into the vertex item.
    void resetVertexEdit();
    void leaveVertex();
    void insertVertex(bool isCurrent, int index, int vertexA, const SimplePoint& point, const Origin& origin);
    /// Fewer than two vertices left delete the polyline.
    void deleteVertex();
    void remove();

    // Hovering: the hovered item becomes the polyline, of the current item when `isCurrent` is set, else the stored
    // one at `index`; with the info box on, the info shows the snapped point (or the stored vertex).

    void hover(bool isCurrent, int index, const SimplePoint& point, const Origin& origin);
    void hoverMidpoint(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                       const Origin& origin);
    void hoverPerpendicular(bool isCurrent, int index, int vertexA, int vertexB, const SimplePoint& point,
                            const Origin& origin);
    void hoverVertex(bool isCurrent, int index, int vertex);
    /// The hover of a segment, midpoint, perpendicular or vertex event of kind K; false for any other event.
    bool hoverEvent(const SnapperEventBase& event);

private:
    /// Records the element set, then turns a vertex item of kind K into the item of its whole polyline.
    void recordAndHoldWholePolyline();

    Session& m_session;
};

extern template class Polylines<drawing::Line>;
extern template class Polylines<drawing::Measurement>;

} // namespace cad
