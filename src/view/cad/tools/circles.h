/// Drawing and editing circles: the operations that the circle tool and the edit tool run on the session.
#pragma once

#include "view/cad/tools/session_operations.h"

namespace cad {

class Circles : public SessionOperations {
public:
    using SessionOperations::SessionOperations;

    // Editing a stored circle

    void edit(bool isCurrent, int index);
    void setEditedRadius(const SimplePoint& point, const Origin& origin);
    void moveCenter(const SimplePoint& point, const Origin& origin, bool alt);
    void commitEdit();
    /// Reloads the stored circle, so a drag that was given up shows and stores nothing of itself.
    void resetEdit();
    void remove();

    // Drawing a new circle

    void start(const SimplePoint& point, const Origin& origin);
    /// Ignored while the plane is defined.
    void setDrawnRadius(const SimplePoint& point, const Origin& origin);
    /// Sets the radius at `point`, then stores a circle of positive radius and drops the current item.
    void commitDrawn(const SimplePoint& point, const Origin& origin);

private:
    void setRadiusAt(const SimplePoint& point, const Origin& origin);
};

} // namespace cad
