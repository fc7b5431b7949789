/*
 * Answers which parts of a plane lie inside a set of outlines. The constructor turns the polygons
 * into upward edges and files each under every horizontal band it reaches, so that a query looks
 * only at the edges of its own bands. Points and horizontal lines are answered by counting
 * crossings. A convex polygon is cut along the edges that run through it, and then each piece is
 * kept or dropped by testing its centre.
 */
#include "survey/plan/boundary.h"

#include "geometry/primitives/planar.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::size_t kMaxBands = 1024;
/// Just above the rounding of a map coordinate.
constexpr double kTolerance = 1e-8;

Eigen::Vector2d toVector(const QPointF& point) {
    return {point.x(), point.y()};
}

bool spansArea(const QPolygonF& polygon) {
    if (polygon.size() < 3 || !std::ranges::all_of(polygon, [](QPointF p) { return toVector(p).allFinite(); }))
        return false;
    const QPointF start = polygon.first();
    const QPointF far = std::ranges::max(polygon, {}, [&](QPointF p) { return (p - start).manhattanLength(); });
    // Twice a triangle's area divided by its base is its height, so the test asks for a corner
    // more than kTolerance away from the line through start and far. If all corners coincide, both
    // sides are 0 and the answer is false.
    const double margin = kTolerance * QLineF(start, far).length();
    return std::ranges::any_of(polygon, [&](QPointF p) { return std::abs(doubleSignedArea(start, far, p)) > margin; });
}

void splitAlong(const QLineF& edge, std::vector<ConvexPolygon>& pieces) {
    // The count is taken before the loop because the pieces appended in it already lie on one side
    // of the edge.
    for (std::size_t i = 0, count = pieces.size(); i < count; ++i) {
        if (!isCrossedBy(pieces[i], edge, kTolerance))
            continue;
        // The copy has to be made before pieces[i] is cut down to its left part.
        ConvexPolygon right = pieces[i];
        keepLeftOf(right, {edge.p2(), edge.p1()}, kTolerance);
        keepLeftOf(pieces[i], edge, kTolerance);
        if (!right.isEmpty())
            pieces.push_back(right);
    }
}

} // namespace

void checkPolygon(const QPolygonF& polygon) {
    if (!spansArea(polygon))
        throw std::invalid_argument(QCoreApplication::translate("Boundary", "degenerate_polygon").toStdString());
}

Eigen::AlignedBox2d boundsOf(std::span<const QPointF> points) {
    Eigen::AlignedBox2d bounds;
    for (const QPointF& point : points)
        bounds.extend(toVector(point));
    return bounds;
}

Boundary::Boundary(std::span<const QPolygonF> polygons, const Eigen::Vector3d& origin) {
    for (const QPolygonF& polygon : polygons) {
        checkPolygon(polygon);
        const QPolygonF ring = polygon.translated(-origin.x(), -origin.y());
        m_bounds.extend(boundsOf(ring));
        for (int i = 0; i < ring.size(); ++i) {
            // The modulo joins the last corner to the first. In a closed polygon this adds an edge
            // without length, which forEachCrossing never counts.
            const QPointF a = ring[i], b = ring[(i + 1) % ring.size()];
            m_edges.push_back(a.y() <= b.y() ? QLineF(a, b) : QLineF(b, a));
        }
    }
    if (m_edges.empty())
        return;
    m_bands.resize(std::min(4 * m_edges.size(), kMaxBands));
    // Divides by the height of the bounds, so polygons without area must have been refused before.
    m_bandsPerUnit = static_cast<double>(m_bands.size()) / m_bounds.sizes().y();
    for (std::uint32_t edge = 0; edge < m_edges.size(); ++edge)
        for (std::size_t band = bandAt(m_edges[edge].y1()); band <= bandAt(m_edges[edge].y2()); ++band)
            m_bands[band].push_back(edge);
}

// Needs at least one band. With bounds from 0 to 10 and 20 bands, 3.7 falls into band 7, while 10
// and all above it are held to band 19.
std::size_t Boundary::bandAt(double y) const {
    const double last = static_cast<double>(m_bands.size() - 1);
    return static_cast<std::size_t>(std::clamp((y - m_bounds.min().y()) * m_bandsPerUnit, 0.0, last));
}

template <class Visit>
void Boundary::forEachCrossing(double y, Visit visit) const {
    // Without polygons the bounds are empty and nothing gets past this test, so bandAt is not
    // reached without bands. The negated form also turns away a NaN.
    if (!(y >= m_bounds.min().y() && y < m_bounds.max().y()))
        return;
    // The upper end is excluded so that an outline passing through a corner counts once: of edges
    // from 0 to 5 and from 5 to 9, only the second is crossed at 5. Horizontal edges never
    // qualify, which keeps dy from being 0 in the division.
    for (const std::uint32_t index : m_bands[bandAt(y)])
        if (const QLineF& edge = m_edges[index]; edge.y1() <= y && y < edge.y2())
            visit(edge.x1() + (y - edge.y1()) / edge.dy() * edge.dx());
}

bool Boundary::contains(const QPointF& point) const {
    bool inside = false;
    // Each crossing at or to the left of the point flips the answer, which is the odd-even rule.
    forEachCrossing(point.y(), [&](double x) { inside ^= x <= point.x(); });
    return inside;
}

std::vector<double> Boundary::crossingsAt(double y) const {
    std::vector<double> crossings;
    forEachCrossing(y, [&](double x) { crossings.push_back(x); });
    std::ranges::sort(crossings);
    return crossings;
}

std::vector<std::size_t> Boundary::edgesThrough(const ConvexPolygon& polygon) const {
    const Eigen::AlignedBox2d box = boundsOf(polygon);
    std::vector<std::size_t> found;
    if (!m_bounds.intersects(box))
        return found;
    for (std::size_t band = bandAt(box.min().y()), last = bandAt(box.max().y()); band <= last; ++band) {
        for (const std::uint32_t index : m_bands[band]) {
            const QLineF& edge = m_edges[index];
            if (box.intersects(boundsOf(std::array{edge.p1(), edge.p2()})) && isCrossedBy(polygon, edge, kTolerance))
                found.push_back(index);
        }
    }
    // An edge that reaches into several bands is found once in each of them; sorting brings the
    // repeats together for unique.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

Boundary::Overlap Boundary::cut(const ConvexPolygon& polygon, std::vector<ConvexPolygon>& pieces) const {
    pieces.assign(1, polygon);
    for (const std::size_t edge : edgesThrough(polygon))
        splitAlong(m_edges[edge], pieces);

    // No outline runs through a piece any more, so its centre speaks for all of it.
    const auto isOutside = [this](const ConvexPolygon& piece) { return piece.isEmpty() || !contains(centreOf(piece)); };
    // If nothing was outside, the cuts were needless, as where two polygons share an edge, and the
    // uncut polygon is put back.
    if (std::erase_if(pieces, isOutside) == 0) {
        if (pieces.size() > 1)
            pieces.assign(1, polygon);
        return Overlap::Whole;
    }
    return pieces.empty() ? Overlap::None : Overlap::Part;
}
