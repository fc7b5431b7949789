/// The single entry of pointer input into CAD editing in a 3D view. For every gesture it copies the Qt event, asks
/// every snapper what lies under the pointer, and hands the copy and all their events, in one list, to the CAD tool
/// controller, which decides. Keys, the wheel and resizes are handed over alone. GUI thread only.
#pragma once

#include "view/cad/snapping/aggregators.h"

#include <memory>

class QKeyEvent;
class QResizeEvent;
class QWheelEvent;

class QvCadEventHandler : public MouseEventHandler {
public:
    /// Watches `watched`; `controller` may hold none, and then every event is dropped.
    QvCadEventHandler(QObject* watched, ControllerHandle controller);

    /// The snappers in registration order; not owned. The aggregators append to it once.
    SinkList sinks;

    void keyEvent(QKeyEvent* event);
    void wheelEvent(QWheelEvent* event);
    void resizeEvent(QResizeEvent* event);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseClickEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseDragStartEvent(QMouseEvent* event) override;
    void mouseDragEndEvent(QMouseEvent* event) override;
    void mouseDragCancelEvent(QMouseEvent* event) override;

private:
    using Slot = QList<QEvent*> (MouseEventHandler::Sink::*)(QMouseEvent*);

    void fanOut(QMouseEvent* event, Slot slot);
    void handOver(QList<QEvent*>& events);

    ControllerHandle m_controller;
};
