/// Placing and editing points: the operations that the point tool, the line tool (a point on each vertex) and the
/// edit tool run on the session.
///
/// A light view of a session, made where it is used: `Points(session).create(point, origin)`. The indices come
/// from events and are checked; a bad one does nothing.
#pragma once

#include "view/cad/tools/session.h"

namespace cad {

class Points {
public:
    using SimplePoint = RenderUtility::SimplePoint;

    explicit Points(Session& session) : m_session(session) {}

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

private:
    ControllerCurrentItem& item() const { return m_session.currentItem(); }

    Session& m_session;
};

} // namespace cad
