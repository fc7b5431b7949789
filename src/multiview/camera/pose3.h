/// Where a camera is and how it moves while its rows are exposed. The camera frame has x to the right, y down and z
/// along the optical axis. Shutter time runs from -1 at the first row to +1 at the last.
#pragma once

#include "multiview/types.h"

namespace multiview {

class Pose3 {
public:
    /// The change of the pose per unit of shutter time, in world axes.
    struct Motion {
        Vec3 axis = Vec3::UnitX();
        double rate = 0; ///< Radians about `axis`.
        Vec3 velocity = Vec3::Zero();

        /// NaN counts as moving.
        bool isMoving() const { return rate != 0 || velocity != Vec3::Zero(); }
        bool operator==(const Motion&) const = default;
    };

    Pose3() = default;
    /// `rotation` turns world directions into the camera frame.
    Pose3(const Mat3& rotation, const Vec3& center) : m_rotation(rotation), m_center(center) {}
    Pose3(const Mat3& rotation, const Vec3& center, const Motion& motion)
        : m_rotation(rotation), m_center(center), m_motion(motion) {}

    static Pose3 identity() { return {}; }
    static Pose3 fromRotationTranslation(const Mat3& rotation, const Vec3& translation) {
        return {rotation, -rotation.transpose() * translation};
    }

    const Mat3& rotation() const { return m_rotation; }
    Mat3& rotation() { return m_rotation; }
    const Vec3& center() const { return m_center; }
    Vec3& center() { return m_center; }
    const Motion& motion() const { return m_motion; }
    Motion& motion() { return m_motion; }
    bool hasMotion() const { return m_motion.isMoving(); }

    Vec3 translation() const { return -(m_rotation * m_center); }
    /// [R | -R C]
    Mat34 asMatrix34() const;

    /// A world point in the camera frame, R (X - C). The motion is not used.
    Vec3 apply(const Vec3& point) const { return m_rotation * (point - m_center); }
    Vec3 operator()(const Vec3& point) const { return apply(point); }
    Vec3 rotateVector(const Vec3& vector) const { return m_rotation * vector; }

    /// Has no motion.
    Pose3 inverse() const { return {m_rotation.transpose(), translation()}; }
    /// The pose that applies `first`, then this one. It keeps this pose's motion, turned into the new world axes.
    Pose3 compose(const Pose3& first) const;

    Mat3 rotationAt(double time) const;
    Vec3 centerAt(double time) const { return m_center + time * m_motion.velocity; }
    Vec3 transformAt(const Vec3& point, double time) const { return rotationAt(time) * (point - centerAt(time)); }
    /// The camera frozen at `time`: a pose without motion.
    Pose3 poseAt(double time) const { return {rotationAt(time), centerAt(time)}; }

    bool operator==(const Pose3&) const = default;

private:
    Mat3 m_rotation = Mat3::Identity();
    Vec3 m_center = Vec3::Zero();
    Motion m_motion;
};

} // namespace multiview
