/*
 * Measures the volumes between two surfaces, either where their selected regions overlap or inside
 * given polygons. Both ways first fill in a missing surface, then pick the triangles of each mesh
 * that matter, and hand them to `measure`, which has them laid over each other and labels the
 * result. Triangles are relative to the origin of their own mesh, while outlines and polygons are
 * in world coordinates, so an origin is added or taken away wherever the two meet. The selections
 * of the given meshes change only as the last step, after all volumes are done.
 */
#include "survey/volume/volume_calculation.h"

#include "core/progress/blocks.h"
#include "geometry/mesh/mesh_vertex_triangles.h"
#include "geometry/polygon/spatial_quad_tree.h"
#include "project/mesh/mesh_cloud.h"
#include "survey/plan/plan_triangle.h"
#include "survey/volume/surface_overlay.h"

#include <QCoreApplication>

namespace {

constexpr int kDifferenceMeshId = -2;

/// The copy of a DSM that stands in for a missing surface, not flattened yet; null when both are there.
MorvaneMeshCloud::Ptr supplyMissingSurface(MorvaneMesh::Ptr& before, MorvaneMesh::Ptr& after) {
    if (before && after)
        return nullptr;
    // When both pointers are null, the cast gives null as well, so the throw below covers that
    // case along with a lone surface of another type.
    const auto* dsm = dynamic_cast<const MorvaneMeshCloud*>(before ? before.get() : after.get());
    if (!dsm)
        throw std::runtime_error("no defined mesh");
    const MorvaneMeshCloud::Ptr copy = createMeshCloud(*dsm);
    // A DSM named "Site" gives "Site (generated)" when the word is not translated. Both values go
    // into one `arg` call, so a "%1" within the mesh name is left alone.
    copy->setName(
        QStringLiteral("%2 (%1)").arg(QCoreApplication::translate("MorVolumeCalculation", "generated"), dsm->name()));
    (before ? after : before) = copy;
    // Returned as well as stored, so that the caller can still change the selection of the copy
    // before flattening it.
    return copy;
}

void labelMeshes(MorvaneVolume& volume, const MorvaneMesh& before, const MorvaneMesh& after) {
    volume.meshBefore->setName(before.name());
    volume.meshBefore->setId(before.id());
    volume.meshAfter->setName(after.name());
    volume.meshAfter->setId(after.id());
    volume.meshDiff->setId(kDifferenceMeshId);
}

MorvaneVolume::Ptr measure(const SurfacePart& before, const SurfacePart& after, const Boundary* boundary,
                           const QPolygonF& selectionPolygon, Approximator::Proxy& progress) {
    MorvaneVolume::Ptr volume = overlaySurfaces(before, after, boundary, progress);
    labelMeshes(*volume, before.mesh, after.mesh);
    volume->selectionPolygon = selectionPolygon;
    // `calculate` passes no boundary but an outline worked out from the selections;
    // `calculateInPolygons` passes its polygon as both.
    volume->selectionPolygonGenerated = boundary == nullptr;
    volume->computeCorrespondences();
    progress.checkHalt();
    return volume;
}

// A coarse choice by bounding boxes: a triangle may pass and still lie outside the polygon, as the
// exact cut is left to the boundary. Triangles without an area in plan, such as vertical ones, are
// dropped because `SurfacePart` may not hold them.
std::vector<std::uint32_t> trianglesNear(const MorvaneMesh& mesh, const QPolygonF& polygon,
                                         Approximator::Proxy& progress) {
    // With a mesh origin at x = 1000, a polygon from 1010 to 1020 is compared as 10 to 20.
    const Eigen::AlignedBox2d bounds = boundsOf(polygon).translate(-mesh.origin().head<2>());
    return indicesWhere<std::uint32_t>(mesh.triangleCount(), *progress.stepper(mesh.triangleCount()),
                                       [&](std::size_t index) {
                                           const PlanTriangle triangle(mesh, index);
                                           return triangle.hasArea() && bounds.intersects(triangle.bounds());
                                       });
}

MorvaneVolume::Ptr volumeInPolygon(const MorvaneMesh& before, const MorvaneMesh& after, const QPolygonF& polygon,
                                   Approximator::Proxy& progress) {
    const auto parts = progress.main({0.03, 0.03, 1});
    const auto nearBefore = trianglesNear(before, polygon, parts->part(0));
    const auto nearAfter = trianglesNear(after, polygon, parts->part(1));
    // The origins of the two meshes may differ. The searches above each used that of their own
    // mesh, but the overlay works at that of `before`.
    const Boundary boundary({&polygon, 1}, before.origin());
    return measure({before, nearBefore}, {after, nearAfter}, &boundary, polygon, parts->part(2));
}

/// For an outline that holds nothing to measure, named, or else counted from 1.
QString outsideMessage(const QString& name, std::size_t number) {
    return QCoreApplication::translate("MorVolumeCalculation", "outline_outside_surfaces")
        .arg(name.isEmpty() ? QString::number(number) : name);
}

/// Connected selected vertices, and the triangles that touch them.
struct SelectedRegion {
    MeshVertexTriangles::Component vertices;
    // Sorted, without repeats, and only those with an area in plan. When none has one, `outline`
    // stays empty too.
    std::vector<std::uint32_t> triangles;
    QPolygonF outline; ///< World x and y.
    // Set by `calculate` through a `RegionOverlap`; decides whether the region stays selected.
    bool gaveVolume = false;
};

// One selected corner is enough, so the triangles reach beyond the selected vertices to their
// unselected neighbours.
std::vector<std::uint32_t> trianglesTouching(const MorvaneMesh& mesh, const MeshVertexTriangles& index,
                                             const MeshVertexTriangles::Component& vertices) {
    std::vector<std::uint32_t> triangles;
    for (const std::uint32_t vertex : vertices)
        std::ranges::copy(index.trianglesOf(vertex), std::back_inserter(triangles));
    // A triangle turns up once for each of its corners in the region, so up to three times.
    // Sorting puts the repeats side by side, which `std::unique` needs; any left over would be
    // passed on as further triangles.
    std::ranges::sort(triangles);
    triangles.erase(std::unique(triangles.begin(), triangles.end()), triangles.end());
    std::erase_if(triangles, [&](std::uint32_t triangle) { return !PlanTriangle(mesh, triangle).hasArea(); });
    return triangles;
}

// `triangles` must not be empty, as the bounds would then stay inside out, with the minimum above
// the maximum.
QPolygonF selectionOutline(const MorvaneMesh& mesh, std::span<const std::uint32_t> triangles,
                           const Approximator::Base& progress) {
    Eigen::AlignedBox2d bounds;
    for (const std::uint32_t index : triangles)
        bounds.extend(PlanTriangle(mesh, index).bounds());
    SpatialQuadTree tree({bounds.min().x(), bounds.min().y(), bounds.sizes().x(), bounds.sizes().y()});
    for (const std::uint32_t index : triangles) {
        progress.checkHalt();
        const auto [a, b, c] = PlanTriangle(mesh, index).corners();
        tree.insert(a, b, c, static_cast<int>(index));
    }
    // The union is made in the small coordinates of the mesh. Only its result moves to the world,
    // where it can be compared with the outline of a mesh with another origin.
    return tree.unite().translated(mesh.origin().x(), mesh.origin().y());
}

std::vector<SelectedRegion> selectedRegions(const MorvaneMesh& mesh, Approximator::Proxy& progress) {
    const MeshVertexTriangles index(mesh.triangles(), mesh.pointCount());
    auto components = index.connectedComponents([&](std::size_t vertex) { return mesh.isPointSelected(vertex); });
    // Each call handles one component and moves it out, so `components` must not be read
    // afterwards.
    return mapBlocks(components.size(), 1, *progress.stepper(components.size()), [&](std::size_t i, std::size_t) {
        SelectedRegion region{std::move(components[i])};
        region.triangles = trianglesTouching(mesh, index, region.vertices);
        // `selectionOutline` needs at least one triangle.
        if (!region.triangles.empty())
            region.outline = selectionOutline(mesh, region.triangles, progress);
        return region;
    });
}

// Refers to elements of the vectors given to `findOverlaps`, which must neither grow nor go away
// while an overlap is in use.
struct RegionOverlap {
    SelectedRegion& before;
    SelectedRegion& after;
    QPolygonF outline;
};

QPolygonF commonOutline(const QPolygonF& first, const QPolygonF& second) {
    if (!boundsOf(first).intersects(boundsOf(second)))
        return {};
    // Qt's tolerances grow with the coordinates.
    const QPointF origin = first.first();
    // With the origin at (500000, 4000000), the point (500010, 4000005) takes part in the
    // intersection as (10, 5) and is moved back afterwards.
    return first.translated(-origin).intersected(second.translated(-origin)).translated(origin);
}

// Tries each region of one surface with each of the other. A region may thus occur in several
// overlaps, which are measured one by one.
std::vector<RegionOverlap> findOverlaps(std::vector<SelectedRegion>& before, std::vector<SelectedRegion>& after,
                                        const Approximator::Base& progress) {
    std::vector<RegionOverlap> overlaps;
    for (SelectedRegion& first : before) {
        for (SelectedRegion& second : after) {
            progress.checkHalt();
            // A closed polygon repeats its first point at the end, so even a triangle has four
            // points. An empty result does not count as closed.
            if (const QPolygonF common = commonOutline(first.outline, second.outline);
                common.isClosed() && common.size() >= 4)
                overlaps.push_back({first, second, common});
        }
    }
    return overlaps;
}

// Vertices of regions without a volume lose their selection. If no region gave one, nothing stays
// selected.
void selectRegionsThatGaveVolumes(MorvaneMesh& mesh, const std::vector<SelectedRegion>& regions) {
    std::vector<std::size_t> vertices;
    for (const SelectedRegion& region : regions)
        if (region.gaveVolume)
            vertices.insert(vertices.end(), region.vertices.begin(), region.vertices.end());
    mesh.clearSelection();
    mesh.setSelected(vertices, true);
}

} // namespace

// The pointers are taken by value, so a generated surface replaces only the local one and the
// caller's stays null.
MorvaneVolume::Vector MorVolumeCalculation::calculate(MorvaneMesh::Ptr before, MorvaneMesh::Ptr after,
                                                      Approximator::Proxy& progress) {
    if (const auto generated = supplyMissingSurface(before, after))
        generated->flatten(&progress.keys().halter());

    const auto parts = progress.main({0.5, 0.5, 1});
    std::vector<SelectedRegion> regionsBefore = selectedRegions(*before, parts->part(0));
    std::vector<SelectedRegion> regionsAfter = selectedRegions(*after, parts->part(1));
    const std::vector<RegionOverlap> overlaps = findOverlaps(regionsBefore, regionsAfter, progress);

    MorvaneVolume::Vector volumes;
    const auto each = parts->part(2).main(overlaps.size());
    for (const RegionOverlap& overlap : overlaps) {
        // `volumes.size()` is read before the new volume is added, so it is the index of the
        // current overlap.
        volumes.push_back(measure({*before, overlap.before.triangles}, {*after, overlap.after.triangles}, nullptr,
                                  overlap.outline, each->part(volumes.size())));
        overlap.before.gaveVolume = overlap.after.gaveVolume = true;
    }
    // Left until here because a stop or an error in the steps above must leave the selections as
    // they were.
    selectRegionsThatGaveVolumes(*before, regionsBefore);
    selectRegionsThatGaveVolumes(*after, regionsAfter);
    return volumes;
}

MorvaneVolume::Vector MorVolumeCalculation::calculateInPolygons(MorvaneMesh::Ptr before, MorvaneMesh::Ptr after,
                                                                const QVector<NamedPolygon>& polygons,
                                                                Approximator::Proxy& progress) {
    QVector<QPolygonF> outlines;
    // All polygons are checked before any costly work, so a degenerate one at the end of the list
    // is found at once.
    for (const NamedPolygon& named : polygons) {
        checkPolygon(named.polygon);
        outlines << named.polygon;
    }
    // The selection marks the measured area and has to be in place before the flattening. All
    // outlines are selected together, so one generated surface serves every polygon.
    if (const auto generated = supplyMissingSurface(before, after)) {
        generated->clearSelection();
        generated->selectInPolygons(outlines, true);
        generated->flatten(&progress.keys().halter());
    }

    MorvaneVolume::Vector volumes;
    const auto each = progress.main(static_cast<std::size_t>(polygons.size()));
    for (const auto& [polygon, name] : polygons) {
        volumes.push_back(volumeInPolygon(*before, *after, polygon, each->part(volumes.size())));
        // Written as a negation so that an area that is not a number throws too. The volume is
        // already in the list, so its size is the number counted from 1. One such outline ends the
        // whole call, and the volumes before it are dropped.
        if (!(volumes.back()->area2D > 0))
            throw std::runtime_error(outsideMessage(name, volumes.size()).toStdString());
        if (!name.isEmpty())
            volumes.back()->setName(name);
    }
    return volumes;
}
