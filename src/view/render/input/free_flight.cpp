/*
 * Flies the camera while a timer runs: each tick moves it by the keys held and turns it by how far
 * the cursor has left its anchor. Switching on or off first drops held keys and looking.
 */
#include "view/render/input/free_flight.h"

#include "core/log.h"
#include "view/camera/camera_rig.h"
#include "view/camera/conversions.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

FreeFlight::FreeFlight(QWidget& view, CameraRig& rig) : m_view(view), m_rig(rig) {
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { step(); });
}

void FreeFlight::setOn(bool on) {
    constexpr double kUsualRefreshRate = 60;
    m_timer.stop();
    releaseKeys();
    stopLooking();
    if (!on)
        return;
    const double rate = QGuiApplication::primaryScreen()->refreshRate();
    logNote() << "Refresh rate:" << rate;
    // Whole milliseconds: 60 Hz gives 16. A reported rate below 1 falls back to the usual one.
    m_timer.start(static_cast<int>(1000 / (rate >= 1 ? rate : kUsualRefreshRate)));
}

void FreeFlight::setKeyHeld(int key, bool held) {
    if (held && isOn())
        m_heldKeys.insert(key);
    else
        m_heldKeys.remove(key);
}

void FreeFlight::changeSpeed(bool faster) {
    constexpr double kChange = 0.1;
    // The lower bound of two changes keeps the step above zero.
    if (faster ? m_step < 4 : m_step > 2 * kChange)
        m_step += faster ? kChange : -kChange;
}

void FreeFlight::startLooking(const QPoint& anchor) {
    m_lookAnchor = anchor;
    m_lookMotion = {};
}

void FreeFlight::step() {
    if (m_paused)
        return;
    if (!m_heldKeys.isEmpty())
        move();
    if (m_lookAnchor)
        look();
}

void FreeFlight::move() {
    const auto direction = [this](int plus, int minus) {
        // Gives 1, 0 or -1; opposite keys held together cancel out.
        return m_heldKeys.contains(plus) - m_heldKeys.contains(minus);
    };
    // Dropping the height keeps W and S level, and makes them slower the steeper the view.
    const QVector3D way = direction(Qt::Key_W, Qt::Key_S) * m_rig.camera().viewDirection() * QVector3D(1, 1, 0) +
                          direction(Qt::Key_D, Qt::Key_A) * columnOf(m_rig.pose(), 0) +
                          direction(Qt::Key_R, Qt::Key_F) * QVector3D(0, 0, 1);
    QMatrix4x4 translation;
    translation.translate(m_step * way);
    // Multiplied from the left, so the shift is along the world's axes.
    m_rig.setPose(translation * m_rig.pose());
}

void FreeFlight::look() {
    constexpr float kDegreesPerViewSize = 180;
    const QPoint motion = m_view.mapFromGlobal(QCursor::pos()) - *m_lookAnchor;
    if (motion.isNull())
        return;
    m_lookMotion += motion;
    // A quarter of the view's width turns by 45 degrees.
    m_rig.turn(-kDegreesPerViewSize * motion.x() / m_view.width(), -kDegreesPerViewSize * motion.y() / m_view.height());
    // Back at the anchor, the cursor measures only new motion at the next tick.
    QCursor::setPos(m_view.mapToGlobal(*m_lookAnchor));
}
