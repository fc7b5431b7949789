/*
 * Holds and moves the camera around a pivot, the origin of the frame in which the pose is given;
 * the world matrix takes the scene's local coordinates into that frame, and the world center is
 * the world position of the local origin. Most movements change the pose, while panning changes
 * the world matrix and repivoting changes both. The projection is derived from the lens and the
 * viewport, so a change to either has to be followed by an update of it. Step sizes scale with the
 * eye's distance from the pivot or with the scene's diagonal.
 */
#include "view/camera/camera_rig.h"

#include "view/camera/conversions.h"

#include <QtMath>

namespace {

constexpr QVector3D kUp(0, 0, 1);
constexpr float kMotionPerPixel = 0.3f; // Degrees, or dolly steps.
constexpr double kDollyStepPerDistance = 0.007;
constexpr double kZoomStepPerDistance = 0.1;
constexpr double kFitDistancePerDiagonal = 0.75;
constexpr double kFarPlanePerDiagonal = 10;
constexpr double kNarrowestFieldOfView = 20;
constexpr double kFieldOfViewStep = 5;
constexpr double kSmallestOrthoScale = 0.01;
/// So that a small scene can still be zoomed into.
constexpr double kSmallestOrthoScalePerDiagonal = 1e-5;

QMatrix4x4 translated(QMatrix4x4 matrix, const QVector3D& offset) {
    matrix.translate(offset);
    return matrix;
}

QMatrix4x4 rotation(float degrees, const QVector3D& axis) {
    QMatrix4x4 matrix;
    matrix.rotate(degrees, axis);
    return matrix;
}

/// From `from` to `to`, as seen along the unit `axis`.
float degreesAbout(const QVector3D& axis, const QVector3D& from, const QVector3D& to) {
    // Without their parts along the axis, the vectors span the plane of the turn. atan2 needs no
    // unit lengths and gives a signed angle: about the vertical, from x to y is 90 degrees.
    const auto flattened = [&](const QVector3D& v) { return v - QVector3D::dotProduct(v, axis) * axis; };
    const QVector3D u = flattened(from);
    const QVector3D v = flattened(to);
    return qRadiansToDegrees(
        std::atan2(QVector3D::dotProduct(axis, QVector3D::crossProduct(u, v)), QVector3D::dotProduct(u, v)));
}

} // namespace

// Builds right-handed axes with a horizontal x: a backward axis of (1, 0, 0) gives x = (0, 1, 0)
// and y = (0, 0, 1). The position is kept.
QMatrix4x4 levelledPose(QMatrix4x4 pose, const QVector3D& backward) {
    constexpr float kVertical = 1e-4f;
    const QVector3D z = backward.normalized();
    const QVector3D level = QVector3D::crossProduct(kUp, z);
    // Near the vertical, the cross product is too short to give a dependable horizontal axis. A
    // zero vector ends here too.
    if (level.length() <= kVertical)
        return pose;
    const QVector3D x = level.normalized();
    pose.setColumn(0, x);
    pose.setColumn(1, QVector3D::crossProduct(z, x).normalized());
    pose.setColumn(2, z);
    return pose;
}

CameraRig::CameraRig() {
    updateProjection();
}

// The viewport must be resized before the projection is updated, which reads its size.
void CameraRig::resize(const QSize& size, double axisMove) {
    m_lens.axisShift += axisMove;
    m_camera.resizeViewport(size);
    m_depthBuffer.reset(size);
    updateProjection();
}

void CameraRig::setWorldCenter(const Eigen::Vector3d& center) {
    m_worldCenter = center;
    m_hasWorldCenter = true;
    Q_EMIT worldCenterChanged();
    Q_EMIT changed();
}

void CameraRig::setLens(const Lens& lens) {
    m_lens = lens;
    updateProjection();
}

// Matches the scale to the perspective view at the pivot's depth, so that things there keep their
// size on the screen. With the pivot behind the camera, or the mode already on, the old scale
// stays.
void CameraRig::setOrthoMode(bool on) {
    const double pivotDepth = -QVector3D::dotProduct(eye(), m_camera.viewDirection());
    if (on && !m_lens.orthographic && pivotDepth > 0)
        m_lens.orthoScale = orthoScaleAt(pivotDepth);
    m_lens.orthographic = on;
    updateProjection();
}

// Scene units per pixel at that depth. A depth of 10, a field of view of 90 degrees and a height
// of 500 pixels give 20 / 500 = 0.04.
double CameraRig::orthoScaleAt(double depth) const {
    const double visibleHeight = 2 * depth * std::tan(qDegreesToRadians(m_lens.fieldOfView) / 2);
    return visibleHeight / std::max(m_camera.viewport().height(), 1);
}

QMatrix4x4 CameraRig::projectionMatrix() const {
    const QSizeF size = m_camera.viewport().size().expandedTo({1, 1});
    QMatrix4x4 projection;
    if (m_lens.orthographic) {
        const QSizeF half = size * m_lens.orthoScale / 2;
        projection.ortho(-half.width(), half.width(), -half.height(), half.height(), 0, m_lens.farPlane);
    } else {
        projection.perspective(m_lens.fieldOfView, size.width() / size.height(), m_lens.nearPlane, m_lens.farPlane);
    }
    // Moving every point of the view by the same number of pixels, whatever its depth, is a shift of its clip x by
    // that share of its w.
    const float shift = float(2 * m_lens.axisShift / size.width());
    // Row 3 yields w. A shift of 50 pixels in a view 1000 wide gives 0.1, and as the view spans 2
    // units after division by w, that is 50 pixels again.
    for (int column = 0; column < 4; ++column)
        projection(0, column) += shift * projection(3, column);
    return projection;
}

void CameraRig::place(const QMatrix4x4& pose, const QMatrix4x4& worldMatrix) {
    m_camera.setMatrices({projectionMatrix(), pose, worldMatrix});
    Q_EMIT changed();
}

// Undoes the state's own world matrix but adds the present world center, so the state must belong
// to that center.
WorldPose CameraRig::worldPoseOf(const CameraState& state) const {
    const Eigen::Matrix4d local = toEigen(state.worldMatrix).inverse() * toEigen(state.pose);
    return {m_worldCenter + local.topRightCorner<3, 1>(), local.topLeftCorner<3, 3>()};
}

QMatrix4x4 CameraRig::poseFromWorld(const WorldPose& pose) const {
    // The center is subtracted in double precision, before the conversion to the floats of a
    // QMatrix4x4, where large world coordinates would lose their small digits.
    Eigen::Matrix4d local = translationMatrix(pose.position - m_worldCenter);
    local.topLeftCorner<3, 3>() = pose.orientation;
    return toQMatrix(toEigen(worldMatrix()) * local);
}

// Makes the center of the box the pivot and returns a pose looking straight down on it, without
// flying there. A diagonal of 100 puts that pose 75 above the center and the far plane at 1000. An
// empty or infinite box leaves the center and the diagonal as they were, and the result is the
// identity.
QMatrix4x4 CameraRig::frame(const Eigen::AlignedBox3d& box) {
    QMatrix4x4 target;
    if (!box.isEmpty() && box.sizes().allFinite()) {
        const double diagonal = box.diagonal().norm();
        // A box that is a single point would otherwise make the distance and the far plane zero.
        m_sceneDiagonal = diagonal > 0 ? diagonal : 1;
        target.translate(0, 0, kFitDistancePerDiagonal * m_sceneDiagonal);
        setWorldCenter(box.center());
    }
    // The axis keeps its place until the flight to the returned pose takes it to the middle.
    m_lens = {.orthographic = m_lens.orthographic,
              .nearPlane = m_lens.nearPlane,
              .farPlane = kFarPlanePerDiagonal * m_sceneDiagonal,
              .axisShift = m_lens.axisShift};
    // An orthographic view shows the box as large as the perspective one would from the same place.
    m_lens.orthoScale = orthoScaleAt(kFitDistancePerDiagonal * m_sceneDiagonal);
    // The identity as world matrix drops earlier panning, so that the new world center lies at the
    // pivot.
    place(pose(), {});
    return target;
}

// The result is in the pivot frame. Where the buffer has no depth to offer, 0 is used.
QVector3D CameraRig::pickScenePoint(const QPoint& position) const {
    const float depth = m_depthBuffer.closestTo(position).value_or(0);
    return toQVector(mapPoint(toEigen(pose()), m_camera.unprojectToEye(position, depth)));
}

std::optional<float> CameraRig::nearestDepth(const QPoint& position, float radius) const {
    const auto depth = m_depthBuffer.smallestWithin(position, radius);
    return depth ? std::optional<float>(m_camera.unprojectToEye(position, *depth).z()) : std::nullopt;
}

// Stays at the same distance from the pivot; the heading is given up, so the y axis points up on
// the screen.
void CameraRig::lookStraightDown() {
    setPose(translated({}, kUp * eye().length()));
}

void CameraRig::orbit(const QPoint& pixels, bool yawOnly) {
    const float tilt = yawOnly ? 0 : kMotionPerPixel * pixels.y();
    // Rotations applied from the left turn about the pivot and keep the distance. The tilt comes
    // first, as its axis is taken from the pose before the yaw. Dragging 100 pixels to the right
    // yaws by -30 degrees, so the scene follows the mouse.
    setPose(rotation(-kMotionPerPixel * pixels.x(), kUp) * rotation(tilt, -columnOf(pose(), 0)) * pose());
}

void CameraRig::dolly(int pixels) {
    const double distance = eye().length();
    const double forward = kMotionPerPixel * pixels * kDollyStepPerDistance * distance;
    // A step that would bring the pivot within the near plane is dropped as a whole. Applied from
    // the right, the translation runs along the camera's own z axis, not the vertical.
    if (distance > forward + m_lens.nearPlane)
        setPose(translated(pose(), -forward * kUp));
}

// Intersects both mouse rays with the plane through the anchor that faces the camera, so what lies
// at the anchor's depth stays under the mouse. Moving the scene and not the camera keeps the pivot
// at its place in the view.
void CameraRig::pan(const QVector3D& anchor, const QPoint& from, const QPoint& to) {
    const Plane3d plane(toEigen(m_camera.viewDirection()), toEigen(anchor));
    const auto under = [&](const QPoint& position) {
        const auto ray = m_camera.ray(position, {});
        return intersectLinePlane(toEigen(ray.origin), toEigen(ray.direction), plane);
    };
    place(pose(), translated(worldMatrix(), toQVector(under(to) - under(from))));
}

void CameraRig::turn(float yaw, float pitch) {
    // Yaw is about the vertical, from the left, and pitch about the camera's own x axis, from the
    // right. The yaw also swings the eye around the pivot, which restoring the last column undoes.
    QMatrix4x4 turned = rotation(yaw, kUp) * pose() * rotation(pitch, {1, 0, 0});
    turned.setColumn(3, pose().column(3));
    setPose(turned);
}

void CameraRig::lookAround(const QPoint& from, const QPoint& to) {
    const QVector3D before = m_camera.ray(from).direction;
    const QVector3D after = m_camera.ray(to).direction;
    // The camera turns against the movement of the ray, so that the scene follows the mouse.
    turn(-degreesAbout(kUp, before, after), -degreesAbout(columnOf(pose(), 0).normalized(), before, after));
}

void CameraRig::zoom(bool in) {
    if (m_lens.orthographic) {
        // A diagonal of 100 lowers the limit to 0.001; from 1000 upwards it is 0.01.
        const double smallest = std::min(kSmallestOrthoScale, kSmallestOrthoScalePerDiagonal * m_sceneDiagonal);
        m_lens.orthoScale = in ? std::max(0.8 * m_lens.orthoScale, smallest) : 1.2 * m_lens.orthoScale;
        return updateProjection();
    }
    const double distance = eye().length();
    const double step = kZoomStepPerDistance * distance;
    // The pivot has to stay between the near and the far plane. From a distance of 100, a step in
    // leads to 90.
    if (in ? distance > step + m_lens.nearPlane : distance < m_lens.farPlane - step)
        setPose(translated(pose(), (in ? -step : step) * kUp));
}

void CameraRig::stepFieldOfView(bool narrower) {
    m_lens.fieldOfView = narrower ? std::max(m_lens.fieldOfView - kFieldOfViewStep, kNarrowestFieldOfView)
                                  : std::min(m_lens.fieldOfView + kFieldOfViewStep, kWidestFieldOfView);
    updateProjection();
}

void CameraRig::stepFarPlane(bool farther) {
    // The fixed part keeps steps noticeable when the plane is near: from 1000 it goes to 890, from
    // 20 to 8.
    const double step = 0.1 * m_lens.farPlane + 10;
    m_lens.farPlane = farther ? std::min(m_lens.farPlane + step, kFarPlanePerDiagonal * m_sceneDiagonal)
                              : std::max(m_lens.farPlane - step, 1.0);
    updateProjection();
}

void CameraRig::repivot() {
    const QSize size = m_camera.viewport().size();
    const QVector3D pivot = pickScenePoint({size.width() / 2, size.height() / 2});
    const QMatrix4x4 shift = translated({}, -pivot);
    // Shifting the pose and the world matrix alike leaves the camera's place in the scene
    // unchanged; only levelling can alter the picture, by removing roll. Later orbits, dollies and
    // zooms then refer to the picked point.
    place(shift * levelledPose(pose(), columnOf(pose(), 2)), shift * worldMatrix());
}
