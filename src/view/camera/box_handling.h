/// Grabbing a box with the mouse. Boxes are in local coordinates.
#pragma once

#include "view/camera/oriented_box.h"

#include <QPointF>

class QvRenderAreaCamera;

/// Each finds only what borders on a face that is seen from outside, and of several the nearest to the camera.
BoxElement pickCorner(const OrientedBox& box, const QvRenderAreaCamera& camera, const QPointF& position);
BoxElement pickEdge(const OrientedBox& box, const QvRenderAreaCamera& camera, const QPointF& position);
BoxElement pickFace(const OrientedBox& box, const QvRenderAreaCamera& camera, const QPointF& position);
BoxElement pickEdgeOrFace(const OrientedBox& box, const QvRenderAreaCamera& camera, const QPointF& position);

/// What a mouse movement of `pixels` does to a grabbed element. `fine` makes it ten times less.
class BoxDrag {
public:
    BoxDrag(const QvRenderAreaCamera& camera, const QPointF& pixels, bool fine);

    /// The displacement along a unit direction, which grows with the camera's distance.
    Eigen::Vector3d shiftAlong(const Eigen::Vector3d& direction) const;
    double degreesAbout(const Eigen::Vector3d& axis) const;

private:
    Eigen::Vector3d m_motion;
    Eigen::Vector3d m_backward;
    double m_step;
};
