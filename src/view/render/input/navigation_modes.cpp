/*
 * Each mode turns drags and wheel notches into calls on the shared rig, and on leaving puts back
 * what it changed in the view model or the lens. The panorama takes its snapshot of the camera
 * when constructed, so it must be created before the camera flies in.
 */
#include "view/render/input/navigation_modes.h"

#include "view/widgets/models/view_model.h"

void OrbitalAnimationMode::drag(const QPoint& from, const QPoint& to) {
    m_rig.orbit(to - from, m_viewModel.renderTopDown.value);
}

void OrbitalAnimationMode::wheel(bool forward, Qt::KeyboardModifiers modifiers) {
    applyWheel(m_rig, forward, modifiers);
}

void OrbitalAnimationMode::leave() {
    m_viewModel.setRenderOrbitalAnimation(false);
}

SphericalImageMode::SphericalImageMode(CameraRig& rig, MorViewModel& viewModel, MorvaneExternalView::Ptr panorama)
    : AbstractMode(rig, viewModel),
      m_renderer(std::move(panorama)),
      m_savedPose(rig.worldPoseOf(rig.camera().state())),
      m_savedFieldOfView(rig.lens().fieldOfView) {
    m_viewModel.setRenderOrbitalAnimationState(false, false);
}

void SphericalImageMode::wheel(bool forward, Qt::KeyboardModifiers modifiers) {
    constexpr double kAlphaStep = 0.1;
    constexpr double kZoomFactor = 0.8;
    constexpr double kNarrowest = 0.1;
    const double fieldOfView = m_rig.lens().fieldOfView;
    // Shift counts here even together with other keys, unlike in applyWheel().
    if (modifiers & Qt::ShiftModifier)
        m_renderer.setAlpha(m_renderer.alpha() + (forward ? kAlphaStep : -kAlphaStep));
    else if (forward)
        setFieldOfView(std::max(kZoomFactor * fieldOfView, kNarrowest));
    else
        setFieldOfView(std::min(fieldOfView / kZoomFactor, CameraRig::kWidestFieldOfView));
}

void SphericalImageMode::leave() {
    setFieldOfView(m_savedFieldOfView);
    m_viewModel.setRenderOrbitalAnimationEnabled(true);
}

void SphericalImageMode::setFieldOfView(double degrees) {
    CameraRig::Lens lens = m_rig.lens();
    lens.fieldOfView = degrees;
    m_rig.setLens(lens);
}

void applyWheel(CameraRig& rig, bool forward, Qt::KeyboardModifiers modifiers) {
    // Modifiers are compared as a whole, so Ctrl and Shift together zoom.
    if (modifiers == Qt::ControlModifier)
        rig.stepFarPlane(forward);
    else if (modifiers == Qt::ShiftModifier)
        rig.stepFieldOfView(forward);
    else
        rig.zoom(forward);
}
