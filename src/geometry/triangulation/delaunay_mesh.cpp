#include "geometry/triangulation/delaunay_mesh.h"

#include "geometry/triangulation/predicates.h"

#include <algorithm>

namespace algorithms::delaunay {

using Index = DelaunayMesh::Index;

DelaunayMesh::DelaunayMesh(std::vector<QPointF> points)
    : m_points(std::move(points)), m_starts(3), m_twins(3, kNone), m_outgoing(m_points.size(), kNone) {
    const auto count = Index(m_points.size());
    m_starts.reserve(6 * m_points.size());
    m_twins.reserve(6 * m_points.size());
    setTriangle(0, count - 3, count - 2, count - 1);
}

// A vertex on an edge leaves a flat triangle there, which the first flip of that edge removes.
void DelaunayMesh::insertVertex(Index vertex) {
    const Index first = m_lastEdge = locate(vertex);
    const auto added = Index(m_starts.size());
    m_starts.resize(added + 6);
    m_twins.resize(added + 6);
    const std::array<Index, 3> parts = {first, added, added + 3};
    const std::array<Index, 3> corners = {start(first), end(first), apex(first)};
    const std::array<Index, 3> outside = {m_twins[first], m_twins[first + 1], m_twins[first + 2]};
    for (int i = 0; i < 3; ++i) {
        setTriangle(parts[i], corners[i], corners[(i + 1) % 3], vertex);
        link(parts[i], outside[i]);
        link(parts[i] + 1, parts[(i + 1) % 3] + 2);
    }

    m_suspects.assign(parts.begin(), parts.end());
    while (!m_suspects.empty()) {
        const Index edge = m_suspects.back();
        m_suspects.pop_back();
        if (isIllegal(edge)) {
            m_suspects.insert(m_suspects.end(), {edge, m_twins[edge]});
            flip(edge);
        }
    }
}

void DelaunayMesh::insertSegment(Index from, Index to) {
    while (from != to) {
        const Cavity cavity = findCavity(from, to);
        if (!cavity.triangles.empty())
            restoreDelaunay(refill(cavity));
        from = cavity.left.back();
    }
}

std::vector<Triangle> DelaunayMesh::innerTriangles() const {
    std::vector<Triangle> triangles;
    triangles.reserve(m_starts.size() / 3);
    for (Index edge = 0; edge < m_starts.size(); ++edge)
        if (apex(edge) > std::max(start(edge), end(edge)) && apex(edge) < m_points.size() - 3)
            triangles.push_back({start(edge), end(edge), apex(edge)});
    return triangles;
}

int DelaunayMesh::side(Index from, Index to, Index vertex) const {
    return orientation(m_points[from], m_points[to], m_points[vertex]);
}

void DelaunayMesh::setTriangle(Index firstEdge, Index a, Index b, Index c) {
    Index edge = firstEdge;
    for (const Index vertex : {a, b, c}) {
        m_starts[edge] = vertex;
        m_outgoing[vertex] = edge;
        edge = next(edge);
    }
}

void DelaunayMesh::link(Index edge, Index twin) {
    m_twins[edge] = twin;
    if (twin != kNone)
        m_twins[twin] = edge;
}

/// The first half-edge of a triangle that holds the vertex. In a Delaunay triangulation this walk cannot circle.
Index DelaunayMesh::locate(Index vertex) const {
    Index edge = m_lastEdge;
    for (int passed = 0; passed < 3; edge = next(edge), ++passed) {
        if (side(start(edge), end(edge), vertex) < 0) {
            edge = m_twins[edge];
            passed = 0;
        }
    }
    return edge - edge % 3;
}

/// Turns around both ends at once, since one may be the centre of a large fan. There is no full turn around a vertex
/// of the enclosing triangle, which only the higher one can be.
Index DelaunayMesh::findEdge(const VertexPair& ends) const {
    const auto [low, high] = std::minmax(ends.first, ends.second);
    Index forward = m_outgoing[low];
    Index backward = m_outgoing[high];
    while (end(forward) != high && end(backward) != low) {
        forward = nextAroundStart(forward);
        if (nextAroundStart(backward) != kNone)
            backward = nextAroundStart(backward);
    }
    return end(forward) == high ? forward : backward;
}

/// Of four points on one circle the last gets the diagonal, so the result is that of inserting in index order.
bool DelaunayMesh::isIllegal(Index edge) const {
    const Index twin = m_twins[edge];
    if (twin == kNone)
        return false;
    const int inside =
        circleSide(m_points[start(twin)], m_points[end(twin)], m_points[apex(twin)], m_points[apex(edge)]);
    return inside != 0 ? inside > 0 : std::max(apex(edge), apex(twin)) > std::max(start(edge), end(edge));
}

/// Returns the new diagonal. `edge` and its former twin then both face the former apex of `edge`.
DelaunayMesh::VertexPair DelaunayMesh::flip(Index edge) {
    const Index twin = m_twins[edge];
    const Index a = start(edge), b = end(edge), left = apex(edge), right = apex(twin);
    const Index outsideBLeft = m_twins[next(edge)], outsideLeftA = m_twins[previous(edge)];
    const Index outsideARight = m_twins[next(twin)], outsideRightB = m_twins[previous(twin)];
    setTriangle(edge, a, right, left);
    setTriangle(twin, right, b, left);
    link(edge, outsideARight);
    link(previous(edge), outsideLeftA);
    link(twin, outsideRightB);
    link(next(twin), outsideBLeft);
    link(next(edge), previous(twin));
    return {left, right};
}

/// Follows the segment up to the first vertex on it.
DelaunayMesh::Cavity DelaunayMesh::findCavity(Index from, Index to) const {
    Index edge = m_outgoing[from];
    while (side(from, to, end(edge)) > 0 || side(from, to, apex(edge)) <= 0)
        edge = nextAroundStart(edge);
    if (side(from, to, end(edge)) == 0)
        return {.left = {from, end(edge)}};

    Cavity cavity{{edge}, {from, apex(edge)}, {from, end(edge)}};
    for (Index crossed = next(edge); cavity.left.back() != cavity.right.back();) {
        const Index beyond = m_twins[crossed];
        const int apexSide = side(from, to, apex(beyond));
        cavity.triangles.push_back(beyond);
        if (apexSide >= 0)
            cavity.left.push_back(apex(beyond));
        if (apexSide <= 0)
            cavity.right.push_back(apex(beyond));
        crossed = apexSide > 0 ? next(beyond) : previous(beyond);
    }
    std::ranges::reverse(cavity.right);
    return cavity;
}

/// Unlinks the triangles and returns the half-edges that face them from outside.
DelaunayMesh::EdgeMap DelaunayMesh::detach(const std::vector<Index>& triangles) {
    std::vector<Index> neighbours;
    for (const Index first : triangles) {
        for (const Index edge : {first, next(first), previous(first)}) {
            m_starts[edge] = kNone;
            neighbours.push_back(std::exchange(m_twins[edge], kNone));
        }
    }
    EdgeMap facing;
    for (const Index edge : neighbours)
        if (edge != kNone && start(edge) != kNone)
            facing[{start(edge), end(edge)}] = edge;
    return facing;
}

/// Every vertex of a side can see the segment, so cutting off convex corners in one scan triangulates that side.
/// Returns the new edges, without the segment itself.
std::vector<DelaunayMesh::VertexPair> DelaunayMesh::refill(const Cavity& cavity) {
    EdgeMap unpaired = detach(cavity.triangles);
    auto freeSlot = cavity.triangles.begin();
    const auto addTriangle = [&](Index a, Index b, Index c) {
        const Index first = *freeSlot++;
        setTriangle(first, a, b, c);
        for (const Index edge : {first, next(first), previous(first)}) {
            if (const auto twin = unpaired.extract({end(edge), start(edge)}))
                link(edge, twin.mapped());
            else
                unpaired[{start(edge), end(edge)}] = edge;
        }
    };

    std::vector<VertexPair> diagonals;
    for (const std::vector<Index>* chain : {&cavity.left, &cavity.right}) {
        std::vector<Index> open;
        for (const Index vertex : *chain) {
            for (; open.size() >= 2 && side(open.end()[-2], vertex, open.back()) > 0; open.pop_back()) {
                addTriangle(open.end()[-2], vertex, open.back());
                diagonals.emplace_back(open.end()[-2], vertex);
            }
            open.push_back(vertex);
        }
        diagonals.pop_back();
    }
    return diagonals;
}

/// Flips only these edges, so that earlier segments stay.
void DelaunayMesh::restoreDelaunay(std::vector<VertexPair> edges) {
    for (bool changed = true; std::exchange(changed, false);) {
        for (VertexPair& ends : edges) {
            if (const Index edge = findEdge(ends); isIllegal(edge)) {
                ends = flip(edge);
                changed = true;
            }
        }
    }
}

} // namespace algorithms::delaunay
