/*
 * Watches an object's events and adds gestures to its mouse events: click, double click, and the
 * start, end and cancelling of a drag. The event filter passes each event to `filterEvent`, which
 * keeps a press and a dragging mark for each button. Raw events and gestures alike reach their
 * handler methods through `dispatch`. A press opens the state that later moves and releases are
 * judged against; Escape or a change of window activation clears it.
 */
#include "view/widgets/mouse_event_handler.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

namespace {

QEvent::Type newEventType() {
    return static_cast<QEvent::Type>(QEvent::registerEventType());
}

// `button` is given separately because a raw move event names no button of its own, while a drag
// belongs to one.
MouseEventHandler::MouseEvent gestureEvent(QEvent::Type type, const QMouseEvent& raw, Qt::MouseButton button) {
    return {type,   raw.localPos(), raw.windowPos(), raw.screenPos(),
            button, raw.buttons(),  raw.modifiers(), Qt::MouseEventSynthesizedByApplication};
}

} // namespace

// The numbers are handed out at run time, so these types cannot serve as `case` labels; `dispatch`
// compares them in a loop.
const QEvent::Type MouseEventHandler::MouseClickType = newEventType();
const QEvent::Type MouseEventHandler::MouseDoubleClickType = newEventType();
const QEvent::Type MouseEventHandler::MouseDragCancelType = newEventType();
const QEvent::Type MouseEventHandler::MouseDragStartType = newEventType();
const QEvent::Type MouseEventHandler::MouseDragEndType = newEventType();

bool MouseEventHandlerEventFilter::eventFilter(QObject*, QEvent* event) {
    m_handler.filterEvent(event);
    // The watched object still receives the event.
    return false;
}

MouseEventHandler::MouseEventHandler(QObject* watched) {
    watched->installEventFilter(&m_filter);
}

// Event types without a route, such as the raw double click, are dropped.
void MouseEventHandler::dispatch(QEvent* event) {
    const std::pair<QEvent::Type, void (MouseEventHandler::*)(QMouseEvent*)> routes[] = {
        {QEvent::MouseMove, &MouseEventHandler::mouseMoveEvent},
        {QEvent::MouseButtonPress, &MouseEventHandler::mousePressEvent},
        {QEvent::MouseButtonRelease, &MouseEventHandler::mouseReleaseEvent},
        {MouseClickType, &MouseEventHandler::mouseClickEvent},
        {MouseDoubleClickType, &MouseEventHandler::mouseDoubleClickEvent},
        {MouseDragStartType, &MouseEventHandler::mouseDragStartEvent},
        {MouseDragEndType, &MouseEventHandler::mouseDragEndEvent},
        {MouseDragCancelType, &MouseEventHandler::mouseDragCancelEvent},
    };
    for (const auto& [type, operation] : routes)
        if (type == event->type())
            return (this->*operation)(static_cast<QMouseEvent*>(event));
}

void MouseEventHandler::filterEvent(QEvent* event) {
    // While disabled, entering and leaving go unnoticed too; `handlePress` therefore sets
    // `m_pointerInside` itself.
    if (!enabled)
        return;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return handlePress(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return handleRelease(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        return handleDoubleClick(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return handleMove(*static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            reset();
        return;
    case QEvent::Enter:
    case QEvent::Leave:
        m_pointerInside = event->type() == QEvent::Enter;
        return;
    case QEvent::WindowActivate:
    // The release may go to another window, so an open press or drag is not kept waiting for it.
    case QEvent::WindowDeactivate:
        return reset();
    default:
        return;
    }
}

void MouseEventHandler::handlePress(QMouseEvent& event) {
    m_pointerInside = true;
    m_buttons[event.button()].press = Press{now(), event.localPos()};
    dispatch(&event);
}

void MouseEventHandler::handleDoubleClick(const QMouseEvent& event) {
    // Qt sends a double click in place of the second press. With double clicks off it is turned
    // back into a press, so that the second release has one to match.
    if (!doubleClicksEnabled) {
        MouseEvent press = gestureEvent(QEvent::MouseButtonPress, event, event.button());
        return handlePress(press);
    }
    m_pointerInside = true;
    // With no press left, the release that follows adds no click to the double click.
    m_buttons[event.button()].press.reset();
    sendGesture(MouseDoubleClickType, event, event.button());
}

void MouseEventHandler::handleMove(QMouseEvent& event) {
    // Taken before `dispatch`, so that time spent in the move handler does not count as holding
    // the button.
    const Clock::time_point time = now();
    dispatch(&event);
    if (!dragsEnabled)
        return;
    for (auto& [button, state] : m_buttons) {
        // The event's own button state rules out a button that still has a press but is no longer
        // held. Holding still starts no drag, however long: the time is looked at only when the
        // pointer moves.
        if ((event.buttons() & button) && state.press && exceedsClick(*state.press, event.localPos(), time)) {
            sendGesture(MouseDragStartType, event, button);
            state.dragging = true;
        }
    }
}

void MouseEventHandler::handleRelease(QMouseEvent& event) {
    const Clock::time_point time = now();
    dispatch(&event);
    ButtonState& state = m_buttons[event.button()];
    // The press is missing after a double click or a reset, and the release then makes no gesture.
    if (!state.press)
        return;
    const bool exceeded = exceedsClick(*state.press, event.localPos(), time);
    if (exceeded && dragsEnabled && state.dragging) {
        // Cleared before the end is sent, so that `cancelDrag` below does not also report a
        // cancel.
        state.dragging = false;
        sendGesture(MouseDragEndType, event, event.button());
    } else if (!exceeded || m_pointerInside) {
        sendGesture(MouseClickType, event, event.button());
    }
    // Ends a drag that did not end above. With a drag distance of 10, a pointer pulled 12 pixels
    // away and brought back to 3 before the drag time is over no longer exceeds a click, so its
    // drag is cancelled.
    cancelDrag(event.button());
    state.press.reset();
}

void MouseEventHandler::sendGesture(QEvent::Type type, const QMouseEvent& raw, Qt::MouseButton button) {
    MouseEvent gesture = gestureEvent(type, raw, button);
    dispatch(&gesture);
}

void MouseEventHandler::cancelDrag(Qt::MouseButton button) {
    // Clears the mark before dispatching, so one drag is cancelled once.
    if (!std::exchange(m_buttons[button].dragging, false))
        return;
    // A reset has no mouse position to offer, so the local and window positions are NaN and must
    // not be used by a handler; only the screen position is real.
    const QPointF nowhere(qQNaN(), qQNaN());
    QMouseEvent cancel(MouseDragCancelType, nowhere, nowhere, QCursor::pos(), button, Qt::NoButton, Qt::NoModifier);
    dispatch(&cancel);
}

void MouseEventHandler::reset() {
    for (auto& [button, state] : m_buttons) {
        // The button is already a key of `m_buttons`, so the lookup inside `cancelDrag` inserts
        // nothing during this loop.
        cancelDrag(button);
        state.press.reset();
    }
}

bool MouseEventHandler::exceedsClick(const Press& press, QPointF position, Clock::time_point time) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    // Either limit is enough, and reaching it exactly still counts as a click: with a distance of
    // 10, a shift by (6, 8) is 10 long and stays within, while (8, 8) is about 11.3 and exceeds
    // it.
    return QLineF(press.position, position).length() > hints->startDragDistance() ||
           time - press.time > std::chrono::milliseconds(hints->startDragTime());
}
