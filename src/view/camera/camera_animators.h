/// The flights of the camera. Poses and points are in the pivot frame; the rig must outlive its animators.
#pragma once

#include "geometry/fitting/bezier_spline.h"
#include "view/camera/animation.h"

#include <QMatrix4x4>
#include <QQuaternion>

class CameraRig;

using BezierCubicCurve = BezierSegment;

struct SampledCurve {
    std::vector<QVector3D> points;
    float length = 0;

    /// At that share of the length. There must be a point.
    QVector3D pointAt(float progress) const;
};

/// `count` + 1 points at even steps of the parameter, both ends included; none unless `count` is positive.
SampledCurve sampleBezierCubicCurve(const BezierCubicCurve& curve, int count);

/// Straight from one pose to another, starting and ending gently; the camera's axis goes to the middle of the view.
class CameraLinearMove final : public QvAnimation::Animator {
public:
    CameraLinearMove(CameraRig& rig, const QMatrix4x4& start, const QMatrix4x4& end);
    void update(float progress) override;

private:
    CameraRig& m_rig;
    QVector3D m_startPosition;
    QVector3D m_endPosition;
    QQuaternion m_startRotation;
    QQuaternion m_endRotation;
    double m_startAxisShift;
};

/// Makes `target` the pivot, turns to it, brings it to the middle of the view and enlarges it by the root of two.
class CameraPointOfInterest final : public QvAnimation::Animator {
public:
    CameraPointOfInterest(CameraRig& rig, const QVector3D& target);
    void update(float progress) override;

private:
    CameraRig& m_rig;
    QVector3D m_target;
    QVector3D m_startEye;
    QVector3D m_endEye;
    QMatrix4x4 m_startWorldMatrix;
    double m_startOrthoScale;
    double m_startAxisShift;
};

/// One turn about the vertical through the pivot, on top of whatever else moves the camera.
class CameraOrbitalAnimation final : public QvAnimation::Animator {
public:
    explicit CameraOrbitalAnimation(CameraRig& rig) : m_rig(rig) {}
    void update(float progress) override;

private:
    CameraRig& m_rig;
    float m_lastProgress = 0;
};

/// Along `positions` at an even speed, while the camera's backward axis follows `directions`. The horizon is level;
/// a vertical view keeps the orientation from before.
class CameraBezierCubicCurveMove final : public QvAnimation::Animator {
public:
    CameraBezierCubicCurveMove(CameraRig& rig, const BezierCubicCurve& positions, const BezierCubicCurve& directions);
    void update(float progress) override;

    /// This move's claim on the time of a whole path.
    float durationWeight() const;

private:
    CameraRig& m_rig;
    SampledCurve m_positions;
    SampledCurve m_directions;
};
