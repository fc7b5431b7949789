/*
 * Smooths and thins polylines, tells which half of a line a position lies in, and finds where two
 * end segments meet. Thinning marks the points to keep in a table shared by two passes, then
 * copies them in order. For a meeting, both segments are projected to the work plane and
 * intersected there, and the result is lifted back onto each of them, so the two points can differ
 * along the normal.
 */
#include "geometry/polygon/polyline.h"

#include "geometry/primitives/planar.h"
#include "geometry/primitives/plane.h"

#include <vector>

namespace {

struct Farthest {
    int index;
    double distance = 0;
};

/// The first of the indices from `first` to before `last` with the largest positive distance, else `first`.
template <typename Distance>
Farthest findFarthest(int first, int last, Distance distanceOf) {
    Farthest farthest{first};
    // Of equally distant points the first wins. If no distance is positive, the result is `first`
    // with distance 0.
    for (int i = first + 1; i < last; ++i)
        if (const double distance = distanceOf(i); distance > farthest.distance)
            farthest = {i, distance};
    return farthest;
}

/// Marks the points from `first` to `last` that must stay.
void simplifyRange(const QList<QVector3D>& polyline, int first, int last, double tolerance, std::vector<bool>& kept) {
    // A stack of ranges in place of recursion, so that a long line does not use up the call stack.
    std::vector<std::pair<int, int>> pending = {{first, last}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        kept[from] = kept[to] = true;
        const QLineF chord(polyline[from].toPointF(), polyline[to].toPointF());
        const Farthest farthest =
            findFarthest(from, to, [&](int i) { return pointToSegmentDistance(polyline[i].toPointF(), chord); });
        // With tolerance 0.5 the line (0,0), (1,1.4), (2,3), (3,0) first keeps (2,3), which is 3
        // from the chord. Then (1,1.4) is only 0.06 from the chord to it and goes. The limit of 0
        // matters: under a negative tolerance a range without a distant point would be pushed
        // again for ever.
        if (farthest.distance > std::max(tolerance, 0.0)) {
            pending.emplace_back(from, farthest.index);
            pending.emplace_back(farthest.index, to);
        }
    }
}

/// An end segment as it is seen in the work plane.
class EndInPlane {
public:
    EndInPlane(const EndSegment& segment, const Eigen::Vector3d& normal)
        : m_normal(normal),
          m_start(segment.vertices[segment.s0]),
          m_end(segment.vertices[segment.s1]),
          m_line(project(m_start), project(m_end)),
          m_isWholeLine(segment.vertices.size() == 2) {}

    const QLineF& line() const { return m_line; }
    // A line with further vertices cannot be turned round, so its end may only move to a place
    // ahead of s0. A line of two vertices may be worked on from either end.
    bool canReach(const QPointF& point) const { return m_isWholeLine || lineParameter(point, m_line) > 0; }

    bool endsAt(const QPointF& point) const {
        constexpr double kTolerance = 1e-5;
        return std::abs(lineParameter(point, m_line) - 1) < kTolerance;
    }

    // With the meeting at 0.4 of the line and the pick at 0.9, the picked part runs from the
    // meeting to s1. The ends must change places so that the other one is moved. A pick at 0.2
    // needs no turn.
    bool mustTurn(const Eigen::Vector3f& pick, const QPointF& meeting) const {
        return m_isWholeLine && lineParameter(project(pick), m_line) > lineParameter(meeting, m_line);
    }

    // A line that ends at the meeting gets its own vertex back, free of rounding.
    Eigen::Vector3f lift(const QPointF& point) const {
        return endsAt(point) ? m_end : liftToSegment(m_line, point, m_start, m_end);
    }

private:
    QPointF project(const Eigen::Vector3f& point) const { return projectToPlane2D(point.cast<double>(), m_normal); }

    // m_line is computed from these three members, so they must be declared before it.
    Eigen::Vector3d m_normal;
    Eigen::Vector3f m_start;
    Eigen::Vector3f m_end;
    QLineF m_line;
    bool m_isWholeLine;
};

} // namespace

QList<QVector3D> smoothPolyline(const QList<QVector3D>& polyline) {
    if (polyline.size() <= 2)
        return polyline;
    const bool closed = polyline.first() == polyline.last();
    QList<QVector3D> result;
    result.reserve(2 * polyline.size());
    if (!closed)
        result << polyline.first();
    // Each segment gives the points at a quarter and three quarters of its length: from 0 to 4
    // these are 1 and 3. The original inner corners drop out.
    for (int i = 1; i < polyline.size(); ++i)
        result << 0.75f * polyline[i - 1] + 0.25f * polyline[i] << 0.25f * polyline[i - 1] + 0.75f * polyline[i];
    // The first corner of a closed line is cut off as well, so the ring closes on the first new
    // point. A closed triangle of 4 points becomes 7.
    const QVector3D end = closed ? result.first() : polyline.last();
    return result << end;
}

QList<QVector3D> simplifyPolyline(const QList<QVector3D>& polyline, double tolerance) {
    constexpr double kClosedBelow = 1e-8;
    if (polyline.size() <= 2)
        return polyline;
    const int last = polyline.size() - 1;
    const auto distanceFromStart = [&](int i) { return polyline[i].distanceToPoint(polyline.first()); };
    // The chord of a closed line has no length, so the line is split at the point farthest from
    // its start, which therefore stays. For an open line the turn is 0, and the first pass below
    // marks just the first point.
    const int turn = distanceFromStart(last) < kClosedBelow ? findFarthest(0, last, distanceFromStart).index : 0;
    std::vector<bool> kept(polyline.size());
    simplifyRange(polyline, 0, turn, tolerance, kept);
    simplifyRange(polyline, turn, last, tolerance, kept);
    QList<QVector3D> result;
    for (int i = 0; i <= last; ++i)
        if (kept[i])
            result << polyline[i];
    return result;
}

bool isPastHalfLength(std::span<const Eigen::Vector3f> vertices, const Eigen::Vector3f& position, std::size_t segment) {
    double length = 0;
    double along = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (i > 0)
            length += (vertices[i] - vertices[i - 1]).norm();
        // Here `length` reaches as far as vertex i. With vertices at 0, 4 and 10 and a position of
        // 6 on segment 1, `along` is 4 + 2 = 6, which is past 5. Exactly half does not count, nor
        // does a segment index beyond the vertices.
        if (i == segment)
            along = length + (position - vertices[i]).norm();
    }
    return vertices.size() >= 2 && along > length / 2;
}

std::optional<SegmentMeeting> CadUtils::meetEndSegments(EndSegment& first, EndSegment& second,
                                                        const Eigen::Vector3d& normal, const Eigen::Vector3f& firstPick,
                                                        const Eigen::Vector3f& secondPick) {
    const EndInPlane a(first, normal);
    const EndInPlane b(second, normal);
    const auto meeting = intersectLines2D(a.line(), b.line());
    // One line that already ends at the meeting is no reason to stop, because the other still has
    // to come to it.
    if (!meeting || (a.endsAt(*meeting) && b.endsAt(*meeting)) || !a.canReach(*meeting) || !b.canReach(*meeting))
        return std::nullopt;
    if (a.mustTurn(firstPick, *meeting))
        std::swap(first.s0, first.s1);
    if (b.mustTurn(secondPick, *meeting))
        std::swap(second.s0, second.s1);
    // The swaps changed the caller's segments alone; a and b still describe the ends as they came
    // in. The vertices are not moved here.
    return SegmentMeeting{a.lift(*meeting), b.lift(*meeting)};
}
