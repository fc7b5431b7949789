/// What every snapper shares: the view's camera and origin, and the few measurements in the window and along the
/// pointer's ray from which snappers judge hits.
///
/// A snapper turns pointer gestures into CAD input events (view/cad/tools/events.h): it looks for something under
/// the pointer and answers each gesture with new events that describe what it found, which the caller takes over.
/// Snappers never change CAD data and never choose among candidates: every hit becomes an event, and the controller
/// chooses. Positions are offsets from the view's world centre, the origin of every render cache; pixel distances
/// are in widget pixels. GUI thread only.
///
/// The snappers over CAD drawings share one gesture cycle (`GeomdataSnapper`): a move searches and reports its
/// candidates; a click or double click of the left button searches again where it is and reports what lies under the
/// pointer now, or one miss event. A click may come without a move at its place, or after the drawing, the view origin
/// or the camera changed since the last move: the candidates of that move could then name another element or a place
/// the pointer has left.
#pragma once

#include "view/cad/snapping/render_cache.h"
#include "view/cad/tools/events.h"
#include "view/camera/render_area_camera.h"
#include "view/camera/vertices.h"
#include "view/widgets/mouse_event_handler.h"

#include <QLineF>
#include <QMouseEvent>

#include <limits>
#include <vector>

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

template <class Candidate>
class GeomdataSnapper : public MouseEventHandler::Sink, public SnapperCommon {
public:
    using Cache = RenderUtility::GeometryDataRenderCache;

    virtual ~GeomdataSnapper() = default;

    /// Switching off drops the candidates.
    void setEnabled(bool on) {
        m_enabled = on;
        if (!on)
            m_candidates.clear();
    }
    bool isEnabled() const { return m_enabled; }
    const std::vector<Candidate>& candidates() const { return m_candidates; }

    QList<QEvent*> mouseMoveEvent(QMouseEvent* event) override {
        if (!m_enabled || !camera().viewportContains(event->pos()) || movesBlocked())
            return {};
        QList<QEvent*> events;
        if (!m_candidates.empty())
            events.append(makeEvent(m_types.leave, nullptr, int(event->modifiers())));
        m_candidates.clear();
        scan(*event, m_candidates);
        if (m_candidates.empty())
            return events;
        qDeleteAll(events);
        return eventsOf(m_types.hover, *event);
    }

    QList<QEvent*> mouseClickEvent(QMouseEvent* event) override {
        return clicksBlocked() ? QList<QEvent*>() : answer(*event, m_types.click);
    }

    QList<QEvent*> mouseDoubleClickEvent(QMouseEvent* event) override {
        return m_types.doubleClick == QEvent::None ? QList<QEvent*>() : answer(*event, m_types.doubleClick);
    }

protected:
    GeomdataSnapper(const QvRenderAreaCamera& camera, const cad::SnapperTypes& types)
        : SnapperCommon(camera), m_types(types) {}

    virtual void scan(const QMouseEvent& event, std::vector<Candidate>& found) = 0;
    /// The event of `candidate`, or the empty form of a leave or miss event without one.
    virtual QEvent* makeEvent(int type, const Candidate* candidate, int modifiers) const = 0;
    virtual bool movesBlocked() const { return false; }
    virtual bool clicksBlocked() const { return false; }

private:
    QList<QEvent*> eventsOf(int type, const QMouseEvent& event) const {
        QList<QEvent*> events;
        for (const Candidate& candidate : m_candidates)
            events.append(makeEvent(type, &candidate, int(event.modifiers())));
        return events;
    }

    QList<QEvent*> answer(const QMouseEvent& event, int type) {
        if (!m_enabled || event.button() != Qt::LeftButton)
            return {};
        m_candidates.clear();
        if (camera().viewportContains(event.pos()))
            scan(event, m_candidates);
        if (m_candidates.empty())
            return {makeEvent(m_types.miss, nullptr, int(event.modifiers()))};
        return eventsOf(type, event);
    }

    cad::SnapperTypes m_types;
    bool m_enabled = false;
    std::vector<Candidate> m_candidates;
};
