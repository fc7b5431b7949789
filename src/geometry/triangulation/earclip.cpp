/*
 * Checks an outline, has it cut into triangles and accepts them only if their area matches that of
 * the outline. Validation comes first because the ear clipper tests nothing itself, and the area
 * comparison afterwards catches a clipping that stopped early or left out a hole. An outline in
 * space is first mapped to flat rings, and the corners of its triangles are translated back to the
 * provider's indices at the end.
 */
#include "geometry/triangulation/earclip.h"

#include "geometry/primitives/planar.h"
#include "geometry/triangulation/ear_clipper.h"
#include "geometry/triangulation/polygon_rings.h"

#include <cmath>
#include <optional>

namespace algorithms::earclip {
namespace {

// Relative to the expected area: an outline of area 1000 may be off by 0.001.
constexpr double kAreaTolerance = 1e-6;

// An empty section stays as an empty polygon, so ring positions match those in the sections.
std::vector<QPolygonF> toPolygons(const SectionList& sections) {
    std::vector<QPolygonF> rings(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i)
        for (const auto& [x, y] : sections[i])
            rings[i] << QPointF(x, y);
    return rings;
}

bool coincide(const QPointF& a, const QPointF& b) {
    return a.x() == b.x() && a.y() == b.y();
}

bool shareEnd(const QLineF& a, const QLineF& b) {
    return coincide(a.p1(), b.p1()) || coincide(a.p1(), b.p2()) || coincide(a.p2(), b.p1()) || coincide(a.p2(), b.p2());
}

bool hasCrossingEdges(const std::vector<QPolygonF>& rings) {
    std::vector<QLineF> edges;
    for (const QPolygonF& ring : rings)
        for (int i = 0; i < ring.size(); ++i)
            edges.emplace_back(ring[i], ring[(i + 1) % ring.size()]);
    // Sorted by left end, the scan for an edge can stop at the first one that starts beyond its
    // right end. For an edge from x = 0 to 2, one that starts at 3 ends the scan, since all later
    // ones start no further left.
    const auto left = [](const QLineF& edge) { return std::min(edge.x1(), edge.x2()); };
    std::ranges::sort(edges, {}, left);
    for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
        const double right = std::max(edge->x1(), edge->x2());
        for (auto other = edge + 1; other != edges.end() && left(*other) <= right; ++other)
            if (!shareEnd(*edge, *other) && edge->intersects(*other, nullptr) == QLineF::BoundedIntersection)
                return true;
    }
    return false;
}

/// For rings that do not cross. Undecided when every vertex of `ring` is one of `around`.
std::optional<bool> liesInside(const QPolygonF& ring, const QPolygonF& around) {
    // A shared vertex lies on the boundary and decides nothing. As the rings do not cross, the
    // first other vertex speaks for the whole ring.
    for (const QPointF& point : ring)
        if (std::ranges::none_of(around, [&](const QPointF& vertex) { return coincide(point, vertex); }))
            return around.containsPoint(point, Qt::OddEvenFill);
    return std::nullopt;
}

bool isFinite(const QPolygonF& ring) {
    // One sum tests both coordinates: an infinity or NaN in either makes it infinite or NaN, and
    // values that come from floats cannot overflow a double here.
    return std::ranges::all_of(ring, [](const QPointF& point) { return std::isfinite(point.x() + point.y()); });
}

bool coversExactly(const std::vector<std::array<std::size_t, 3>>& triangles, const SectionList& sections) {
    const auto rings = toPolygons(sections);
    // Takes sizes without sign, since the input rings may wind either way. There must be at least
    // one ring.
    double expected = std::abs(signedArea(rings[0]));
    for (std::size_t hole = 1; hole < rings.size(); ++hole)
        expected -= std::abs(signedArea(rings[hole]));

    PointSectionProvider2DGeneric<SectionList> points;
    points.setSections(&sections);
    const auto at = [&](std::size_t index) { return QPointF(points.x(index), points.y(index)); };
    double covered = 0;
    for (const auto& [a, b, c] : triangles)
        covered += doubleSignedArea(at(a), at(b), at(c)) / 2;
    return std::abs(covered - expected) <= kAreaTolerance * expected;
}

} // namespace

TriangulationStatus validateSections(const SectionList& sections) {
    using enum TriangulationStatus;
    const auto rings = toPolygons(sections);
    // Has to come first, as NaN would break the sorting of edges and the ring tests below. An
    // empty list passes here and is caught by the next check.
    if (std::ranges::any_of(rings, [](const QPolygonF& ring) { return ring.isEmpty() || !isFinite(ring); }))
        return Degenerate;
    if (rings.empty() || rings[0].size() < 3)
        return TooFewPoints;
    if (hasCrossingEdges(rings))
        return Intersecting;
    // Needs rings that do not cross, so it follows that check. A hole whose vertices are all
    // vertices of the outer ring is undecided and counts as inside.
    for (std::size_t hole = 1; hole < rings.size(); ++hole)
        if (!liesInside(rings[hole], rings[0]).value_or(true))
            return HoleOutside;
    for (std::size_t earlier = 1; earlier < rings.size(); ++earlier)
        for (std::size_t later = earlier + 1; later < rings.size(); ++later)
            if (liesInside(rings[later], rings[earlier]).value_or(false))
                return HoleInHole;
    return Ok;
}

TriangulationResult triangulateSections(const SectionList& sections) {
    TriangulationResult result{validateSections(sections)};
    if (result.status != TriangulationStatus::Ok)
        return result;
    const std::vector<std::size_t> indices = triangulateRings(sections);
    for (std::size_t i = 0; i < indices.size(); i += 3)
        result.triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    // Drops a partial result as a whole, so that callers never get triangles along with a failure.
    if (result.triangles.empty() || !coversExactly(result.triangles, sections))
        return {TriangulationStatus::Degenerate};
    return result;
}

TriangulationResult triangulate(const PointEdgeProvider3DInterface<float>& provider) {
    const PointProviderMappedFrom3D mapped(provider);
    TriangulationResult result = triangulateSections(mapped.sections());
    for (auto& triangle : result.triangles)
        for (std::size_t& corner : triangle)
            corner = mapped.indexMap()[corner];
    return result;
}

} // namespace algorithms::earclip
