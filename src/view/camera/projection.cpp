/*
 * Clipping works on six planes read straight from a matrix: those of the view projection bound the
 * frustum, those of the clip-box transform bound the box. One routine cuts a segment against
 * either set. Window projection maps a point to normalised coordinates and then through the
 * viewport matrix. When clipping is wanted, segments are cut before they are projected, because an
 * end behind the camera has no meaningful place in the window.
 */
#include "view/camera/projection.h"

#include "view/camera/conversions.h"

#include <cmath>

namespace RenderUtility {
namespace {

/// In double: the far plane is the difference of two nearly equal rows.
using ExactPlanes = std::array<Eigen::Vector4d, 6>;

/// The sides of the volume that `matrix` maps onto [lower, 1]³.
ExactPlanes planesOf(const QMatrix4x4& matrix, double lower) {
    // For a positive w, x/w >= lower multiplies out to (row 0 - lower * row 3) · (X, 1) >= 0, and
    // x/w <= 1 to (row 3 - row 0) · (X, 1) >= 0. The planes are not normalised, so only signs and
    // ratios of their values count.
    const Eigen::Matrix4d rows = toEigen(matrix);
    ExactPlanes planes;
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows.row(axis) - lower * rows.row(3);
        planes[2 * axis + 1] = rows.row(3) - rows.row(axis);
    }
    return planes;
}

ExactPlanes frustumPlanes(const QMatrix4x4& viewProjection) {
    return planesOf(viewProjection, -1);
}

ExactPlanes clipBoxPlanes(const QMatrix4x4& clipBox) {
    return planesOf(clipBox, 0);
}

std::optional<ClippedSegment> clipTo(const ClippedSegment& segment, const ExactPlanes& planes) {
    const Eigen::Vector3d a = toEigen(segment.a);
    const Eigen::Vector3d b = toEigen(segment.b);
    double from = 0;
    double to = 1;
    for (const Eigen::Vector4d& plane : planes) {
        const double atA = plane.dot(a.homogeneous());
        const double atB = plane.dot(b.homogeneous());
        if (atA < 0 && atB < 0)
            return std::nullopt;
        // The crossing lies at atA / (atA - atB): -1 at a and 3 at b give -1 / -4 = 0.25. Just one
        // of the two is negative here, so the divisor is not zero.
        if (atA < 0)
            from = std::max(from, atA / (atA - atB));
        else if (atB < 0)
            to = std::min(to, atA / (atA - atB));
    }
    // A segment can pass a corner of the volume without touching it; it then leaves through one
    // plane before it enters through another.
    if (from > to)
        return std::nullopt;
    return ClippedSegment{from == 0 ? segment.a : toQVector(a + from * (b - a)),
                          to == 1 ? segment.b : toQVector(a + to * (b - a)), segment.aKept && from == 0,
                          segment.bKept && to == 1};
}

bool isInCube(const Eigen::Vector3d& point, double lower) {
    return (point.array() >= lower).all() && (point.array() < 1).all();
}

} // namespace

QMatrix4x4 viewportMatrix(const QRect& window) {
    QMatrix4x4 matrix;
    // The translation applies first, then the scale. For 800 x 600, (-1, 1, -1) becomes (0, 0, 0)
    // and (1, -1, 1) becomes (800, 600, 1); the negative height turns y downwards.
    matrix.scale(window.width() * 0.5f, window.height() * -0.5f, 0.5f);
    matrix.translate(1, -1, 1);
    return matrix;
}

bool isInsideClipBox(const QMatrix4x4& clipBox, const QVector3D& point) {
    // Without the identity test, "no box" would clip to the unit cube itself.
    return clipBox.isIdentity() || isInCube(toEigen(clipBox.map(point)), 0);
}

std::optional<ClippedSegment> clipSegmentToPlanes(const ClippedSegment& segment, const Planes& planes) {
    ExactPlanes exact;
    std::ranges::transform(planes, exact.begin(), [](const QVector4D& plane) {
        return Eigen::Vector4d(plane.x(), plane.y(), plane.z(), plane.w());
    });
    return clipTo(segment, exact);
}

std::optional<ClippedSegment> clipSegmentToFrustum(const ClippedSegment& segment, const QMatrix4x4& viewProjection) {
    return clipTo(segment, frustumPlanes(viewProjection));
}

std::optional<ClippedSegment> clipSegmentToClipBox(const ClippedSegment& segment, const QMatrix4x4& clipBox) {
    return clipBox.isIdentity() ? segment : clipTo(segment, clipBoxPlanes(clipBox));
}

std::optional<ProjectedSegment> projectSegmentToWindow(const QVector3D& a, const QVector3D& b,
                                                       const QMatrix4x4& viewProjection, const QRect& window,
                                                       const QMatrix4x4& clipBox, bool clip) {
    std::optional<ClippedSegment> segment = ClippedSegment{a, b};
    if (clip)
        segment = clipSegmentToClipBox(*segment, clipBox);
    if (clip && segment)
        segment = clipSegmentToFrustum(*segment, viewProjection);
    if (!segment)
        return std::nullopt;
    const auto place = [&](const QVector3D& end) {
        // With clipping off there is always a value to dereference. Testing again could drop an
        // end that was cut exactly onto a face.
        return *projectToWindowPoint(end, viewProjection, window, {}, false);
    };
    return ProjectedSegment{{place(segment->a), place(segment->b)}, segment->aKept, segment->bKept};
}

std::optional<QVector3D> projectToWindow(const QVector3D& point, const QMatrix4x4& viewProjection, const QRect& window,
                                         const QMatrix4x4& clipBox, bool clip) {
    const Eigen::Vector3d normalised = mapPoint(toEigen(viewProjection), toEigen(point));
    const QVector3D placed = viewportMatrix(window).map(toQVector(normalised));
    // Narrowing to float can round a value just below 1 up to 1, which lands on the window's width
    // or height, so the placed point is tested as well.
    const auto isVisible = [&] {
        return isInCube(normalised, -1) && placed.x() < window.width() && placed.y() < window.height() &&
               isInsideClipBox(clipBox, point);
    };
    return !clip || isVisible() ? std::optional(placed) : std::nullopt;
}

std::optional<QPointF> projectToWindowPoint(const QVector3D& point, const QMatrix4x4& viewProjection,
                                            const QRect& window, const QMatrix4x4& clipBox, bool clip) {
    const auto placed = projectToWindow(point, viewProjection, window, clipBox, clip);
    return placed ? std::optional(placed->toPointF()) : std::nullopt;
}

std::optional<ClippedSegment> lineThroughVolume(const QVector3D& point, const QVector3D& direction,
                                                const QMatrix4x4& clipBox, const QMatrix4x4& viewProjection) {
    const Eigen::Vector3d start = toEigen(point);
    const Eigen::Vector3d along = toEigen(direction);
    std::optional<double> ahead;
    std::optional<double> behind;
    for (const Eigen::Vector4d& plane : clipBox.isIdentity() ? frustumPlanes(viewProjection) : clipBoxPlanes(clipBox)) {
        const double distance = plane.dot(start.homogeneous());
        const double crossing = -distance / plane.head<3>().dot(along);
        if (distance < 0 || !std::isfinite(crossing))
            continue;
        // The farthest crossing each way is kept, so from a start inside the volume the piece may
        // overshoot but does not stop short. In a unit box from (0.25, 0.5) along (1, 1), the
        // upper faces are crossed at 0.75 and 0.5, and ahead becomes 0.75.
        if (crossing > 0)
            ahead = std::max(ahead.value_or(crossing), crossing);
        else
            behind = std::min(behind.value_or(crossing), crossing);
    }
    if (!ahead || !behind)
        return std::nullopt;
    return ClippedSegment{toQVector(start + *ahead * along), toQVector(start + *behind * along)};
}

} // namespace RenderUtility
