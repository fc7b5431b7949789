/*
 * Answers questions of side, distance, crossing and overlap in the plane. The ring and triangle
 * tests rest on the signed area of a triangle. lineParameter feeds the projection onto a segment,
 * which in turn feeds the distance and the nearest point, so its infinity for a line without
 * length makes those fall back to the ends. The functions share no state.
 */
#include "geometry/primitives/planar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

double cross(const QPointF& u, const QPointF& v) {
    return u.x() * v.y() - u.y() * v.x();
}

double squaredLength(const QPointF& v) {
    return QPointF::dotProduct(v, v);
}

bool hasSeparatingEdge(Triangle2D triangle, const Triangle2D& other) {
    // The test below takes negative areas as outside, which holds for counter-clockwise triangles.
    // The triangle is passed by value so that it can be turned round here.
    if (doubleSignedArea(triangle[0], triangle[1], triangle[2]) < 0)
        std::swap(triangle[1], triangle[2]);
    for (int i = 0; i < 3; ++i) {
        const auto isOutside = [&](const QPointF& p) {
            // Strictly negative, so a corner that touches the edge does not count as outside.
            return doubleSignedArea(triangle[i], triangle[(i + 1) % 3], p) < 0;
        };
        if (std::ranges::all_of(other, isOutside))
            return true;
    }
    return false;
}

/// Triangles that have collapsed onto one line have no edge that could separate them.
bool liesBefore(const Triangle2D& first, const Triangle2D& second) {
    return std::max({first[0].x(), first[1].x(), first[2].x()}) <
               std::min({second[0].x(), second[1].x(), second[2].x()}) ||
           std::max({first[0].y(), first[1].y(), first[2].y()}) <
               std::min({second[0].y(), second[1].y(), second[2].y()});
}

} // namespace

double signedArea(const QPolygonF& ring) {
    double sum = 0;
    // A fan from the first point: the products use differences from it and stay small at map
    // coordinates. The closing point of a closed ring adds a triangle of zero area, and fewer than
    // three points give 0.
    for (int i = 2; i < ring.size(); ++i)
        sum += doubleSignedArea(ring[0], ring[i - 1], ring[i]);
    return sum / 2;
}

bool ringContains(const QPolygonF& ring, const QPointF& point) {
    bool inside = false;
    for (int i = 0, before = ring.size() - 1; i < ring.size(); before = i++) {
        // An end level with the point counts as below, so a ray through a vertex is not counted
        // twice and level edges are skipped.
        const bool endsAbove = ring[i].y() > point.y();
        // The edge toggles when it passes to the right of the point: an upward edge has the point
        // on its left, a downward one does not.
        if (endsAbove != (ring[before].y() > point.y()))
            inside ^= endsAbove == (doubleSignedArea(ring[before], ring[i], point) > 0);
    }
    return inside;
}

double clockwiseAngle(const QPointF& from, const QPointF& to) {
    const double angle = -std::atan2(cross(from, to), QPointF::dotProduct(from, to));
    // Equal directions give 0 and so a full turn. From (1, 0) to (0, 1) the angle is -pi / 2,
    // which becomes 3 pi / 2.
    return angle > 0 ? angle : angle + 2 * std::numbers::pi;
}

double lineParameter(const QPointF& point, const QLineF& line) {
    const QPointF along = line.p2() - line.p1();
    const double squared = squaredLength(along);
    // Adding 1 makes the relative comparison an absolute one: squared lengths up to about 1e-12
    // count as zero.
    if (qFuzzyCompare(1 + squared, 1.0))
        return std::numeric_limits<double>::infinity();
    return QPointF::dotProduct(point - line.p1(), along) / squared;
}

std::optional<QPointF> projectPointOnSegment(const QPointF& point, const QLineF& segment) {
    const double t = lineParameter(point, segment);
    // Infinity and NaN fail this test too, so the division above needs no check here.
    return t >= 0 && t <= 1 ? std::optional(segment.pointAt(t)) : std::nullopt;
}

double pointToSegmentDistance(const QPointF& point, const QLineF& segment) {
    if (const auto foot = projectPointOnSegment(point, segment))
        return std::sqrt(squaredLength(point - *foot));
    return std::sqrt(std::min(squaredLength(point - segment.p1()), squaredLength(point - segment.p2())));
}

QPointF closestPointOnSegment(const QPointF& point, const QLineF& segment) {
    if (const auto foot = projectPointOnSegment(point, segment))
        return *foot;
    return squaredLength(point - segment.p1()) < squaredLength(point - segment.p2()) ? segment.p1() : segment.p2();
}

std::optional<QPointF> intersectLines2D(const QLineF& first, const QLineF& second) {
    constexpr double kParallelSquaredSine = 1e-12;
    const QPointF u = segmentDirection(first, false);
    const QPointF v = segmentDirection(second, false);
    const double sine = cross(u, v);
    // The sine is 0 when a line has no length, as its direction is then zero. The negated
    // comparison also turns NaN away.
    if (!(sine * sine >= kParallelSquaredSine))
        return std::nullopt;
    // For the x axis from (0, 0) to (1, 0) and a line from (3, -1) to (3, 1), u is (-1, 0), the
    // sine 1 and the factor -3, which gives (3, 0).
    return first.p1() + cross(second.p1() - first.p1(), v) / sine * u;
}

Eigen::Vector3f liftToSegment(const QLineF& image, const QPointF& point, const Eigen::Vector3f& a,
                              const Eigen::Vector3f& b) {
    if (point == image.p1())
        return a;
    // In floats, a + 1 * (b - a) can miss b by rounding.
    if (point == image.p2())
        return b;
    return a + float(lineParameter(point, image)) * (b - a);
}

QPointF segmentDirection(const QLineF& line, bool flipY) {
    QPointF direction = line.p1() - line.p2();
    if (const double length = std::sqrt(squaredLength(direction)); length > 0)
        direction /= length;
    return {direction.x(), flipY ? -direction.y() : direction.y()};
}

QPolygonF rightAngleMarker(const QPointF& corner, const QPointF& u, const QPointF& v, double size) {
    const QPointF a = size * u;
    const QPointF b = size * v;
    // One stroke that runs out along `u`, back to the square, round it and out along `v`. The
    // stretch from the corner to corner + b is covered when the polygon is closed.
    return QVector<QPointF>{corner, corner + a, corner + 2 * a, corner + a, corner + a + b, corner + b, corner + 2 * b};
}

bool CadUtils::trianglesOverlap2D(const Triangle2D& first, const Triangle2D& second) {
    // Both orders are needed, since the separating edge may belong to just one of the triangles.
    return !liesBefore(first, second) && !liesBefore(second, first) && !hasSeparatingEdge(first, second) &&
           !hasSeparatingEdge(second, first);
}
