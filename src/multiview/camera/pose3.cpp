/*
 * Combines poses and evaluates a moving one at a shutter time, in the form R (X - C).
 */
#include "multiview/camera/pose3.h"

#include <Eigen/Geometry>

#include <cmath>
#include <numbers>

namespace multiview {

Mat34 Pose3::asMatrix34() const {
    return (Mat34() << m_rotation, translation()).finished();
}

Pose3 Pose3::compose(const Pose3& first) const {
    const Mat3 back = first.m_rotation.transpose();
    Motion motion;
    motion.velocity = back * m_motion.velocity;
    if (m_motion.rate != 0) {
        const double angle = std::remainder(m_motion.rate, 2 * std::numbers::pi);
        motion.axis = std::copysign(1.0, angle) * (back * m_motion.axis);
        motion.rate = std::abs(angle);
    }
    // With R1 and C1 from `first`, R2 (R1 (X - C1) - C2) equals R2 R1 (X - (C1 + R1^T C2)), so
    // this centre is turned back before it is added.
    return {m_rotation * first.m_rotation, first.m_center + back * m_center, motion};
}

Mat3 Pose3::rotationAt(double time) const {
    const double angle = m_motion.rate * time;
    if (angle == 0)
        return m_rotation;
    return m_rotation * Eigen::AngleAxisd(angle, m_motion.axis).toRotationMatrix();
}

} // namespace multiview
