/// What every snapper shares: the view's camera and origin, and the few measurements in the window and along the
/// pointer's ray from which snappers judge hits.
///
/// A snapper turns pointer gestures into CAD input events (view/cad/tools/events.h): it looks for something under
/// the pointer and answers each gesture with new events that describe what it found, which the caller takes over.
/// Snappers never change CAD data and never choose among candidates: every hit becomes an event, and the controller
/// chooses. Positions are offsets from the view's world centre, the origin of every render cache; pixel distances
/// are in widget pixels. GUI thread only.
#pragma once

#include "view/cad/tools/events.h"
#include "view/camera/render_area_camera.h"
#include "view/camera/vertices.h"
#include "view/widgets/mouse_event_handler.h"

#include <QLineF>

#include <limits>

namespace RenderUtility {

inline QVector3D toQVector(const SimplePoint& point) {
    return {point.position.x(), point.position.y(), point.position.z()};
}

inline SimplePoint simplePoint(const Eigen::Vector3f& position) {
    SimplePoint point;
    point.position = position;
    return point;
}

inline SimplePoint simplePoint(const ColoredVertex& vertex) {
    return {{vertex.x, vertex.y, vertex.z}, vertex.color};
}

} // namespace RenderUtility

namespace snapping {

/// Whether `a` lies strictly within `reach` of `b`.
inline bool isWithin(const QPointF& a, const QPointF& b, double reach) {
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy < reach * reach;
}

} // namespace snapping

class SnapperCommon {
public:
    using SimplePoint = RenderUtility::SimplePoint;

    /// The camera must outlive the snapper.
    explicit SnapperCommon(const QvRenderAreaCamera& camera) : m_camera(&camera) {}

    const QvRenderAreaCamera& camera() const { return *m_camera; }
    /// The view's world centre, the origin of the positions that snappers read and report.
    const Origin& origin() const { return m_camera->worldCenter(); }

    static SimplePoint segmentMidpoint(const SimplePoint& a, const SimplePoint& b);
    /// The point of the segment from `a` to `b` under `screenPoint`, given the segment's image `screenLine`: an end
    /// when the point is that end's image, else the point of the segment nearest to the ray through the point,
    /// clamped to the segment (the end nearer to the camera when ray and segment are parallel).
    SimplePoint pointOnSegment(const QLineF& screenLine, const QPointF& screenPoint, const SimplePoint& a,
                               const SimplePoint& b) const;
    /// The window depth, or infinity when the position does not project into the view.
    float depthOf(const SimplePoint& position) const;
    static constexpr float noDepth() { return std::numeric_limits<float>::infinity(); }
    /// From the event's position to the projected position; infinity when it does not project.
    double screenDistance(const SimplePoint& position, const QMouseEvent& event) const;

private:
    const QvRenderAreaCamera* m_camera;
};
