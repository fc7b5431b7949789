#include "project/results/volume.h"

#include "geometry/mesh/mesh_edges.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// A position in plan, relative to a mesh's origin.
using Place = Eigen::Vector2f;
using Places = std::vector<Place>;
using Indices = std::vector<std::size_t>;

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
/// Twice the relative tolerance of `samePlace`, so that a search this wide misses nothing.
constexpr float kSamePlaceReach = 2e-5f;
/// How far from the polygon a border vertex may lie, in metres.
constexpr float kEdgeTolerance = 0.001f;

bool samePlace(const Place& a, const Place& b) {
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y());
}

Place placeOf(const PointXYZRGBL& vertex) {
    return {vertex.x, vertex.y};
}

Places placesOf(const MorvaneMesh& mesh, const Indices& vertices) {
    Places places;
    for (const std::size_t vertex : vertices)
        places.push_back(placeOf(mesh.point(vertex)));
    return places;
}

Places placesOf(const MorvaneMesh& mesh, const QPolygonF& worldPolygon) {
    Places places;
    for (const QPointF& corner : worldPolygon)
        places.push_back((Eigen::Vector2d(corner.x(), corner.y()) - mesh.origin().head<2>()).cast<float>());
    return places;
}

/// Finds those of some places whose x lies in a range.
class PlacesByX {
public:
    explicit PlacesByX(const Places& places) {
        for (std::size_t index = 0; index < places.size(); ++index)
            if (places[index].allFinite())
                m_entries.emplace_back(places[index].x(), index);
        std::ranges::sort(m_entries);
    }

    template <class Visit>
    void forEachBetween(float low, float high, Visit visit) const {
        auto entry = std::ranges::lower_bound(m_entries, low, {}, &Entry::first);
        for (; entry != m_entries.end() && entry->first <= high; ++entry)
            visit(entry->second);
    }

private:
    using Entry = std::pair<float, std::size_t>;
    std::vector<Entry> m_entries;
};

/// For each of the few `wanted` places, the first of the many `candidates` that lies there, or `kNone`.
Indices firstAtPlaces(const Places& wanted, const Indices& candidates, const MorvaneMesh& mesh) {
    const PlacesByX byX(wanted);
    Indices found(wanted.size(), kNone);
    for (const std::size_t vertex : candidates) {
        const Place place = placeOf(mesh.point(vertex));
        const float reach = std::abs(place.x()) * kSamePlaceReach;
        byX.forEachBetween(place.x() - reach, place.x() + reach, [&](std::size_t index) {
            if (found[index] == kNone && samePlace(wanted[index], place))
                found[index] = vertex;
        });
    }
    return found;
}

Indices shownVertices(const MorvaneMesh& mesh) {
    Indices vertices(mesh.size());
    std::iota(vertices.begin(), vertices.end(), std::size_t{0});
    return vertices;
}

MorvaneVolume::VertexPairs pairUp(const MorvaneMesh& before, const Indices& verticesBefore, const MorvaneMesh& after,
                                  const Indices& verticesAfter) {
    const Indices partners = firstAtPlaces(placesOf(before, verticesBefore), verticesAfter, after);
    MorvaneVolume::VertexPairs pairs;
    for (std::size_t i = 0; i < partners.size(); ++i)
        if (partners[i] != kNone)
            pairs.emplace_back(verticesBefore[i], partners[i]);
    return pairs;
}

struct Corners {
    QPolygonF polygon;
    Indices vertices;
};

/// The corners of `polygon` that lie on vertices of `mesh`, without repetitions.
Corners cornersOnMesh(const QPolygonF& polygon, const MorvaneMesh& mesh) {
    const Places places = placesOf(mesh, polygon);
    const Indices vertices = firstAtPlaces(places, shownVertices(mesh), mesh);
    Corners corners;
    const Place* previous = nullptr;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (vertices[i] == kNone || (previous && samePlace(*previous, places[i])))
            continue;
        corners.polygon.append(polygon[static_cast<int>(i)]);
        corners.vertices.push_back(vertices[i]);
        previous = &places[i];
    }
    if (corners.polygon.isClosed()) {
        corners.polygon.removeLast();
        corners.vertices.pop_back();
    }
    return corners;
}

float distanceToLine(const Place& place, const Place& start, const Place& end) {
    const Place direction = end - start, offset = place - start;
    const float length = direction.norm();
    return length > 0 ? std::abs(direction.x() * offset.y() - direction.y() * offset.x()) / length : offset.norm();
}

/// For each place the edge of `polygon` on which it lies, or `kNone`. A corner belongs to the edge that it starts.
Indices edgesUnder(const Places& places, const Places& polygon) {
    constexpr float kAtStart = -1;
    const PlacesByX byX(places);
    Indices edges(places.size(), kNone);
    std::vector<float> distances(places.size(), kEdgeTolerance);
    for (std::size_t edge = 0; edge < polygon.size(); ++edge) {
        const Place &start = polygon[edge], &end = polygon[(edge + 1) % polygon.size()];
        const Place margin = Place::Constant(kEdgeTolerance);
        const Eigen::AlignedBox2f bounds(start.cwiseMin(end) - margin, start.cwiseMax(end) + margin);
        byX.forEachBetween(bounds.min().x(), bounds.max().x(), [&](std::size_t index) {
            const Place& place = places[index];
            if (!bounds.contains(place))
                return;
            const float distance = samePlace(place, start) ? kAtStart : distanceToLine(place, start, end);
            if (distance < distances[index]) {
                distances[index] = distance;
                edges[index] = edge;
            }
        });
    }
    return edges;
}

/// The places of `polygon`'s corners, each once, without the first repeated at the end.
Places distinctCorners(const Places& polygon) {
    Places corners;
    for (const Place& place : polygon)
        if (corners.empty() || !samePlace(corners.back(), place))
            corners.push_back(place);
    if (corners.size() > 1 && samePlace(corners.front(), corners.back()))
        corners.pop_back();
    return corners;
}

/// The border vertices of `mesh` that lie on `worldPolygon`, ordered along it, one for each place. A vertex on no edge
/// of it may lie on the straight line that `meshCorners`, its corners on the mesh, draw past a corner that is not on
/// the mesh, and takes its place there. A corner off the mesh, as where the polygon reaches past the surface, so leaves
/// the vertices on its own two edges in their places, and the chain never cuts across the surface between them.
Indices boundaryChain(const MorvaneMesh& mesh, const QPolygonF& worldPolygon, const QPolygonF& meshCorners) {
    const Places polygon = distinctCorners(placesOf(mesh, worldPolygon));
    const Places corners = placesOf(mesh, meshCorners);
    const Indices border = borderVertices(mesh.triangles(), mesh.pointCount());
    const Places places = placesOf(mesh, border);
    const Indices edges = edgesUnder(places, polygon);
    const Indices lines = edgesUnder(places, corners);
    const auto polygonCornerAt = [&](const Place& corner) {
        const auto found = std::ranges::find_if(polygon, [&](const Place& place) { return samePlace(place, corner); });
        return static_cast<std::size_t>(found - polygon.begin());
    };

    std::vector<std::tuple<std::size_t, float, std::size_t>> stations;
    for (std::size_t i = 0; i < border.size(); ++i) {
        if (edges[i] != kNone) {
            stations.emplace_back(edges[i], (places[i] - polygon[edges[i]]).norm(), border[i]);
        } else if (lines[i] != kNone) {
            const Place& start = corners[lines[i]];
            stations.emplace_back(polygonCornerAt(start), (places[i] - start).norm(), border[i]);
        }
    }
    std::ranges::sort(stations);

    Indices chain;
    std::size_t previousEdge = kNone;
    for (const auto& [edge, distance, vertex] : stations) {
        if (edge != previousEdge || !samePlace(placeOf(mesh.point(chain.back())), placeOf(mesh.point(vertex))))
            chain.push_back(vertex);
        previousEdge = edge;
    }
    return chain;
}

} // namespace

MorvaneVolume::MorvaneVolume() {
    setName(tr("new_volume"));
}

void MorvaneVolume::computeCorrespondences() {
    const Corners corners = cornersOnMesh(selectionPolygon, *meshBefore);
    m_cornerPairs = pairUp(*meshBefore, corners.vertices, *meshAfter, shownVertices(*meshAfter));
    m_boundaryPairs = pairUp(*meshBefore, boundaryChain(*meshBefore, selectionPolygon, corners.polygon), *meshAfter,
                             boundaryChain(*meshAfter, selectionPolygon, corners.polygon));
}

Eigen::AlignedBox3d MorvaneVolume::boundingBox() const {
    Eigen::AlignedBox3d box;
    for (const MorvaneMesh* mesh : {meshBefore.get(), meshAfter.get()}) {
        Eigen::AlignedBox3d own = mesh->boundingBox();
        if (own.min() != own.max())
            box.extend(own.translate(mesh->origin() - meshBefore->origin()));
    }
    return box.isEmpty() ? Eigen::AlignedBox3d(Eigen::Vector3d::Zero()) : box;
}
