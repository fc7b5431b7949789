/// Editing the polylines of one kind K, a `drawing::Line` or a `drawing::Measurement`, stored or being drawn: the
/// operations that the edit tool runs on the session, written once for both. `PolylineDrawing<K>` draws them and
/// `PolylineHovers<K>` hovers them.
///
/// `Polylines<drawing::Line>(session).editVertex(false, index, vertex)`. While a vertex is edited the current item
/// is a vertex item of kind K.
#pragma once

#include "view/cad/tools/session_operations.h"

namespace cad {

template <class K>
class Polylines : public SessionOperations {
public:
    using SessionOperations::SessionOperations;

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
};

extern template class Polylines<drawing::Line>;
extern template class Polylines<drawing::Measurement>;

} // namespace cad
