/// Where points and segments fall in the window, and what the frustum and the clip box leave of them.
///
/// Points are local: relative to the view's world centre. Window coordinates are logical pixels from the top-left
/// corner, with a depth in [0, 1]. A clip-box transform maps the box onto the unit cube; the identity means "no box".
#pragma once

#include <QLineF>
#include <QMatrix4x4>
#include <QRect>
#include <QVector3D>

#include <array>
#include <optional>

namespace RenderUtility {

/// A point X is on the inner side when (X, 1) · plane >= 0.
using Planes = std::array<QVector4D, 6>;

struct ClippedSegment {
    QVector3D a;
    QVector3D b;
    bool aKept = true; ///< False when that end was cut off.
    bool bKept = true;
};

struct ProjectedSegment {
    QLineF line;
    bool aKept = true;
    bool bKept = true;
};

/// From normalised device coordinates to the window. Only the rectangle's size counts.
QMatrix4x4 viewportMatrix(const QRect& window);

/// The lower faces belong to the box, the upper ones do not.
bool isInsideClipBox(const QMatrix4x4& clipBox, const QVector3D& point);

/// These keep a flag that is already cleared, so they can be chained.
std::optional<ClippedSegment> clipSegmentToPlanes(const ClippedSegment& segment, const Planes& planes);
std::optional<ClippedSegment> clipSegmentToFrustum(const ClippedSegment& segment, const QMatrix4x4& viewProjection);
std::optional<ClippedSegment> clipSegmentToClipBox(const ClippedSegment& segment, const QMatrix4x4& clipBox);

/// With `clip`, the part within box and frustum. Without, both ends as they come, even from behind the camera.
std::optional<ProjectedSegment> projectSegmentToWindow(const QVector3D& a, const QVector3D& b,
                                                       const QMatrix4x4& viewProjection, const QRect& window,
                                                       const QMatrix4x4& clipBox, bool clip);

/// With `clip`, nothing for a point outside box or frustum.
std::optional<QVector3D> projectToWindow(const QVector3D& point, const QMatrix4x4& viewProjection, const QRect& window,
                                         const QMatrix4x4& clipBox, bool clip);
std::optional<QPointF> projectToWindowPoint(const QVector3D& point, const QMatrix4x4& viewProjection,
                                            const QRect& window, const QMatrix4x4& clipBox, bool clip);

/// A piece of the unbounded line that reaches at least through the clip box or, without one, through the frustum.
/// Its first end lies ahead of `point`.
std::optional<ClippedSegment> lineThroughVolume(const QVector3D& point, const QVector3D& direction,
                                                const QMatrix4x4& clipBox, const QMatrix4x4& viewProjection);

} // namespace RenderUtility
