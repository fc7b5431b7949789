/*
 * Computes the camera's pose, and for some flights its lens and world matrix, from an animation's
 * progress and writes them to the rig. The linear and point-of-interest moves take their start
 * from construction and blend from there, so they should be constructed when the flight is due.
 * The orbital animation instead adds to the rig's present pose. The curve move samples its curves
 * once and then looks points up by length.
 */
#include "view/camera/camera_animators.h"

#include "view/camera/camera_rig.h"
#include "view/camera/conversions.h"

#include <numbers>

namespace {

constexpr float kApproach = std::numbers::sqrt2_v<float> / 2;
constexpr int kStepsPerCurve = 1000;

// Half a cosine wave, with no speed at either end: 0.25 becomes about 0.15, while 0, 0.5 and 1
// stay as they are.
float eased(float progress) {
    return (1 - std::cos(std::numbers::pi_v<float> * progress)) / 2;
}

QVector3D mixed(const QVector3D& from, const QVector3D& to, float share) {
    return (1 - share) * from + share * to;
}

QMatrix4x4 movedTo(QMatrix4x4 pose, const QVector3D& eye) {
    pose.setColumn(3, {eye, 1});
    return pose;
}

} // namespace

// Walks along the chords until the wanted length is used up. For points at x = 0, 1 and 4 and a
// progress of 0.5, a length of 2 is wanted: 1 is left after the first chord, a third of the
// second, which gives x = 2.
QVector3D SampledCurve::pointAt(float progress) const {
    float remaining = progress * length;
    for (std::size_t next = 1; next < points.size(); ++next) {
        const float step = points[next].distanceToPoint(points[next - 1]);
        // Coinciding points have a step of 0, which must not become a divisor.
        if (remaining <= step)
            return mixed(points[next - 1], points[next], step > 0 ? remaining / step : 0);
        remaining -= step;
    }
    // Reached with a single point, or when rounding leaves a rest after the last chord.
    return points.back();
}

// The length is the sum of the chords and not that of the true curve, because pointAt measures
// along the same chords.
SampledCurve sampleBezierCubicCurve(const BezierCubicCurve& curve, int count) {
    SampledCurve sampled;
    for (int step = 0; count > 0 && step <= count; ++step) {
        const double t = double(step) / count;
        const double s = 1 - t;
        const QVector3D point = toQVector(s * s * s * toEigen(curve.start) + 3 * s * s * t * toEigen(curve.control1) +
                                          3 * s * t * t * toEigen(curve.control2) + t * t * t * toEigen(curve.end));
        if (step > 0)
            sampled.length += point.distanceToPoint(sampled.points.back());
        sampled.points.push_back(point);
    }
    return sampled;
}

// For a pose without scaling, the normal matrix is just its rotation.
CameraLinearMove::CameraLinearMove(CameraRig& rig, const QMatrix4x4& start, const QMatrix4x4& end)
    : m_rig(rig),
      m_startPosition(columnOf(start, 3)),
      m_endPosition(columnOf(end, 3)),
      m_startRotation(QQuaternion::fromRotationMatrix(start.normalMatrix())),
      m_endRotation(QQuaternion::fromRotationMatrix(end.normalMatrix())),
      m_startAxisShift(rig.lens().axisShift) {}

void CameraLinearMove::update(float progress) {
    const float share = eased(progress);
    // The lens is read afresh at each step, so changes to its other fields during the flight
    // survive.
    CameraRig::Lens lens = m_rig.lens();
    lens.axisShift = m_startAxisShift * (1 - share);
    m_rig.setLens(lens);
    const QQuaternion rotation = QQuaternion::slerp(m_startRotation, m_endRotation, share).normalized();
    m_rig.setPose(movedTo(QMatrix4x4(rotation.toRotationMatrix()), mixed(m_startPosition, m_endPosition, share)));
}

CameraPointOfInterest::CameraPointOfInterest(CameraRig& rig, const QVector3D& target)
    : m_rig(rig),
      m_target(target),
      m_startEye(rig.eye()),
      m_startWorldMatrix(rig.worldMatrix()),
      m_startOrthoScale(rig.lens().orthoScale),
      m_startAxisShift(rig.lens().axisShift) {
    const QVector3D fromTarget = m_startEye - target;
    const QVector3D eyeInCameraAxes = rig.pose().transposed().mapVector(m_startEye);
    // Keeps the eye's offset from the pivot, as seen in camera axes, but for a camera turned to
    // the target. If the camera looked straight at the old pivot, the direction is simply that
    // from the target to the eye.
    const QVector3D direction = levelledPose(rig.pose(), fromTarget).mapVector(eyeInCameraAxes).normalized();
    // Distance does not change the size in an orthographic view; there the smaller orthoScale
    // alone enlarges.
    m_endEye = direction * fromTarget.length() * (rig.lens().orthographic ? 1 : kApproach);
}

void CameraPointOfInterest::update(float progress) {
    const float share = eased(progress);
    CameraRig::Lens lens = m_rig.lens();
    lens.orthoScale = m_startOrthoScale * std::lerp(1.0f, kApproach, share);
    lens.axisShift = m_startAxisShift * (1 - share);
    m_rig.setLens(lens);

    // The eye moves to its place relative to the target while the world matrix brings the target
    // to the origin. Both are handed over together, since either alone would show the scene
    // displaced.
    const QVector3D eye = mixed(m_startEye, m_endEye, share);
    QMatrix4x4 worldMatrix = m_startWorldMatrix;
    worldMatrix.translate(-share * m_target);
    m_rig.place(movedTo(levelledPose(m_rig.pose(), eye), eye), worldMatrix);
}

void CameraOrbitalAnimation::update(float progress) {
    QMatrix4x4 turn;
    // Only the turn since the last step is added, which leaves other movements intact. When a loop
    // jumps from 0.99 to 0.01, the result is -352.8 degrees, the same as 7.2 onwards.
    turn.rotate(360 * (progress - m_lastProgress), 0, 0, 1);
    m_lastProgress = progress;
    m_rig.setPose(turn * m_rig.pose());
}

CameraBezierCubicCurveMove::CameraBezierCubicCurveMove(CameraRig& rig, const BezierCubicCurve& positions,
                                                       const BezierCubicCurve& directions)
    : m_rig(rig),
      m_positions(sampleBezierCubicCurve(positions, kStepsPerCurve)),
      m_directions(sampleBezierCubicCurve(directions, kStepsPerCurve)) {}

void CameraBezierCubicCurveMove::update(float progress) {
    m_rig.setPose(movedTo(levelledPose(m_rig.pose(), m_directions.pointAt(progress)), m_positions.pointAt(progress)));
}

// The slower of the two demands decides: 60 of directions and 4 of positions give max(2, 1) = 2.
float CameraBezierCubicCurveMove::durationWeight() const {
    return std::max(m_directions.length / 30, m_positions.length / 4);
}
