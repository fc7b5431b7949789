/// Placing and editing points: the operations that the point tool, the line tool (a point on each vertex) and the
/// edit tool run on the session.
#pragma once

#include "view/cad/tools/session_operations.h"

namespace cad {

class Points : public SessionOperations {
public:
    using SessionOperations::SessionOperations;

    /// Adds a point with the active tool's settings at once; also remembers its code.
    void create(const SimplePoint& point, const Origin& origin);
    void showInfo(const SimplePoint& point, const Origin& origin);
    void edit(bool isCurrent, int index);
    void move(const SimplePoint& point, const Origin& origin, bool alt);
    /// Writes the moved point back, then `resetEdit`.
    void commitEdit();
    /// Drops the point item and the hover.
    void resetEdit();
    void remove();
};

} // namespace cad
