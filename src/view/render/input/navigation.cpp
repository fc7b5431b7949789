/*
 * Mouse events and the view model's switches end up here as calls on the camera rig. A press notes
 * where the gesture begins, moves go to the active mode or to ordinary dragging, and a release
 * restores the cursor and asks for a frame if something moved. Flights and the orbit share one
 * animation slot, filled together with the action to run when the animation ends, finished or not.
 * That action is what leaves the orbit mode, or a panorama that was not reached. The slot must be
 * emptied before it is filled again.
 */
#include "view/render/input/navigation.h"

#include "core/log.h"
#include "view/camera/camera_animators.h"
#include "view/widgets/look/cursors.h"
#include "view/widgets/models/view_model.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

constexpr int kFlightMilliseconds = 500;
constexpr int kOrbitMilliseconds = 30000;
/// After the last move of the camera, before the view draws its whole scene again.
constexpr int kSettleMilliseconds = 250;

} // namespace

Navigation::Navigation(QWidget& view, CameraRig& rig, MorViewModel& viewModel)
    : m_view(view), m_rig(rig), m_viewModel(viewModel), m_freeFlight(view, rig) {
    // Each settle() restarts the single shot, so the full redraw waits for the last move: wheel
    // notches at 0, 100 and 200 ms bring it at 450 ms.
    m_settling.setSingleShot(true);
    m_settling.setInterval(kSettleMilliseconds);
    connect(&m_settling, &QTimer::timeout, this, &Navigation::requestUpdate);
}

void Navigation::mousePress(const QMouseEvent& event) {
    m_pressedButton = event.button();
    m_pressPos = m_lastMousePos = event.pos();
    m_panAnchor.reset();
    setMoving(m_dragStarted, false);
    // Without a mode, a press of any button interrupts a flight. An orbit goes on under the left
    // button, which its mode handles, and ends with the middle one. A flight into a panorama is
    // not interrupted.
    if (!m_mode || (isOrbiting() && m_pressedButton == Qt::MiddleButton))
        endAnimation();

    if (m_pressedButton == Qt::MiddleButton) {
        m_view.setCursor(closedHandCursor());
    } else if (m_pressedButton == Qt::LeftButton && m_freeFlight.isOn() && !m_locked) {
        m_view.setCursor(Qt::BlankCursor);
        m_freeFlight.startLooking(event.pos());
    }
}

void Navigation::mouseMove(const QMouseEvent& event) {
    // A dialog that opened meanwhile may have taken the release.
    if (!(event.buttons() & m_pressedButton))
        m_pressedButton = Qt::NoButton;
    const bool left = m_pressedButton == Qt::LeftButton;
    const bool farEnough = (event.pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance();
    // The distance matters only for starting: once begun, a drag goes on even if the cursor comes
    // back to where it was pressed.
    setMoving(m_dragStarted, left && (m_dragStarted || (acceptsDrags() && farEnough)));

    if (m_mode && left)
        m_mode->drag(m_lastMousePos, event.pos());
    else if (!m_mode && acceptsDrags())
        drag(event);
    // Must come last, as the drags above measure their motion from the previous position.
    m_lastMousePos = event.pos();
}

void Navigation::drag(const QMouseEvent& event) {
    const QPoint motion = event.pos() - m_lastMousePos;
    // Tested before the drag flag, so a dolly follows the first pixel of motion, while an orbit
    // waits for the start distance. Shift has to be the only modifier.
    if (m_pressedButton == Qt::LeftButton && event.modifiers() == Qt::ShiftModifier) {
        m_rig.dolly(motion.y());
    } else if (m_dragStarted) {
        m_view.setCursor(closedHandCursor());
        m_rig.orbit(motion, m_viewModel.renderTopDown.value);
    } else if (m_pressedButton == Qt::MiddleButton) {
        // Panning changes no depth, so one pick serves the whole drag.
        if (!m_panAnchor)
            m_panAnchor = pickScenePoint(m_lastMousePos);
        m_rig.pan(*m_panAnchor, m_lastMousePos, event.pos());
    }
}

void Navigation::mouseRelease(const QMouseEvent& event) {
    // A click that moved nothing asks for no frame: with a large scene that would cost as much as a turn.
    const bool moved = m_dragStarted || m_panAnchor || m_freeFlight.isLooking();
    // Looking ends only after `moved` has been worked out, since that reads the same state.
    if (event.button() == Qt::LeftButton)
        m_freeFlight.stopLooking();
    m_pressedButton = Qt::NoButton;
    setMoving(m_dragStarted, false);
    m_view.setCursor(m_baseCursor);
    if (moved)
        Q_EMIT requestUpdate();
}

void Navigation::mouseDoubleClick(const QMouseEvent& event) {
    if (m_locked || panorama())
        return;
    // An orbit loses its mode here too, through its end action. The point is picked afterwards,
    // with the camera at rest.
    endAnimation();
    animate(std::make_shared<CameraPointOfInterest>(m_rig, pickScenePoint(event.pos())), kFlightMilliseconds, false,
            [this](bool) { setMoving(m_flyingToPoint, false); });
    setMoving(m_flyingToPoint, true);
}

void Navigation::wheel(const QWheelEvent& event) {
    const int turn = event.angleDelta().y();
    // A purely horizontal turn has no vertical part and is ignored.
    if (turn == 0)
        return;
    settle();
    if (m_mode) {
        m_mode->wheel(turn > 0, event.modifiers());
    } else if (acceptsDrags()) {
        endAnimation();
        applyWheel(m_rig, turn > 0, event.modifiers());
        if (event.modifiers() == Qt::ShiftModifier)
            logOut() << "FOV: " << m_rig.lens().fieldOfView << '\n';
    }
}

QPoint Navigation::motionSincePress() const {
    // In free flight the cursor is held in place, so its position says nothing about how far the
    // user has turned.
    return m_freeFlight.isLooking() ? m_freeFlight.lookMotion() : m_lastMousePos - m_pressPos;
}

void Navigation::setBaseCursor(const QCursor& cursor) {
    m_baseCursor = cursor;
    m_view.setCursor(cursor);
}

void Navigation::setLocked(bool locked) {
    m_locked = locked;
    m_freeFlight.setPaused(locked);
}

QVector3D Navigation::pickScenePoint(const QPoint& position) {
    // Emitted before the rig reads the depth, so that a directly connected receiver can bring the
    // buffer up to date first.
    Q_EMIT depthNeeded();
    return m_rig.pickScenePoint(position);
}

// `reason` refers to one of the two flags read here, so the state before must be taken ahead of
// the assignment. Only a change of the two together is signalled: if one flag falls while the
// other is set, nothing is emitted.
void Navigation::setMoving(bool& reason, bool moving) {
    const bool wasMoving = m_dragStarted || m_flyingToPoint;
    reason = moving;
    if (wasMoving == (m_dragStarted || m_flyingToPoint))
        return;
    // Starting the timer before the signal keeps isCameraMoving() true for those who hear that the
    // movement has ended.
    if (wasMoving)
        settle();
    Q_EMIT movingChanged(!wasMoving);
}

void Navigation::settle() {
    m_settling.start();
}

void Navigation::animate(std::shared_ptr<QvAnimation::Animator> animator, int milliseconds, bool loop,
                         EndAction endAction) {
    // Callers run endAnimation() first. A second animation would overwrite the pointer and the end
    // action of the first.
    Q_ASSERT(!m_animation);
    m_animation = new QvTimerAnimation(milliseconds, loop);
    m_animation->setParent(this);
    m_animation->setAnimator(std::move(animator));
    m_endAction = std::move(endAction);
    connect(m_animation, &QvAnimation::finished, this, [this] { endAnimation(true); });
    m_animation->start();
}

void Navigation::endAnimation(bool finished) {
    // The pointer and the action are both taken out before the action runs. A nested call, such as
    // one set off by a mode switching itself off in the view model, then finds nothing left to
    // end.
    QvAnimation* animation = std::exchange(m_animation, nullptr);
    if (!animation)
        return;
    // This may be the animation's own signal.
    animation->disconnect(this);
    // Stopped only after disconnecting, so that stopping cannot come back as a normal finish.
    animation->stop();
    animation->deleteLater();
    settle();
    if (const EndAction endAction = std::exchange(m_endAction, {}))
        endAction(finished);
    Q_EMIT requestUpdate();
}

void Navigation::endMode() {
    // The mode is moved out first, so isOrbiting() and panorama() already deny it while leave()
    // changes the view model. It is destroyed right after.
    if (const std::unique_ptr<AbstractMode> mode = std::move(m_mode))
        mode->leave();
}

void Navigation::flyToBox(const Eigen::AlignedBox3d& box) {
    endAnimation();
    endMode();
    // Computed after endMode(), when a panorama has put back the field of view it found.
    const QMatrix4x4 target = m_rig.frame(box);
    animate(std::make_shared<CameraLinearMove>(m_rig, m_rig.pose(), target), kFlightMilliseconds, false, {});
}

void Navigation::animateCameraTo(const WorldPose& pose, bool leaveMode) {
    endAnimation();
    // An orbit ends even without `leaveMode`, by the end action of its animation; a panorama that
    // has been reached stays.
    if (leaveMode)
        endMode();
    flyToPose(pose, {});
}

void Navigation::flyToPose(const WorldPose& pose, const EndAction& endAction) {
    animate(std::make_shared<CameraLinearMove>(m_rig, m_rig.pose(), m_rig.poseFromWorld(pose)), kFlightMilliseconds,
            false, [this, endAction](bool finished) {
                // Also done when the flight is cut short: the pivot then fits the place where the
                // camera stopped.
                Q_EMIT depthNeeded();
                m_rig.repivot();
                if (endAction)
                    endAction(finished);
            });
}

void Navigation::setFreeFlight(bool on) {
    // The view model's switch may report a state that is already in force; repeating it would do
    // the work below for nothing.
    if (on == m_freeFlight.isOn())
        return;
    m_freeFlight.setOn(on);
    m_viewModel.setRenderTopDownState(false, !on);
    m_viewModel.setRenderOrthoModeState(false, !on);
}

void Navigation::setOrbitalAnimation(bool on) {
    if (on == isOrbiting())
        return;
    // The end action given below leaves the mode, so ending the animation is enough.
    if (!on)
        return endAnimation();
    m_viewModel.setRenderTopDown(false);
    m_viewModel.setRenderFreeFlight(false);
    endAnimation();
    endMode();
    // The mode is set before the animation whose end action removes it. The animation loops, so it
    // runs until something ends it.
    m_mode = std::make_unique<OrbitalAnimationMode>(m_rig, m_viewModel);
    animate(std::make_shared<CameraOrbitalAnimation>(m_rig), kOrbitMilliseconds, true, [this](bool) { endMode(); });
}

void Navigation::enterPanorama(const MorvaneExternalView::Ptr& panorama) {
    m_viewModel.setRenderTopDown(false);
    m_viewModel.setRenderOrthoMode(false);
    m_viewModel.setRenderBoundingBox(false);
    m_viewModel.setRenderFreeFlight(false);
    endAnimation();
    endMode();
    // Built only after the old mode has left, because the constructor saves the pose and the field
    // of view to return to. Otherwise it could save the zoom of another panorama.
    auto mode = std::make_unique<SphericalImageMode>(m_rig, m_viewModel, panorama);
    connect(&mode->renderer(), &AbstractRenderedObject::requestUpdate, this, &Navigation::requestUpdate);
    // Read before `mode` is moved from. The camera goes to the centre but keeps looking the way it
    // did.
    const WorldPose inside{mode->renderer().center(), mode->savedPose().orientation};
    m_mode = std::move(mode);
    flyToPose(inside, [this](bool arrived) {
        if (!arrived)
            endMode();
    });
}

void Navigation::leavePanorama(bool flyBack) {
    if (!panorama())
        return;
    // A copy, since the mode that holds the pose is destroyed by endMode(), or already by
    // endAnimation() if the flight in is still under way.
    const WorldPose before = panorama()->savedPose();
    endAnimation();
    endMode();
    if (flyBack)
        flyToPose(before, {});
}
