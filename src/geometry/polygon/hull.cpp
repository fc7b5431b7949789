/*
 * Finds the convex hull of a point set and digs it inwards to a concave outline, working in
 * indices into the caller's points. The convex corners become a ring of edges in a queue, longest
 * first. Each edge taken out is either replaced by two edges through another point or becomes
 * final, so open and final edges together form one closed ring. Once the queue is empty, the final
 * edges are chained back into order.
 */
#include "geometry/polygon/hull.h"

#include "geometry/primitives/planar.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <queue>
#include <set>

namespace Geometry::Hull {
namespace {

QPointF toPointF(const Point& point) {
    return {point.x, point.y};
}

struct Edge {
    Edge(std::span<const Point> points, std::size_t start, std::size_t end)
        : start(start), end(end), line(toPointF(points[start]), toPointF(points[end])) {}

    bool operator<(const Edge& other) const { return line.length() < other.line.length(); }

    std::size_t start;
    std::size_t end;
    QLineF line;
};

/// A point to dig an edge towards. The least is the best.
struct Split {
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    double slope = std::numeric_limits<double>::infinity(); ///< The tangent of the larger of the two base angles.
    double ratio = 0;                                       ///< Of the squared lengths of the two new edges.
    std::size_t index = kNone;

    // Compares in the order of declaration, so slope comes first and ratio second. The index
    // settles ties, which keeps the outcome independent of how the range is divided among threads.
    auto operator<=>(const Split&) const = default;
};

/// The best of the points on or inside the edge whose base angles are both acute.
Split findSplit(std::span<const Point> points, const QLineF& edge) {
    const QPointF along = edge.p2() - edge.p1();
    const auto bestIn = [&](const tbb::blocked_range<std::size_t>& range, Split best) {
        for (std::size_t i = range.begin(); i != range.end(); ++i) {
            const QPointF point = toPointF(points[i]);
            const QPointF fromStart = point - edge.p1();
            const QPointF toEnd = edge.p2() - point;
            // Depth and run both carry the edge's length as a factor, which cancels in their
            // quotient. For an edge of length 10 and a point 4 along it and 2 deep, they are 20
            // and 40, so the slope is 0.5 and the ratio 40 / 20 = 2.
            const double depth = -doubleSignedArea(edge.p1(), edge.p2(), point);
            const double run = std::min(QPointF::dotProduct(fromStart, along), QPointF::dotProduct(toEnd, along));
            // A run of zero rules out the edge's own ends and their duplicates. Equal slopes go
            // on, for the ratio to decide.
            if (depth < 0 || run <= 0 || depth / run > best.slope)
                continue;
            const double first = QPointF::dotProduct(fromStart, fromStart);
            const double second = QPointF::dotProduct(toEnd, toEnd);
            best = std::min(best, {depth / run, std::max(first, second) / std::min(first, second), i});
        }
        return best;
    };
    return tbb::parallel_reduce(tbb::blocked_range<std::size_t>(0, points.size(), 4096), Split(), bestIn,
                                [](const Split& a, const Split& b) { return std::min(a, b); });
}

bool meetsAny(const Edge& edge, const std::vector<Edge>& others) {
    return std::ranges::any_of(others, [&](const Edge& other) {
        return edge.line.intersects(other.line, nullptr) == QLineF::BoundedIntersection;
    });
}

// The edges must form one ring, with a single edge leaving each corner. The walk starts at the
// smallest index.
std::vector<std::size_t> chainEdges(const std::vector<Edge>& edges) {
    std::map<std::size_t, std::size_t> successors;
    for (const Edge& edge : edges)
        successors[edge.start] = edge.end;
    std::vector<std::size_t> ring;
    while (ring.size() < successors.size())
        ring.push_back(ring.empty() ? successors.begin()->first : successors.at(ring.back()));
    return ring;
}

/// The first index of each distinct point, row by row.
std::vector<std::size_t> sortedDistinct(std::span<const Point> points) {
    const auto place = [&](std::size_t i) { return std::pair(points[i].y, points[i].x); };
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    if (!std::ranges::is_sorted(order, {}, place))
        std::ranges::stable_sort(order, {}, place);
    // Equal points stand in index order, so the lowest index survives. findSplit prefers the same
    // one, which lets `used` recognise duplicates of a corner.
    order.erase(std::ranges::unique(order, {}, place).begin(), order.end());
    return order;
}

/// Appends the corners of one side of the convex hull, without the last of `sorted`.
void appendSide(std::span<const Point> points, const std::vector<std::size_t>& sorted, std::vector<std::size_t>& hull) {
    const std::size_t start = hull.size();
    const auto at = [&](std::size_t i) { return toPointF(points[i]); };
    for (const std::size_t i : sorted) {
        // Only strict turns to one side stay, so points along a straight side are dropped. The
        // size check protects the corners of the side appended before.
        while (hull.size() >= start + 2 && doubleSignedArea(at(hull[hull.size() - 2]), at(hull.back()), at(i)) >= 0)
            hull.pop_back();
        hull.push_back(i);
    }
    hull.pop_back();
}

} // namespace

std::vector<std::size_t> calculateConvex(std::span<const Point> points) {
    std::vector<std::size_t> sorted = sortedDistinct(points);
    // A single point would be pushed and popped again by both sides, leaving an empty hull.
    if (sorted.size() < 2)
        return sorted;
    std::vector<std::size_t> hull;
    appendSide(points, sorted, hull);
    std::ranges::reverse(sorted);
    appendSide(points, sorted, hull);
    std::ranges::rotate(hull, std::ranges::min_element(hull));
    return hull;
}

std::vector<std::size_t> calculateConcave(std::span<const Point> points, double edgeFraction) {
    const std::vector<std::size_t> convex = calculateConvex(points);
    std::set<std::size_t> used(convex.begin(), convex.end());
    std::priority_queue<Edge> open;
    double longestFinal = 0;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Edge edge(points, convex[i], convex[(i + 1) % convex.size()]);
        open.push(edge);
        // The edge that closes the ring is not counted: a square with sides of 100 and a fraction
        // of 0.025 gives 3 * 100 * 0.025 = 7.5.
        if (i + 1 < convex.size())
            longestFinal += edge.line.length() * edgeFraction;
    }

    std::vector<Edge> finalEdges;
    const auto dig = [&](const Edge& edge) {
        const std::size_t inner = findSplit(points, edge.line).index;
        // Only the best point is tried; if it is already a corner, the edge stays. Each successful
        // dig uses up a point, so the digging ends.
        if (inner == Split::kNone || used.contains(inner))
            return false;
        const Edge first(points, edge.start, inner), second(points, inner, edge.end);
        if (meetsAny(first, finalEdges) || meetsAny(second, finalEdges))
            return false;
        open.push(first);
        open.push(second);
        used.insert(inner);
        return true;
    };
    while (!open.empty()) {
        const Edge edge = open.top();
        open.pop();
        // A lone point has an edge of length 0 to itself, which is final at once because the limit
        // is 0 too.
        if (edge.line.length() <= longestFinal || !dig(edge))
            finalEdges.push_back(edge);
    }
    return chainEdges(finalEdges);
}

} // namespace Geometry::Hull

QPolygon hullPolygon(std::span<const Geometry::Hull::Point> points) {
    constexpr double kEdgeFraction = 0.025;
    QPolygon polygon;
    // The casts cut off any fraction, so 3.9 becomes 3 and -3.9 becomes -3.
    for (const std::size_t i : Geometry::Hull::calculateConcave(points, kEdgeFraction))
        polygon << QPoint(int(points[i].x), int(points[i].y));
    return polygon;
}
