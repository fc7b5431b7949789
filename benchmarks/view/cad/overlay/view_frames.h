#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QWheelEvent>

namespace bench {

/// Draws a few frames, handling what they set off.
inline void settle(QOpenGLWidget& view) {
    for (int k = 0; k < 10; ++k) {
        QApplication::processEvents();
        view.repaint();
    }
}

/// Runs `step`, and waits for the frame that it asked for. Returns the time from the step to the finished frame, in
/// milliseconds.
template <class Step>
double timedFrame(QOpenGLWidget& view, const Step& step) {
    bool swapped = false;
    const QMetaObject::Connection connection =
        QObject::connect(&view, &QOpenGLWidget::frameSwapped, [&swapped] { swapped = true; });
    QElapsedTimer clock;
    clock.start();
    step();
    view.update();
    while (!swapped)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
    return double(clock.nsecsElapsed()) / 1e6;
}

inline void sendMouse(QWidget& view, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, view.mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
    QApplication::processEvents();
}

/// `delta` in eighths of a degree, as a wheel reports it.
inline void sendWheel(QWidget& view, const QPointF& at, int delta) {
    QWheelEvent event(at, view.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &event);
    QApplication::processEvents();
}

} // namespace bench
