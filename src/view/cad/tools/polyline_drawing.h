/// Drawing the polylines of one kind K, a `drawing::Line` or a `drawing::Measurement`: the operations that the line
/// and the measure tool run on the session, written once for both.
///
/// `PolylineDrawing<drawing::Line>(session).start(point, origin)`. While a polyline is drawn the current item holds
/// its fixed vertices and a floating last one.
#pragma once

#include "view/cad/tools/session_operations.h"

namespace cad {

template <class K>
class PolylineDrawing : public SessionOperations {
public:
    using SessionOperations::SessionOperations;

    void start(const SimplePoint& point, const Origin& origin);
    void moveFloatingVertex(const SimplePoint& point, const Origin& origin, bool withoutReference);
    void addVertex(const SimplePoint& point, const Origin& origin, bool withoutReference);
    void removeLastVertex();
    /// Stores the polyline without its floating vertex, then drops the current item.
    void finish();
    void close();
    /// See `Session::applyTypedLength`; false when no polyline of kind K is being drawn.
    bool applyTypedLength(double length);
};

extern template class PolylineDrawing<drawing::Line>;
extern template class PolylineDrawing<drawing::Measurement>;

} // namespace cad
