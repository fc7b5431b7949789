/// The gesture cycle of the snappers over CAD drawings: a move searches and reports its candidates; a click or double
/// click of the left button searches again where it is and reports what lies under the pointer now, or one miss event.
///
/// A click may come without a move at its place, or after the drawing, the view origin or the camera changed since the
/// last move: the candidates of that move could then name another element or a place the pointer has left.
#pragma once

#include "view/cad/snapping/render_cache.h"
#include "view/cad/snapping/snapper_common.h"

#include <QMouseEvent>

#include <vector>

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
