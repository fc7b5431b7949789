/*
 * Builds a planar graph step by step while points and lines are added. addVertex merges near-equal
 * positions and splits stored segments under a new vertex; addSegment cuts a new stretch at
 * vertices and crossings until the pieces can be stored. Both find their candidates through one
 * fixed grid, whose cells list vertex ids and segments. The segment set and the cell lists change
 * together in store and split, and must stay in step.
 */
#include "mesh/cad/cad_triangulation_graph.h"

#include "geometry/primitives/planar.h"

#include <algorithm>
#include <cmath>

namespace {

/// Relative to the coordinates, and wider than the tolerance of `qFuzzyCompare` for floats.
constexpr double kSearchMargin = 2e-5;
constexpr double kParallelDegrees = 0.01;

// The foot of the perpendicular has to agree with the point itself. The comparison is relative, so
// a coordinate of exactly 0 matches nothing but 0.
bool liesOn(const QPointF& point, const QLineF& segment) {
    const auto foot = projectPointOnSegment(point, segment);
    return foot && qFuzzyCompare(foot->x(), point.x()) && qFuzzyCompare(foot->y(), point.y());
}

std::optional<QPointF> crossingOf(const QLineF& a, const QLineF& b) {
    QPointF crossing;
    // The remainder folds the angle into -90 to 90 degrees, so opposite directions count as
    // parallel too: 179.995 becomes -0.005 and is rejected.
    if (a.intersects(b, &crossing) != QLineF::BoundedIntersection ||
        std::abs(std::remainder(a.angleTo(b), 180)) < kParallelDegrees)
        return std::nullopt;
    return crossing;
}

bool shareVertex(const CadTriangulationGraph::Segment& a, const CadTriangulationGraph::Segment& b) {
    return a.first == b.first || a.first == b.second || a.second == b.first || a.second == b.second;
}

} // namespace

// The grid is declared before the two cell lists, so it is ready when they ask for its cell count.
// It never changes afterwards, which keeps cell numbers valid.
CadTriangulationGraph::CadTriangulationGraph(std::span<const QPointF> sample)
    : m_grid(sample), m_verticesByCell(m_grid.cellCount()), m_segmentsByCell(m_grid.cellCount()) {}

std::size_t CadTriangulationGraph::addVertex(const Eigen::Vector3f& position, QRgb color) {
    // A merged position returns here, so its own height and colour are dropped.
    if (const auto known = findVertex(position))
        return *known;
    const std::size_t vertex = m_vertices.size();
    m_vertices.push_back({.x = position.x(), .y = position.y(), .z = position.z(), .color = color | 0xff000000});
    const QPointF point = plan(vertex);
    m_verticesByCell[m_grid.cellAt(point)].push_back(vertex);
    // segmentsNear returns copies, so split may change the cell lists during this loop.
    for (const Segment& segment : segmentsNear({point, point}))
        if (liesOn(point, line(segment)))
            split(segment, vertex);
    return vertex;
}

void CadTriangulationGraph::addSegment(std::size_t first, std::size_t second) {
    // A stack of pieces still to be placed. With vertex 2 on the stretch 0-1, the pieces 2-1 and
    // 0-2 are pushed, and 0-2 is handled first. Pieces keep their direction, because a crossing
    // takes its colour from the first end.
    for (std::vector<Stretch> pending{{first, second}}; !pending.empty();) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        // A piece may shrink to nothing or repeat a stored segment, for example where two lines
        // overlap.
        if (from == to || m_segments.contains(std::minmax(from, to)))
            continue;
        auto via = findVertexOn({from, to});
        if (!via)
            via = addCrossingOf({from, to});
        if (!via) {
            store(std::minmax(from, to));
            continue;
        }
        pending.emplace_back(*via, to);
        pending.emplace_back(from, *via);
    }
}

std::vector<std::size_t> CadTriangulationGraph::cellsAlong(const QLineF& line) const {
    return m_grid.cellsAlong(line, kSearchMargin * std::max(line.p1().manhattanLength(), line.p2().manhattanLength()));
}

std::optional<std::size_t> CadTriangulationGraph::findVertex(const Eigen::Vector3f& position) const {
    const QPointF point(position.x(), position.y());
    // Several vertices can be within tolerance of one position. Taking the lowest id makes the
    // answer independent of the order of the cells.
    std::optional<std::size_t> lowest;
    for (const std::size_t cell : cellsAlong({point, point}))
        for (const std::size_t vertex : m_verticesByCell[cell])
            if (qFuzzyCompare(m_vertices[vertex].x, position.x()) && qFuzzyCompare(m_vertices[vertex].y, position.y()))
                lowest = std::min(vertex, lowest.value_or(vertex));
    return lowest;
}

// Returns the first match, not the nearest one. Further vertices on the stretch turn up when
// addSegment tries the pieces again.
std::optional<std::size_t> CadTriangulationGraph::findVertexOn(const Stretch& stretch) const {
    for (const std::size_t cell : cellsAlong(line(stretch)))
        for (const std::size_t vertex : m_verticesByCell[cell])
            if (liesOn(plan(vertex), line(stretch)) && divides(vertex, stretch))
                return vertex;
    return std::nullopt;
}

std::vector<CadTriangulationGraph::Segment> CadTriangulationGraph::segmentsNear(const QLineF& line) const {
    std::vector<Segment> segments;
    for (const std::size_t cell : cellsAlong(line))
        std::ranges::copy(m_segmentsByCell[cell], std::back_inserter(segments));
    // A segment is listed in each cell it passes, so duplicates are removed. Sorting also gives an
    // order that does not depend on the grid.
    std::ranges::sort(segments);
    segments.erase(std::unique(segments.begin(), segments.end()), segments.end());
    return segments;
}

/// A crossing may merge with a vertex beside or beyond a segment. Splitting only into shorter pieces comes to an end.
bool CadTriangulationGraph::divides(std::size_t vertex, const Stretch& stretch) const {
    // An end of the stretch does not divide it: on a length of 10 it leaves pieces of 0 and 10,
    // and 10 is not shorter than 10.
    const double whole = line(stretch).length();
    return line({stretch.first, vertex}).length() < whole && line({vertex, stretch.second}).length() < whole;
}

double CadTriangulationGraph::interpolateHeight(const QPointF& point, const Stretch& stretch) const {
    return std::lerp(double(m_vertices[stretch.first].z), double(m_vertices[stretch.second].z),
                     lineParameter(point, line(stretch)));
}

std::optional<std::size_t> CadTriangulationGraph::addCrossingOf(const Stretch& stretch) {
    for (const Segment& other : segmentsNear(line(stretch))) {
        // Segments with a common end already meet in a vertex and need no crossing.
        const auto crossing = shareVertex(stretch, other) ? std::nullopt : crossingOf(line(stretch), line(other));
        if (!crossing)
            continue;
        // The lines may pass at different heights: 4 on one and 6 on the other give a vertex at 5.
        const double height = (interpolateHeight(*crossing, stretch) + interpolateHeight(*crossing, other)) / 2;
        const std::size_t vertex = addVertex(Eigen::Vector3d(crossing->x(), crossing->y(), height).cast<float>(),
                                             m_vertices[stretch.first].color);
        // Rounded to floats, the vertex rarely lies on the other segment.
        split(other, vertex);
        // Where the crossing merged with an end of the stretch, the other segment may be split but
        // the stretch is not, so the search goes on.
        if (divides(vertex, stretch))
            return vertex;
    }
    return std::nullopt;
}

void CadTriangulationGraph::store(const Segment& segment) {
    // A piece can exist already, when the vertex was connected to that end before. The check keeps
    // it from being listed twice in a cell.
    if (m_segments.insert(segment).second)
        for (const std::size_t cell : cellsAlong(line(segment)))
            m_segmentsByCell[cell].push_back(segment);
}

// The segment must be passed as a copy, not as a reference into the set or a cell list, because it
// is still read after being erased from both.
void CadTriangulationGraph::split(const Segment& segment, std::size_t vertex) {
    if (!divides(vertex, segment) || m_segments.erase(segment) == 0)
        return;
    // Vertices never move, so this visits the same cells in which store listed the segment.
    for (const std::size_t cell : cellsAlong(line(segment)))
        std::erase(m_segmentsByCell[cell], segment);
    store(std::minmax(segment.first, vertex));
    store(std::minmax(segment.second, vertex));
}
