/*
 * Cuts convex polygons by lines. Division first gives every corner a signed side, with 0 for those
 * within the tolerance, and both the cutting and the crossing test then work from these signs
 * alone. Because a corner near the line is treated as lying on it, they agree on which polygons a
 * line divides.
 */
#include "survey/plan/convex_polygon.h"

#include "geometry/primitives/planar.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

/// How a line divides a polygon.
class Division {
public:
    Division(const ConvexPolygon& polygon, const QLineF& line, double tolerance) : m_polygon(polygon) {
        // The side is the distance from the line times the line's length, so the margin is scaled
        // by that length too. Squares avoid the root: with length 10 and tolerance 0.01, sides up
        // to 0.1 become 0.
        const double squaredMargin = tolerance * tolerance * (line.dx() * line.dx() + line.dy() * line.dy());
        for (const QPointF& corner : polygon) {
            const double side = doubleSignedArea(line.p1(), line.p2(), corner);
            m_sides.append(side * side > squaredMargin ? side : 0);
            m_hasLeft |= m_sides.last() > 0;
            m_hasRight |= m_sides.last() < 0;
        }
    }

    bool hasLeft() const { return m_hasLeft; }
    bool hasRight() const { return m_hasRight; }

    /// Goes round the left part, calling `visit(corner, isOnLine)`.
    template <class Visit>
    void forEachLeftCorner(Visit visit) const {
        for (int i = 0; i < m_polygon.size(); ++i) {
            const int next = i + 1 < m_polygon.size() ? i + 1 : 0;
            if (m_sides[i] >= 0)
                visit(m_polygon[i], m_sides[i] == 0);
            // Only strictly opposite signs give a new corner. A corner on the line makes the
            // product 0 and has already been visited itself.
            if (m_sides[i] * m_sides[next] < 0)
                visit(crossing(i, next), true);
        }
    }

private:
    QPointF crossing(int a, int b) const {
        // Sides of 3 and -1 put the crossing three quarters of the way from a to b. The signs
        // differ, so the divisor is not 0.
        return m_polygon[a] + m_sides[a] / (m_sides[a] - m_sides[b]) * (m_polygon[b] - m_polygon[a]);
    }

    const ConvexPolygon& m_polygon;
    QVarLengthArray<double, 10> m_sides;
    bool m_hasLeft = false;
    bool m_hasRight = false;
};

} // namespace

void keepLeftOf(ConvexPolygon& polygon, const QLineF& line, double tolerance) {
    const Division division(polygon, line, tolerance);
    // A polygon with no corner on the left is dropped even if it lies wholly on the line; one with
    // none on the right stays as it is.
    if (!division.hasLeft()) {
        polygon.clear();
    } else if (division.hasRight()) {
        // Built apart from polygon, which the division still refers to.
        ConvexPolygon left;
        division.forEachLeftCorner([&](const QPointF& corner, bool) { left.append(corner); });
        polygon = left;
    }
}

bool isCrossedBy(const ConvexPolygon& polygon, const QLineF& segment, double tolerance) {
    const Division division(polygon, segment, tolerance);
    if (!division.hasLeft() || !division.hasRight())
        return false;
    const double length = segment.length();
    const QPointF direction = (segment.p2() - segment.p1()) / length;
    double entry = std::numeric_limits<double>::infinity(), exit = -entry;
    // The corners on the line are the ends of the chord it cuts through the polygon. With a
    // segment of length 10, a chord from -3 to 0 only touches its start and does not count, while
    // one from -3 to 2 does.
    division.forEachLeftCorner([&](const QPointF& corner, bool isOnLine) {
        if (!isOnLine)
            return;
        const double along = QPointF::dotProduct(corner - segment.p1(), direction);
        entry = std::min(entry, along);
        exit = std::max(exit, along);
    });
    return exit > tolerance && entry < length - tolerance;
}

// The polygon must not be empty, as the sum is divided by the number of its corners.
QPointF centreOf(const ConvexPolygon& polygon) {
    return std::accumulate(polygon.begin(), polygon.end(), QPointF()) / polygon.size();
}
