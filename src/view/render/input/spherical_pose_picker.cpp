/*
 * Presses, double clicks and hovering all go through one search over the poses, which the picker
 * only refers to, so camera and poses must outlive it.
 */
#include "view/render/input/spherical_pose_picker.h"

#include <QMouseEvent>

SphericalPoseRender* SphericalPosePicker::pick(const QMouseEvent& event) const {
    SphericalPoseRender* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const auto& pose : m_poses) {
        // Hidden poses give no distance, so they can neither be picked nor cover one behind them.
        const auto distance = pose->isVisible() ? pose->pick(m_camera, event.pos()) : std::nullopt;
        if (distance && *distance < nearestDistance) {
            nearestDistance = *distance;
            nearest = pose.get();
        }
    }
    return nearest;
}

SphericalPoseRender* SphericalPosePicker::pickOnDoubleClick(const QMouseEvent& event) const {
    return event.button() == Qt::LeftButton ? pick(event) : nullptr;
}

SphericalPoseRender* SphericalPosePicker::pickOnPress(const QMouseEvent& event) const {
    return event.modifiers() & Qt::ControlModifier ? pickOnDoubleClick(event) : nullptr;
}

void SphericalPosePicker::hoverOnMove(const QMouseEvent& event) const {
    const SphericalPoseRender* hovered = pick(event);
    // Every pose is set on each move, which also clears the old highlight when nothing is hovered.
    for (const auto& pose : m_poses)
        pose->setHighlighted(pose.get() == hovered);
}
