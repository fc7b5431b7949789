/*
 * Lays 3D points flat on a fitted plane and walks their edges to get the rings of a polygon. The
 * constructor runs it all: extractRings hands the flat points and the provider's edges to an
 * OutlineGraph, which merges points and splits edges as it is built. takeRings then traces the
 * outline, takes out its edges and traces what remains as holes. It uses up the edges but keeps
 * the vertices, so the vertex numbers in the rings can still be looked up afterwards.
 */
#include "geometry/triangulation/polygon_rings.h"

#include "geometry/fitting/plane_fit.h"
#include "geometry/primitives/planar.h"
#include "geometry/primitives/vectors.h"

#include <optional>
#include <set>

namespace algorithms::earclip {
namespace {

constexpr double kOnEdgeDistance = 1e-5;

using Ring = std::vector<std::size_t>;
using Edge = std::pair<std::size_t, std::size_t>;

bool nearlyEqual(double a, double b) {
    constexpr double kZeroBelow = 1e-6;
    // The relative test fails next to zero: 0 and 5e-7 are not fuzzily equal, so two values below
    // 1e-6 pass first.
    return std::max(std::abs(a), std::abs(b)) < kZeroBelow || qFuzzyCompare(float(a), float(b));
}

/// Takes out the steps along which a trace ran into a dangling chain and back.
Ring withoutDanglingChains(const Ring& traced) {
    Ring ring;
    for (const std::size_t vertex : traced) {
        // A return to the vertex before last drops the tip between them: a b c b d becomes a b,
        // then a b d.
        if (ring.size() >= 2 && ring[ring.size() - 2] == vertex)
            ring.pop_back();
        else
            ring.push_back(vertex);
    }
    // The ring is closed, so a chain can also lie across its ends. In a b c a x the tip x hangs on
    // the first vertex, and the last two go. In a b c d b the first vertex is itself the tip,
    // which leaves b c d.
    while (ring.size() > 2) {
        if (ring[ring.size() - 2] == ring.front()) {
            ring.resize(ring.size() - 2);
        } else if (ring.back() == ring[1]) {
            ring.pop_back();
            ring.erase(ring.begin());
        } else {
            break;
        }
    }
    return ring;
}

/// The distinct points of an outline and the edges between them. No vertex is its own neighbour.
class OutlineGraph {
public:
    struct Vertex {
        QPointF position; ///< Rounded to single precision.
        std::size_t source;
        std::set<std::size_t> neighbours;
    };

    OutlineGraph(const std::vector<Eigen::Vector3d>& points, const std::vector<Edge>& edges) {
        std::vector<std::size_t> vertexOfPoint;
        for (std::size_t i = 0; i < points.size(); ++i)
            vertexOfPoint.push_back(findOrAdd({float(points[i].x()), float(points[i].y())}, i));
        // Pairs are stored with the smaller number first, so an edge given in both directions
        // counts once.
        std::set<Edge> merged;
        for (const auto& [from, to] : edges)
            if (from < points.size() && to < points.size() && vertexOfPoint[from] != vertexOfPoint[to])
                merged.insert(std::minmax(vertexOfPoint[from], vertexOfPoint[to]));
        addSplitEdges(std::move(merged));
    }

    const Vertex& vertex(std::size_t index) const { return m_vertices[index]; }

    /// Uses up the edges.
    std::vector<Ring> takeRings() {
        const Ring outline = traceLeftmostRing();
        if (outline.empty())
            return {};
        // The cleaned copy goes out, while `outline` stays whole: the removal below needs the
        // dangling steps too.
        std::vector<Ring> rings = {withoutDanglingChains(outline)};
        // Must come before the removal, which leaves vertices of the outline without neighbours;
        // they would pass for lone points.
        for (std::size_t i = 0; i < m_vertices.size(); ++i)
            if (m_vertices[i].neighbours.empty())
                rings.push_back({i});
        for (std::size_t i = 0; i < outline.size(); ++i)
            removeEdge(outline[i], outline[(i + 1) % outline.size()]);
        for (Ring hole = traceLeftmostRing(); !hole.empty(); hole = traceLeftmostRing()) {
            // The whole connected part goes, inner edges included, so it gives a single hole.
            removeConnectedEdges(hole.front());
            rings.push_back(std::move(hole));
        }
        return rings;
    }

private:
    const QPointF& position(std::size_t index) const { return m_vertices[index].position; }

    std::size_t findOrAdd(const QPointF& point, std::size_t source) {
        for (std::size_t i = 0; i < m_vertices.size(); ++i)
            if (nearlyEqual(position(i).x(), point.x()) && nearlyEqual(position(i).y(), point.y()))
                return i;
        m_vertices.push_back({point, source});
        return m_vertices.size() - 1;
    }

    /// Both parts must be shorter than the edge, so that splitting comes to an end.
    std::optional<std::size_t> findVertexOn(const Edge& edge) const {
        const QLineF line(position(edge.first), position(edge.second));
        for (std::size_t i = 0; i < m_vertices.size(); ++i) {
            if (pointToSegmentDistance(position(i), line) >= kOnEdgeDistance)
                continue;
            const double before = QLineF(line.p1(), position(i)).length();
            const double after = QLineF(position(i), line.p2()).length();
            // The edge's own ends fail the first test, as one distance is 0. On an edge of length
            // 10, a vertex 4 along gives 4 and 6 and is taken.
            if (std::min(before, after) >= kOnEdgeDistance && std::max(before, after) < line.length())
                return i;
        }
        return std::nullopt;
    }

    void addSplitEdges(std::set<Edge> pending) {
        while (!pending.empty()) {
            const Edge edge = pending.extract(pending.begin()).value();
            if (const auto middle = findVertexOn(edge)) {
                pending.insert(std::minmax(edge.first, *middle));
                pending.insert(std::minmax(edge.second, *middle));
            } else {
                m_vertices[edge.first].neighbours.insert(edge.second);
                m_vertices[edge.second].neighbours.insert(edge.first);
            }
        }
    }

    void removeEdge(std::size_t a, std::size_t b) {
        m_vertices[a].neighbours.erase(b);
        m_vertices[b].neighbours.erase(a);
    }

    void removeConnectedEdges(std::size_t start) {
        for (std::vector<std::size_t> pending = {start}; !pending.empty();) {
            // Taking the set away also marks the vertex as visited, so a cycle cannot keep the
            // loop going.
            const std::set<std::size_t> neighbours = std::exchange(m_vertices[pending.back()].neighbours, {});
            pending.pop_back();
            pending.insert(pending.end(), neighbours.begin(), neighbours.end());
        }
    }

    std::optional<std::size_t> leftmostConnectedVertex() const {
        const auto key = [&](std::size_t i) { return std::pair(position(i).x(), -position(i).y()); };
        std::optional<std::size_t> leftmost;
        for (std::size_t i = 0; i < m_vertices.size(); ++i)
            if (!m_vertices[i].neighbours.empty() && (!leftmost || key(i) < key(*leftmost)))
                leftmost = i;
        return leftmost;
    }

    /// A neighbour straight along `direction` comes last, so a walk turns back only at a dead end.
    std::size_t nextClockwise(std::size_t current, const QPointF& direction) const {
        // `current` needs a neighbour, as the minimum of an empty range is undefined. The trace
        // arrives along edges stored at both ends, so it has one.
        return std::ranges::min(m_vertices[current].neighbours, {}, [&](std::size_t neighbour) {
            return clockwiseAngle(direction, position(neighbour) - position(current));
        });
    }

    /// Walks around the outside of the leftmost connected part. Empty when there is none or the walk does not close.
    Ring traceLeftmostRing() const {
        const auto start = leftmostConnectedVertex();
        if (!start)
            return {};
        // With y upwards, no neighbour lies left of the start or straight above it, so turning
        // clockwise from straight down meets the outermost edge first.
        const Edge first(*start, nextClockwise(*start, {0, -1}));
        Ring ring;
        std::set<Edge> walked;
        Edge edge = first;
        // Directed edges are remembered, not vertices, because the walk may pass a vertex several
        // times, as where two loops touch.
        while (walked.insert(edge).second) {
            const auto [previous, current] = edge;
            ring.push_back(previous);
            edge = {current, nextClockwise(current, position(previous) - position(current))};
        }
        return edge == first ? ring : Ring();
    }

    std::vector<Vertex> m_vertices;
};

} // namespace

std::vector<Eigen::Vector3d> mapToPlane(std::span<const Eigen::Vector3d> points) {
    const Plane3d plane = fitPlane(points, Eigen::Vector3d::Zero(), false).value();
    const Eigen::Vector3d normal = plane.normal();
    const Eigen::Vector3d u = anyPerpendicular(normal);
    const Eigen::Vector3d v = normal.cross(u);
    const Eigen::Vector3d origin = plane.projection(points[0]);
    std::vector<Eigen::Vector3d> mapped;
    for (const Eigen::Vector3d& point : points) {
        const Eigen::Vector3d offset = point - origin;
        mapped.emplace_back(offset.dot(v) / v.squaredNorm(), offset.dot(u) / u.squaredNorm(), offset.dot(normal));
    }
    return mapped;
}

PointProviderMappedFrom3D::PointProviderMappedFrom3D(const PointEdgeProvider3DInterface<float>& provider) {
    extractRings(provider);
    // The base gets the address of a member, which ties it to this very object; the class cannot
    // be copied.
    setSections(&m_rings);
}

void PointProviderMappedFrom3D::extractRings(const PointEdgeProvider3DInterface<float>& provider) {
    std::vector<Eigen::Vector3d> points;
    for (std::size_t i = 0; i < provider.size(); ++i)
        points.emplace_back(provider.x(i), provider.y(i), provider.z(i));
    // Leaves both members empty. One bad point rejects them all: skipping it would shift the
    // indices that the edges use.
    if (points.size() < 3 || !std::ranges::all_of(points, [](const auto& point) { return point.allFinite(); }))
        return;
    OutlineGraph graph(mapToPlane(points), provider.edges());
    for (const Ring& ring : graph.takeRings()) {
        auto& section = m_rings.emplace_back();
        for (const std::size_t index : ring) {
            const OutlineGraph::Vertex& vertex = graph.vertex(index);
            section.push_back({float(vertex.position.x()), float(vertex.position.y())});
            // The numbers run on across the sections: after an outline of four, a lone point has
            // number 4.
            m_indexMap.push_back(vertex.source);
        }
    }
}

} // namespace algorithms::earclip
