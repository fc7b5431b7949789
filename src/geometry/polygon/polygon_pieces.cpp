/*
 * Clips triangles against each other, cuts polygons into triangles and interpolates heights and
 * colours. Clipping takes away what lies right of each side of the clip triangle in turn.
 * Triangulation picks the cheapest way that fits: a triangle is copied, a strictly convex polygon
 * becomes a fan, and anything else goes through a constrained triangulation. The planes are set up
 * once per triangle and can then be evaluated at any point in plan.
 */
#include "geometry/polygon/polygon_pieces.h"

#include "geometry/polygon/polygon_graph.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>

namespace {

/// 1 or -1 for a strictly convex closed polygon that is counter-clockwise or clockwise, else 0.
int convexWinding(const QPolygonF& closed) {
    const int corners = closed.size() - 1;
    // An area of 0 gives -1 here, but then the first turn in the loop fails and the result is 0.
    // The caller must pass at least three corners and the closing point.
    const int winding = doubleSignedArea(closed[0], closed[1], closed[2]) > 0 ? 1 : -1;
    const auto turnsAlike = [&](int a, int b, int c) {
        return winding * doubleSignedArea(closed[a], closed[b], closed[c]) > 0;
    };
    // Corners that turn alike are not enough: the outline must also go round only once.
    for (int i = 2; i < corners; ++i)
        if (!turnsAlike(i - 1, i, i + 1) || !turnsAlike(0, i - 1, i) || !turnsAlike(0, 1, i))
            return 0;
    return winding;
}

void appendFan(const QPolygonF& closed, int winding, QVector<Triangle2D>& triangles) {
    // A counter-clockwise square gives (0, 1, 2) and (0, 2, 3). For a clockwise one the last two
    // corners are swapped, which makes the triangles counter-clockwise.
    for (int i = 2; i + 1 < closed.size(); ++i)
        triangles.append({closed[0], closed[winding > 0 ? i - 1 : i], closed[winding > 0 ? i : i - 1]});
}

/// Works from the piece's first corner, because the graph's tolerances grow with the coordinates.
void appendConstrained(const QPolygonF& piece, QVector<Triangle2D>& triangles) {
    const QPointF origin = piece.first();
    const QPolygonF local = piece.translated(-origin);
    algorithms::delaunay::Triangulation<double> triangulation;
    triangulation.setProvider(std::make_unique<PolygonPointProvider>(local));
    // The indices count the vertices of the graph, which include crossings, and not the corners of
    // the piece.
    const auto at = [&](std::size_t index) {
        const Eigen::Vector2d point = triangulation.provider().point(index);
        return QPointF(point.x(), point.y());
    };
    // The outline's edges go in as segments, so one test at the centroid decides for a whole
    // triangle.
    for (const auto& [a, b, c] : triangulation.triangulate())
        if (ringContains(local, (at(a) + at(b) + at(c)) / 3))
            triangles.append({origin + at(a), origin + at(b), origin + at(c)});
}

QPolygonF partLeftOf(const QPolygonF& closed, const QPointF& a, const QPointF& b) {
    QPolygonF part;
    part.reserve(closed.size() + 2);
    const auto append = [&](const QPointF& point) {
        if (part.isEmpty() || part.last() != point)
            part << point;
    };
    for (int i = 1; i < closed.size(); ++i) {
        const QPointF& p = closed[i - 1];
        const QPointF& q = closed[i];
        const double sideOfP = doubleSignedArea(a, b, p);
        const double sideOfQ = doubleSignedArea(a, b, q);
        // The corner a lies on the line by definition, even if rounding makes its area slightly
        // negative.
        if (sideOfP >= 0 || p == a)
            append(p);
        // Strictly less, because a corner exactly on the line is appended by itself. With sides 3
        // and -1 the crossing lies 3/4 of the way from p to q.
        if (sideOfP * sideOfQ < 0)
            append(p + sideOfP / (sideOfP - sideOfQ) * (q - p));
    }
    // Closes the part again, since the loop appends only the start of each side. A single point
    // stays single.
    if (!part.isEmpty())
        append(QPointF(part.first()));
    return part;
}

Eigen::Vector4d valuesOf(const TrianglePlanes::Point& point) {
    return {point.position.z(), point.color[0] / 255.0, point.color[1] / 255.0, point.color[2] / 255.0};
}

} // namespace

QPolygonF closedTriangle(const QPointF& p0, const QPointF& p1, const QPointF& p2) {
    return QVector<QPointF>{p0, p1, p2, p0};
}

void triangulatePiece(const QPolygonF& piece, QVector<Triangle2D>& triangles) {
    if (piece.size() <= 3 || !piece.isClosed())
        return;
    if (piece.size() == 4)
        triangles.append({piece[0], piece[1], piece[2]});
    else if (const int winding = convexWinding(piece))
        appendFan(piece, winding, triangles);
    else
        appendConstrained(piece, triangles);
}

QPolygonF intersectTriangles(const Triangle2D& subject, const Triangle2D& clip) {
    // Written as a negation so that an area that is not a number is refused too.
    if (!(doubleSignedArea(clip[0], clip[1], clip[2]) > 0))
        return {};
    QPolygonF common = closedTriangle(subject[0], subject[1], subject[2]);
    // Each cut works on the result of the one before. Take subject (0,0), (2,0), (0,2) and clip
    // (1,0), (3,0), (1,2): the first two cuts change nothing, the third removes x < 1 and leaves
    // (1,0), (2,0), (1,1).
    for (int i = 0; i < 3; ++i)
        common = partLeftOf(common, clip[i], clip[(i + 1) % 3]);
    // Contact in a point or along a line leaves at most three points, while a closed triangle has
    // four.
    return common.size() > 3 ? common : QPolygonF();
}

TrianglePlanes TrianglePlanes::fromTriangle(const std::array<Point, 3>& corners) {
    TrianglePlanes planes;
    planes.m_origin = corners[0].position.head<2>().cast<double>();
    planes.m_valuesAtOrigin = valuesOf(corners[0]);
    Eigen::Matrix2d sides;
    Eigen::Matrix<double, 4, 2> changes;
    for (int i = 0; i < 2; ++i) {
        sides.col(i) = corners[i + 1].position.head<2>().cast<double>() - planes.m_origin;
        changes.col(i) = valuesOf(corners[i + 1]) - planes.m_valuesAtOrigin;
    }
    // The gradients times the sides must give the changes, hence the inverse. Heights 0, 2, 0 at
    // (0,0), (4,0), (0,4) give a slope of 0.5 along x, so (2,1) has height 1. A triangle that is a
    // line in plan has no inverse, and the result is not finite.
    planes.m_gradients = changes * sides.inverse();
    return planes;
}

std::optional<TrianglePlanes::Point> TrianglePlanes::interpolate(const QPointF& at) const {
    constexpr double kRoundingMargin = 1e-6; // So that truncation does not darken a corner's own colour.
    const Eigen::Vector4d values = m_valuesAtOrigin + m_gradients * (Eigen::Vector2d(at.x(), at.y()) - m_origin);
    // This is where a triangle without area in plan shows up.
    if (!std::isfinite(values[0]))
        return std::nullopt;
    Point point{Eigen::Vector3d(at.x(), at.y(), values[0]).cast<float>()};
    // Outside the triangle the linear functions leave the range of a colour, so they are clamped
    // before the conversion to a byte.
    for (int channel = 0; channel < 3; ++channel)
        point.color[channel] = std::uint8_t(255 * clampUnit(values[channel + 1]) + kRoundingMargin);
    return point;
}
