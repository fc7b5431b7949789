#pragma once

#include "view/render/renderers/spherical_renders.h"

class QMouseEvent;

/// Finds the panorama under the cursor: the nearest, or of equally near ones the first. Null without any.
class SphericalPosePicker {
public:
    using Poses = std::vector<std::unique_ptr<SphericalPoseRender>>;

    SphericalPosePicker(const QvRenderAreaCamera& camera, const Poses& poses) : m_camera(camera), m_poses(poses) {}

    SphericalPoseRender* pick(const QMouseEvent& event) const;
    /// Only for the left button.
    SphericalPoseRender* pickOnDoubleClick(const QMouseEvent& event) const;
    /// Only for the left button with Ctrl.
    SphericalPoseRender* pickOnPress(const QMouseEvent& event) const;
    /// Highlights that one, and no other.
    void hoverOnMove(const QMouseEvent& event) const;

private:
    const QvRenderAreaCamera& m_camera;
    const Poses& m_poses;
};
