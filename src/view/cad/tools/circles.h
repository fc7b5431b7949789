/// Drawing and editing circles: the operations that the circle tool and the edit tool run on the session.
///
/// A light view of a session, made where it is used: `Circles(session).start(point, origin)`. The indices come
/// from events and are checked; a bad one does nothing.
#pragma once

#include "view/cad/tools/session.h"

namespace cad {

class Circles {
public:
    using SimplePoint = RenderUtility::SimplePoint;

    explicit Circles(Session& session) : m_session(session) {}

    void start(const SimplePoint& point, const Origin& origin);
    /// Ignored while the plane is defined.
    void setDrawnRadius(const SimplePoint& point, const Origin& origin);
    /// Sets the radius at `point`, then stores a circle of positive radius and drops the current item.
    void commitDrawn(const SimplePoint& point, const Origin& origin);
    void setEditedRadius(const SimplePoint& point, const Origin& origin);
    void moveCenter(const SimplePoint& point, const Origin& origin, bool alt);
    void edit(bool isCurrent, int index);
    void commitEdit();
    /// Reloads the stored circle, so a drag that was given up shows and stores nothing of itself.
    void resetEdit();
    void remove();

private:
    void setRadiusAt(const SimplePoint& point, const Origin& origin);
    ControllerCurrentItem& item() const { return m_session.currentItem(); }

    Session& m_session;
};

} // namespace cad
