/*
 * Gathers one input event and the snappers' answers into a single list for the controller. The
 * pointer handlers differ only in the sink method they give to `fanOut`, which calls it on each
 * sink in list order; keys, wheel and resizes go straight to `handOver`.
 */
#include "view/cad/snapping/cad_event_handler.h"

#include "view/cad/tools/controller.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QWheelEvent>

QvCadEventHandler::QvCadEventHandler(QObject* watched, ControllerHandle controller)
    : MouseEventHandler(watched), m_controller(std::move(controller)) {}

void QvCadEventHandler::fanOut(QMouseEvent* event, Slot slot) {
    // The copy always comes first in the list, before the snappers' events. It is a heap object,
    // so `handOver` must pass it on or delete it.
    QList<QEvent*> events{new QMouseEvent(*event)};
    for (MouseEventHandler::Sink* sink : std::as_const(sinks))
        events.append((sink->*slot)(event));
    handOver(events);
}

void QvCadEventHandler::handOver(QList<QEvent*>& events) {
    if (m_controller) {
        m_controller->postSnapperEventCluster(events);
        return;
    }
    // Without a controller nobody else takes the events, so they are deleted here; on the other
    // path this class does not touch them again.
    qDeleteAll(events);
    events.clear();
}

void QvCadEventHandler::mouseMoveEvent(QMouseEvent* event) {
    fanOut(event, &Sink::mouseMoveEvent);
}

void QvCadEventHandler::mousePressEvent(QMouseEvent* event) {
    fanOut(event, &Sink::mousePressEvent);
}

void QvCadEventHandler::mouseReleaseEvent(QMouseEvent* event) {
    fanOut(event, &Sink::mouseReleaseEvent);
}

void QvCadEventHandler::mouseClickEvent(QMouseEvent* event) {
    fanOut(event, &Sink::mouseClickEvent);
}

void QvCadEventHandler::mouseDoubleClickEvent(QMouseEvent* event) {
    fanOut(event, &Sink::mouseDoubleClickEvent);
}

void QvCadEventHandler::mouseDragStartEvent(QMouseEvent* event) {
    fanOut(event, &Sink::mouseDragStartEvent);
}

void QvCadEventHandler::mouseDragEndEvent(QMouseEvent* event) {
    fanOut(event, &Sink::mouseDragEndEvent);
}

void QvCadEventHandler::mouseDragCancelEvent(QMouseEvent* event) {
    fanOut(event, &Sink::mouseDragCancelEvent);
}

void QvCadEventHandler::keyEvent(QKeyEvent* event) {
    QList<QEvent*> events{new QKeyEvent(*event)};
    handOver(events);
}

void QvCadEventHandler::wheelEvent(QWheelEvent* event) {
    QList<QEvent*> events{new QWheelEvent(*event)};
    handOver(events);
}

void QvCadEventHandler::resizeEvent(QResizeEvent* event) {
    QList<QEvent*> events{new QResizeEvent(*event)};
    handOver(events);
}
