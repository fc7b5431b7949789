/// The modes that take over the mouse from ordinary navigation. At most one is active.
#pragma once

#include "view/camera/camera_rig.h"
#include "view/render/renderers/spherical_renders.h"

class MorViewModel;

class AbstractMode {
public:
    virtual ~AbstractMode() = default;

    /// With the left button.
    virtual void drag(const QPoint& from, const QPoint& to) = 0;
    virtual void wheel(bool forward, Qt::KeyboardModifiers modifiers) = 0;
    /// Undoes what the mode has changed. Not called when the view is destroyed.
    virtual void leave() = 0;

protected:
    AbstractMode(CameraRig& rig, MorViewModel& viewModel) : m_rig(rig), m_viewModel(viewModel) {}

    CameraRig& m_rig;
    MorViewModel& m_viewModel;
};

/// While the camera circles the pivot, the user may still orbit and zoom.
class OrbitalAnimationMode final : public AbstractMode {
public:
    OrbitalAnimationMode(CameraRig& rig, MorViewModel& viewModel) : AbstractMode(rig, viewModel) {}

    void drag(const QPoint& from, const QPoint& to) override;
    void wheel(bool forward, Qt::KeyboardModifiers modifiers) override;
    void leave() override;
};

/// Looking around from within a panorama. The wheel zooms; with Shift it fades the picture against the scene.
class SphericalImageMode final : public AbstractMode {
public:
    SphericalImageMode(CameraRig& rig, MorViewModel& viewModel, MorvaneExternalView::Ptr panorama);

    SphericalImageRender& renderer() { return m_renderer; }
    /// Where the camera was before.
    const WorldPose& savedPose() const { return m_savedPose; }

    void drag(const QPoint& from, const QPoint& to) override { m_rig.lookAround(from, to); }
    void wheel(bool forward, Qt::KeyboardModifiers modifiers) override;
    void leave() override;

private:
    void setFieldOfView(double degrees);

    SphericalImageRender m_renderer;
    WorldPose m_savedPose;
    double m_savedFieldOfView;
};

/// One notch of the wheel: with Ctrl alone the far plane, with Shift alone the field of view, else the zoom.
void applyWheel(CameraRig& rig, bool forward, Qt::KeyboardModifiers modifiers);
