#pragma once

#include "view/camera/animation.h"
#include "view/render/input/free_flight.h"
#include "view/render/input/navigation_modes.h"

#include <QCursor>
#include <QTimer>

class QMouseEvent;
class QWheelEvent;

/// Turns the mouse into moves of the camera, and owns the one mode and the one animation that may be active.
///
/// The left button orbits, or with Shift dollies; the middle one pans; the wheel zooms; a double click flies to the
/// point under the cursor. Destroying it just stops everything, and changes neither the camera nor the view model.
class Navigation : public QObject {
    Q_OBJECT

public:
    Navigation(QWidget& view, CameraRig& rig, MorViewModel& viewModel);

    void mousePress(const QMouseEvent& event);
    void mouseMove(const QMouseEvent& event);
    void mouseRelease(const QMouseEvent& event);
    void mouseDoubleClick(const QMouseEvent& event);
    void wheel(const QWheelEvent& event);

    QPoint lastMousePos() const { return m_lastMousePos; }
    QPoint motionSincePress() const;
    /// What is shown between gestures.
    void setBaseCursor(const QCursor& cursor);
    /// While locked, the user cannot move the camera outside a mode.
    void setLocked(bool locked);

    bool isAnimating() const { return m_animation != nullptr; }
    /// During a drag, a wheel turn or an animation, and a moment after, until the view may draw its whole scene again.
    bool isCameraMoving() const { return m_dragStarted || m_flyingToPoint || m_animation || m_settling.isActive(); }
    /// Ends any mode, and flies to where the camera shows `box` (in the world) from above.
    void flyToBox(const Eigen::AlignedBox3d& box);
    /// On arrival, what is seen in the middle becomes the pivot.
    void animateCameraTo(const WorldPose& pose, bool leaveMode);

    FreeFlight& freeFlight() { return m_freeFlight; }
    /// These two follow the view model's switches.
    void setFreeFlight(bool on);
    void setOrbitalAnimation(bool on);

    void enterPanorama(const MorvaneExternalView::Ptr& panorama);
    /// Flies back to where the camera came from, or leaves it where it is.
    void leavePanorama(bool flyBack);
    /// Null outside a panorama.
    SphericalImageMode* panorama() const { return dynamic_cast<SphericalImageMode*>(m_mode.get()); }

Q_SIGNALS:
    void requestUpdate();
    /// The depth buffer is about to be read, and should be that of the camera as it is now.
    void depthNeeded();
    /// A drag or a fly-to has begun or ended. Tools should ignore the mouse in between.
    void movingChanged(bool moving);

private:
    /// Told whether the animation reached its end.
    using EndAction = std::function<void(bool finished)>;

    void animate(std::shared_ptr<QvAnimation::Animator> animator, int milliseconds, bool loop, EndAction endAction);
    void endAnimation(bool finished = false);
    void flyToPose(const WorldPose& pose, const EndAction& endAction);
    void endMode();
    bool isOrbiting() const { return dynamic_cast<OrbitalAnimationMode*>(m_mode.get()); }
    bool acceptsDrags() const { return !m_locked && !m_freeFlight.isOn(); }
    void drag(const QMouseEvent& event);
    QVector3D pickScenePoint(const QPoint& position);
    void setMoving(bool& reason, bool moving);
    /// The camera has just moved, by the user or an animation.
    void settle();

    QWidget& m_view;
    CameraRig& m_rig;
    MorViewModel& m_viewModel;
    FreeFlight m_freeFlight;
    std::unique_ptr<AbstractMode> m_mode;
    QvAnimation* m_animation = nullptr; ///< A child.
    EndAction m_endAction;

    QCursor m_baseCursor{Qt::ArrowCursor};
    bool m_locked = false;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
    QPoint m_pressPos;
    QPoint m_lastMousePos;
    std::optional<QVector3D> m_panAnchor;
    bool m_dragStarted = false;
    bool m_flyingToPoint = false;
    QTimer m_settling; ///< Runs from the last move of the camera until it counts as still.
};
