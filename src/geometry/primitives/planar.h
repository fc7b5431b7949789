/// Small helpers on points, segments and triangles in the plane. "Counter-clockwise" assumes that y points up.
#pragma once

#include <Eigen/Core>
#include <QLineF>
#include <QPolygonF>

#include <array>
#include <optional>

using Triangle2D = std::array<QPointF, 3>;

/// Twice the area of the triangle, positive when it is counter-clockwise.
inline double doubleSignedArea(const QPointF& a, const QPointF& b, const QPointF& c) {
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

/// The area of an open or closed ring, positive when it is counter-clockwise. Accurate at map coordinates.
double signedArea(const QPolygonF& ring);

/// The odd-even rule for an open or closed ring. QPolygonF::containsPoint skips edges that are level within rounding,
/// and so misjudges points at their height, however far from them.
bool ringContains(const QPolygonF& ring, const QPointF& point);

/// The angle in (0, 2 pi] by which `from` must turn clockwise to point along `to`.
double clockwiseAngle(const QPointF& from, const QPointF& to);

/// Where the foot of `point` lies on the line: 0 at p1, 1 at p2. Infinity for a line of practically no length.
double lineParameter(const QPointF& point, const QLineF& line);

/// The foot of the perpendicular from `point` when it falls on the segment, ends included.
std::optional<QPointF> projectPointOnSegment(const QPointF& point, const QLineF& segment);

double pointToSegmentDistance(const QPointF& point, const QLineF& segment);

/// The point of the segment nearest to `point`: the foot when it falls on the segment, else the nearer end (the second
/// one when both are as near).
QPointF closestPointOnSegment(const QPointF& point, const QLineF& segment);

/// The crossing of two infinite lines; none when they are parallel (within a microradian) or one has no length.
std::optional<QPointF> intersectLines2D(const QLineF& first, const QLineF& second);

/// The point on the line through `a` and `b` that corresponds to `point` on `image`, the projection of that segment.
/// The ends map exactly.
Eigen::Vector3f liftToSegment(const QLineF& image, const QPointF& point, const Eigen::Vector3f& a,
                              const Eigen::Vector3f& b);

/// The unit vector from p2 towards p1, with y negated on request; zero for a line without length.
QPointF segmentDirection(const QLineF& line, bool flipY);

/// The sign of a right angle: two arms of length 2 * `size` along `u` and `v`, and a square in their corner.
QPolygonF rightAngleMarker(const QPointF& corner, const QPointF& u, const QPointF& v, double size);

namespace CadUtils {

/// Triangles of either winding; touching counts as overlap.
bool trianglesOverlap2D(const Triangle2D& first, const Triangle2D& second);

} // namespace CadUtils
