/*
 * New matrices and new window sizes both end in recompute, which derives the cached matrices that
 * the queries read. Projection goes from local coordinates through them to the window; picking
 * goes back through the inverse to the camera's frame, and on to a ray or to samples along it. The
 * cached products are multiplied in double and narrowed to float only at the end.
 */
#include "view/camera/render_area_camera.h"

#include "view/camera/clip_box.h"
#include "view/camera/conversions.h"

// Both pointers are read at each query, so a moved world centre or box takes effect at once, but
// only recompute emits changed().
QvRenderAreaCamera::QvRenderAreaCamera(const ClipBox* clipBox, const Eigen::Vector3d* worldCenter)
    : m_clipBox(clipBox), m_worldCenter(worldCenter) {}

void QvRenderAreaCamera::setMatrices(const CameraState& state) {
    m_state = state;
    recompute();
}

void QvRenderAreaCamera::resizeViewport(const QSize& size) {
    m_viewport = QRect({0, 0}, size);
    m_viewportMatrix = RenderUtility::viewportMatrix(m_viewport);
    recompute();
}

void QvRenderAreaCamera::recompute() {
    m_localToEye = toEigen(pose()).inverse() * toEigen(worldMatrix());
    const Eigen::Matrix4d eyeToWindow = toEigen(m_viewportMatrix) * toEigen(projection());
    // A window of zero width or height scales an axis to nothing, and such a matrix has no
    // inverse.
    m_windowToEye = m_viewport.isEmpty() ? Eigen::Matrix4d::Identity() : eyeToWindow.inverse().eval();
    m_worldViewProjection = toQMatrix(toEigen(projection()) * m_localToEye);
    const QMatrix4x4 screenMatrix = toQMatrix(eyeToWindow * m_localToEye);
    // The comparison comes last, so that slots of changed() find the other cached matrices up to
    // date. Setting an equal state again emits nothing.
    if (std::exchange(m_screenMatrix, screenMatrix) != screenMatrix)
        Q_EMIT changed();
}

QVector3D QvRenderAreaCamera::eyePosition() const {
    // The pose's last column is the eye in the pivot frame. With the eye at x = 5 and a world
    // matrix that shifts by 1, the local x is 4.
    return worldMatrix().inverted().map(columnOf(pose(), 3));
}

QVector3D QvRenderAreaCamera::viewDirection() const {
    return -columnOf(pose(), 2).normalized();
}

float QvRenderAreaCamera::viewSpaceDepth(const QVector3D& local) const {
    return static_cast<float>(m_localToEye.row(2).dot(toEigen(local).homogeneous()));
}

Eigen::Matrix4d QvRenderAreaCamera::modelView(const Eigen::Vector3d& origin) const {
    return m_localToEye * translationMatrix(origin - worldCenter());
}

Eigen::Matrix4d QvRenderAreaCamera::modelViewProjection(const Eigen::Vector3d& origin) const {
    return toEigen(projection()) * modelView(origin);
}

Eigen::Matrix4d QvRenderAreaCamera::clipBoxMatrix(const Eigen::Vector3d& origin) const {
    return m_clipBox->clipTransform(worldCenter() - origin);
}

std::optional<QPointF> QvRenderAreaCamera::project(const Eigen::Vector3d& world, const QVector3D& offset,
                                                   bool ignoreClipBox) const {
    // The centre is subtracted before narrowing: floats near 500000 are 0.03125 apart, while the
    // small difference keeps its fine digits.
    return projectLocal(toQVector(world - worldCenter() + toEigen(offset)), ignoreClipBox);
}

std::optional<QPointF> QvRenderAreaCamera::projectLocal(const QVector3D& local, bool ignoreClipBox) const {
    const auto place = projectWithDepth(local, ignoreClipBox);
    return place ? std::optional(place->toPointF()) : std::nullopt;
}

std::optional<QVector3D> QvRenderAreaCamera::projectWithDepth(const QVector3D& local, bool ignoreClipBox) const {
    return RenderUtility::projectToWindow(local, m_worldViewProjection, m_viewport,
                                          ignoreClipBox ? QMatrix4x4() : m_clipBox->boxTransform(), true);
}

std::optional<QLineF> QvRenderAreaCamera::projectSegment(const QVector3D& a, const QVector3D& b, bool clip) const {
    const auto segment =
        RenderUtility::projectSegmentToWindow(a, b, m_worldViewProjection, m_viewport, m_clipBox->boxTransform(), clip);
    return segment ? std::optional(segment->line) : std::nullopt;
}

std::optional<QLineF> QvRenderAreaCamera::projectSegmentIgnoringClipBox(const QVector3D& a, const QVector3D& b) const {
    // projectSegment with clipping would apply the box too, so the frustum cut is made here and
    // what remains is projected as it is.
    const auto segment = RenderUtility::clipSegmentToFrustum({a, b}, m_worldViewProjection);
    return segment ? projectSegment(segment->a, segment->b, false) : std::nullopt;
}

Eigen::Vector3d QvRenderAreaCamera::unprojectToEye(const QPointF& position, double depth) const {
    return mapPoint(m_windowToEye, {position.x(), position.y(), depth});
}

QvRenderAreaCamera::Ray QvRenderAreaCamera::ray(const QPointF& position, const QMatrix4x4& model) const {
    // Not the far plane: rounding in a float projection can put that at infinity or beyond.
    constexpr double kSecondDepth = 0.5;
    const Eigen::Matrix4d fromEye = toEigen(model).inverse() * toEigen(pose());
    const Eigen::Vector3d first = mapPoint(fromEye, unprojectToEye(position, 0));
    // With the near plane at 1 and the far plane at 1000, depth 0.5 lies only about 2 from the
    // eye. The two points are that close together, so their difference is taken in double.
    const Eigen::Vector3d second = mapPoint(fromEye, unprojectToEye(position, kSecondDepth));
    return {toQVector(first), toQVector((second - first).normalized())};
}

std::optional<RenderUtility::ClippedSegment> QvRenderAreaCamera::clipRay(const Ray& ray) const {
    return RenderUtility::lineThroughVolume(ray.origin, ray.direction, m_clipBox->boxTransform(),
                                            m_worldViewProjection);
}

std::vector<QvRenderAreaCamera::RaySample> QvRenderAreaCamera::raySamples(const QPoint& position, double nearDepth,
                                                                          double farDepth, int halfWidth) const {
    const Eigen::Vector3d onNearPlane = unprojectToEye(position, 0);
    const auto pointAt = [&](double z) -> Eigen::Vector3d {
        if (isOrthographic())
            return {onNearPlane.x(), onNearPlane.y(), z};
        return onNearPlane * (z / onNearPlane.z());
    };
    // Pixels per unit at distance 1, or at any distance when orthographic. At 400, a halfWidth of
    // 2 spans 5 pixels, which at z = -8 in perspective measure 8 / 400 * 5 = 0.1.
    const double pixelsPerUnit = m_viewportMatrix(0, 0) * projection()(0, 0);
    const auto sizeAt = [&](double z) {
        return (isOrthographic() ? 1 : std::abs(z)) / pixelsPerUnit * (2 * halfWidth + 1);
    };

    const Eigen::Matrix4d eyeToLocal = m_localToEye.inverse();
    const Eigen::Vector3d start = pointAt(nearDepth);
    const Eigen::Vector3d way = pointAt(farDepth) - start;
    // Equal depths make this 0 / 0, but then the way has no length and the loop does not run.
    const double growth = (sizeAt(farDepth) - sizeAt(nearDepth)) / std::abs(way.z());
    std::vector<RaySample> samples;
    for (double along = 0; along < way.norm();) {
        const double size = sizeAt(nearDepth) + growth * along;
        // A size of zero, or one too small to move `along` in double, would keep the loop from
        // ending.
        if (!(along + size / 2 > along))
            break;
        samples.push_back(
            {toQVector(mapPoint(eyeToLocal, start + along * way.normalized())), static_cast<float>(size)});
        // Half a size per step makes neighbours overlap: with a constant size of 0.5 over a length
        // of 1, samples sit at 0, 0.25, 0.5 and 0.75.
        along += size / 2;
    }
    return samples;
}
