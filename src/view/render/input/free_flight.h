#pragma once

#include <QPoint>
#include <QSet>
#include <QTimer>

class CameraRig;
class QWidget;

/// Flying with the keyboard: W and S forward and back, A and D sideways, R and F up and down. One step is made for each
/// refresh of the screen.
class FreeFlight {
public:
    FreeFlight(QWidget& view, CameraRig& rig);

    bool isOn() const { return m_timer.isActive(); }
    void setOn(bool on);
    /// While paused, the camera stands still.
    void setPaused(bool paused) { m_paused = paused; }

    void setKeyHeld(int key, bool held);
    void releaseKeys() { m_heldKeys.clear(); }
    void changeSpeed(bool faster);

    /// Until `stopLooking`, the cursor is held at `anchor` and its attempts to move turn the camera.
    void startLooking(const QPoint& anchor);
    void stopLooking() { m_lookAnchor.reset(); }
    bool isLooking() const { return m_lookAnchor.has_value(); }
    /// The sum of those attempts.
    QPoint lookMotion() const { return m_lookMotion; }

private:
    void step();
    void move();
    void look();

    QWidget& m_view;
    CameraRig& m_rig;
    QTimer m_timer;
    bool m_paused = false;
    double m_step = 0.5;
    QSet<int> m_heldKeys;
    std::optional<QPoint> m_lookAnchor;
    QPoint m_lookMotion;
};
