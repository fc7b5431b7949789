/// Turns the raw mouse events of one object into clicks and drags. GUI thread only.
#pragma once

#include <QList>
#include <QMouseEvent>
#include <QObject>

#include <chrono>
#include <map>
#include <optional>

class MouseEventHandler;

class MouseEventHandlerEventFilter : public QObject {
    Q_OBJECT

public:
    explicit MouseEventHandlerEventFilter(MouseEventHandler& handler) : m_handler(handler) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MouseEventHandler& m_handler;
};

/// Derive from it and override the gestures of interest. They arrive before the watched object sees the raw event,
/// which it always does. Of several handlers on one object, the one made last is told first.
///
/// A widget should own a handler instead of being one: four operations are named like those of `QWidget`, so one
/// override would serve both and run twice.
class MouseEventHandler {
public:
    class MouseEvent : public QMouseEvent {
    public:
        using QMouseEvent::QMouseEvent;
    };

    /// A party to which a handler's owner forwards gestures. It answers with new events, which the caller takes over.
    class Sink {
    public:
        virtual QList<QEvent*> mouseMoveEvent(QMouseEvent*) { return {}; }
        virtual QList<QEvent*> mousePressEvent(QMouseEvent*) { return {}; }
        virtual QList<QEvent*> mouseReleaseEvent(QMouseEvent*) { return {}; }
        virtual QList<QEvent*> mouseClickEvent(QMouseEvent*) { return {}; }
        virtual QList<QEvent*> mouseDoubleClickEvent(QMouseEvent*) { return {}; }
        virtual QList<QEvent*> mouseDragStartEvent(QMouseEvent*) { return {}; }
        virtual QList<QEvent*> mouseDragEndEvent(QMouseEvent*) { return {}; }
        virtual QList<QEvent*> mouseDragCancelEvent(QMouseEvent*) { return {}; }

    protected:
        ~Sink() = default;
    };

    static const QEvent::Type MouseClickType;
    static const QEvent::Type MouseDoubleClickType;
    static const QEvent::Type MouseDragCancelType;
    static const QEvent::Type MouseDragStartType;
    static const QEvent::Type MouseDragEndType;

    explicit MouseEventHandler(QObject* watched);
    virtual ~MouseEventHandler() = default;

    bool enabled = true;             ///< While false, every event is ignored and the state is kept.
    bool doubleClicksEnabled = true; ///< While false, a double click counts as a press.
    bool dragsEnabled = true;

protected:
    using Clock = std::chrono::steady_clock;

    /// Every raw event and every gesture passes here on its way to one of the operations below.
    virtual void dispatch(QEvent* event);

    virtual void mouseMoveEvent(QMouseEvent*) {}
    virtual void mousePressEvent(QMouseEvent*) {}
    virtual void mouseReleaseEvent(QMouseEvent*) {}
    virtual void mouseClickEvent(QMouseEvent*) {}
    virtual void mouseDoubleClickEvent(QMouseEvent*) {}
    /// Sent for every move past the drag distance or the drag time: the first starts the drag, the others are its
    /// steps.
    virtual void mouseDragStartEvent(QMouseEvent*) {}
    virtual void mouseDragEndEvent(QMouseEvent*) {}
    /// The local position is NaN.
    virtual void mouseDragCancelEvent(QMouseEvent*) {}

    virtual Clock::time_point now() const { return Clock::now(); }

private:
    friend class MouseEventHandlerEventFilter;

    struct Press {
        Clock::time_point time;
        QPointF position;
    };

    struct ButtonState {
        std::optional<Press> press;
        bool dragging = false;
    };

    void filterEvent(QEvent* event);
    void handlePress(QMouseEvent& event);
    void handleDoubleClick(const QMouseEvent& event);
    void handleMove(QMouseEvent& event);
    void handleRelease(QMouseEvent& event);
    void sendGesture(QEvent::Type type, const QMouseEvent& raw, Qt::MouseButton button);
    void cancelDrag(Qt::MouseButton button);
    void reset();
    static bool exceedsClick(const Press& press, QPointF position, Clock::time_point time);

    MouseEventHandlerEventFilter m_filter{*this};
    bool m_pointerInside = false;
    /// Entries are never erased: a gesture may open a dialog, which resets the handler in the middle of an event.
    std::map<Qt::MouseButton, ButtonState> m_buttons;
};
