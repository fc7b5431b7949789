/*
 * Checks the volume between two surfaces, with fill where the later one is higher and cut where it
 * is lower. It is measured within given outlines or where selected regions of both meshes overlap,
 * and a surface passed as null is spanned over the surroundings of the other. The shapes are
 * planes, boxes and cones whose volumes are known exactly. calculateVolumes also stores its
 * results in the project, and the tests check that a failed or halted run stores none. The last
 * two tests cover the joining of overlay parts and the colouring of thickness.
 */
#include "geometry/primitives/planar.h"
#include "project/mesh/mesh_interface.h"
#include "support/common/environment.h"
#include "support/shapes/shapes.h"
#include "support/terrain/terrain.h"
#include "survey/project_calculations.h"
#include "survey/volume/overlay_mesh.h"
#include "survey/volume/volume_heatmap.h"

#include <gmock/gmock.h>

#include <numbers>

using namespace support;

namespace {

Terrain level(double height) {
    return [=](double, double) { return height; };
}

// Expects one volume: at(0) throws if the calculation returned none. Either mesh may be null, but
// not both in these tests.
MorvaneVolume::Ptr volumeIn(const MorvaneMesh::Ptr& before, const MorvaneMesh::Ptr& after, const QPolygonF& polygon) {
    Approximator::Root progress;
    return MorVolumeCalculation::calculateInPolygons(before, after, {{polygon, {}}}, progress).at(0);
}

/// One way to triangulate the square from (0, 0) to (12, 12).
struct Layout {
    int cells;
    bool jittered = false;
    bool clockwise = false;
    Eigen::Vector3d originShift = Eigen::Vector3d::Zero();

    // Moves the inner vertices if asked and then takes each height anew at the final place, so
    // that a plane stays exact however it is triangulated.
    MorvaneMesh::Ptr meshOf(const Terrain& terrain) const {
        const double step = 12.0 / cells;
        const auto mesh = std::make_shared<MorvaneMesh>(*terrainDsm(cells, step, terrain));
        Dice dice;
        for (PointXYZRGBL& vertex : *mesh) {
            // Vertices on the border are 6 away from the centre and stay put, so the mesh still
            // covers the whole square.
            if (jittered && std::max(std::abs(vertex.x - 6), std::abs(vertex.y - 6)) < 5.99)
                vertex.translate(dice.vector(step / 5));
            vertex.z = static_cast<float>(terrain(vertex.x, vertex.y));
        }
        if (clockwise)
            for (MorvaneMesh::Triangle& triangle : mesh->triangles())
                std::swap(triangle[0], triangle[1]);
        // The surface stays in place while the stored coordinates change. A shift of 1500 m leaves
        // floats a resolution of only about 0.1 mm.
        mesh->shiftOrigin(kTerrainOrigin + originShift);
        return mesh;
    }
};

// Signed: triangles that face down count negative, so a mesh with mixed winding would come out too
// small.
double planArea(const MorvaneMesh& mesh) {
    double area = 0;
    for (std::size_t i = 0; i < mesh.triangleCount(); ++i) {
        const auto [a, b, c] = mesh.triangleCorners(i);
        area += (b - a).cross(c - a).z() / 2;
    }
    return area;
}

// The cone of coneOnSlope is 10 m high and reaches the plane at a distance of 20 m, since it loses
// 1 m in 2 m.
constexpr double kConeVolume = std::numbers::pi * 20 * 20 * 10 / 3;

double coneOnSlope(double x, double y) {
    return 0.1 * x - 0.05 * y + std::max(0.0, 10 - std::hypot(x - 30, y - 30) / 2);
}

std::size_t selectedCount(const MorvaneMesh& mesh) {
    return std::ranges::count_if(mesh, &PointXYZRGBL::isSelected);
}

} // namespace

TEST(Volume, IsExactWhateverTheTriangulationWindingAndOrigin) {
    const QPolygonF square = onTerrain({{1, 1}, {11, 1}, {11, 11}, {1, 11}});
    const std::vector<Layout> layouts = {
        {1}, {12}, {7, true}, {31, true, true, {-3.3, 17.1, -40}}, {240, false, false, {-1500, -1300, 0}}};
    // Each pair is measured in both orders, and also against itself, so no order of fine, coarse,
    // jittered or reversed meshes is special.
    for (const Layout& first : layouts) {
        for (const Layout& second : layouts) {
            SCOPED_TRACE(testing::Message() << first.cells << " against " << second.cells);
            const auto volume =
                volumeIn(first.meshOf(level(0)), second.meshOf([](double x, double) { return x - 6; }), square);
            // The surfaces meet at x = 6. On either side a wedge rises to 5 m over 5 m and is 10 m
            // wide: 5 * 5 / 2 * 10 = 125.
            EXPECT_NEAR(volume->fill, 125, 0.01);
            EXPECT_NEAR(volume->cut, 125, 0.01);
            EXPECT_NEAR(volume->area2D, 100, 0.005);
            // The later surface rises at 45 degrees, so its area is that in plan times sqrt(2).
            EXPECT_NEAR(volume->area3D, 100 * std::numbers::sqrt2, 0.01);
        }
    }
}

TEST(Volume, GivesWeldedMeshesAndSideWalls) {
    const auto before = Layout{7, true}.meshOf(level(2));
    const auto after = Layout{12, false, true, {5, 5, 100}}.meshOf(level(3));
    before->setName("old");
    after->setId(4);
    // The square of 100 less a notch of 10 * 5 / 2 = 25 leaves 75, and the surfaces are 1 m apart.
    const QPolygonF notched = onTerrain({{1.3, 1.3}, {11.3, 1.3}, {11.3, 11.3}, {6.4, 6.3}, {1.3, 11.3}});
    const auto volume = volumeIn(before, after, notched);

    EXPECT_NEAR(volume->fill, 75, 1e-4);
    EXPECT_EQ(volume->cut, 0);
    EXPECT_EQ(volume->selectionPolygon, notched);
    EXPECT_FALSE(volume->selectionPolygonGenerated);
    EXPECT_EQ(volume->meshBefore->name(), "old");
    EXPECT_EQ(volume->meshAfter->id(), 4);
    EXPECT_EQ(volume->meshDiff->id(), -2);
    EXPECT_EQ(volume->cornerPairs().size(), 5);
    // The difference mesh has the thickness as its height, so it lies at 1 and not at 301, while
    // the other two keep world heights.
    for (const auto& [mesh, height] :
         {std::pair(volume->meshBefore, 302), {volume->meshAfter, 303}, {volume->meshDiff, 1}}) {
        // Positive although the later mesh was given clockwise: the results face up whatever the
        // input does.
        EXPECT_NEAR(planArea(*mesh), 75, 1e-3);
        // A welded triangulation has about half as many vertices as triangles; with separate
        // corners it would have three times as many.
        EXPECT_LT(mesh->size(), 0.65 * mesh->triangleCount());
        for (std::size_t i = 0; i < mesh->size(); ++i)
            ASSERT_NEAR(mesh->worldPosition(i).z(), height, 1e-5);
    }
}

TEST(Volume, MeasuresOutlinesWithNearlyParallelAndCrossingSides) {
    const auto before = Layout{1}.meshOf(level(0)), after = Layout{3, true}.meshOf(level(1));
    Dice dice;
    for (int round = 0; round < 300; ++round) {
        // Star-shaped, so that the shoelace area is the truth; every other corner makes a hairline spike or a flat.
        QVector<QPointF> star;
        // Steps are at least 0.1 and the second turn at most 0.001, so the angles keep rising and
        // end before a full turn. Radii of 1 to 5 keep the outline inside the square of 12 m.
        for (double angle = 0; angle < 6.2; angle += dice.between(0.1, 0.6))
            for (const double turn : {0.0, std::pow(10, dice.between(-9, -3))})
                star << QPointF(6, 6) + dice.between(1, 5) * QPointF(std::cos(angle + turn), std::sin(angle + turn));
        ASSERT_NEAR(volumeIn(before, after, onTerrain(star))->fill, signedArea(star), 1e-6);
    }
    // Its long sides cross at 0.002 degrees.
    EXPECT_NEAR(volumeIn(before, after, onTerrain({{1, 5}, {11, 5.0002}, {11, 5}, {1, 5.0002}}))->fill, 0.001, 1e-7);
}

TEST(Volume, SpansTheMissingSurfaceOverTheSurroundings) {
    const auto dsm = terrainDsm(240, 0.25, coneOnSlope);
    dsm->setName("DSM %1");
    // Even the middles of its 50 sides are 24.95 m from the centre, clear of the foot of the cone
    // at 20 m, so the outline touches only the plane around it.
    const QPolygonF circle = circleOnTerrain({30, 30}, 25, 50);

    const auto heap = volumeIn(nullptr, dsm, circle);
    EXPECT_NEAR(heap->fill, kConeVolume, 0.002 * kConeVolume);
    EXPECT_LT(heap->cut, 0.001 * kConeVolume);
    EXPECT_NEAR(heap->area2D, signedArea(circle), 1e-5);
    // The mark %1 in the name is plain text and must come through unchanged.
    EXPECT_EQ(heap->meshBefore->name(), "DSM %1 (generated)");
    // With the surfaces exchanged, the same heap counts as cut.
    EXPECT_NEAR(volumeIn(dsm, nullptr, circle)->cut, heap->fill, 1e-6);
    // Measuring within an outline must not leave a selection on the mesh of the caller.
    EXPECT_EQ(selectedCount(*dsm), 0);

    dsm->selectInPolygons({circle}, true);
    Approximator::Root progress;
    const auto selected = MorVolumeCalculation::calculate(nullptr, dsm, progress);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_NEAR(selected[0]->fill, kConeVolume, 0.002 * kConeVolume);
    // The outline is derived from the selection here, and it may run either way round, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(signedArea(selected[0]->selectionPolygon)), selected[0]->area2D, 1e-4);
}

TEST(Volume, SpansTheMissingSurfaceOverGapsOfTheMeasuredOne) {
    // A gap of 3 m x 3 m on the heap's flank, where the surface model has no heights.
    const auto dsm = terrainDsm(240, 0.25, coneOnSlope);
    // The gap is centred 10 m from the peak, where the heap stands 5 m above the ground. If its
    // rim counted as surroundings, the spanned surface would be lifted off the ground.
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < dsm->size(); ++i)
        if (std::max(std::abs(dsm->point(i).x - 40), std::abs(dsm->point(i).y - 30)) > 1.5)
            kept.push_back(i);
    dsm->keepPoints(kept);
    const auto ground = terrainDsm(240, 0.25, [](double x, double y) { return 0.1 * x - 0.05 * y; });
    const QPolygonF circle = circleOnTerrain({30, 30}, 25, 50);

    // Spanned over the ground around the heap, the missing surface is that ground, whatever the gap.
    const auto onGround = volumeIn(ground, dsm, circle);
    const auto spanned = volumeIn(nullptr, dsm, circle);
    EXPECT_NEAR(spanned->fill, onGround->fill, 1e-3);
    EXPECT_LT(spanned->cut, 1e-3);
    EXPECT_NEAR(spanned->area2D, onGround->area2D, 1e-6);

    dsm->selectInPolygons({circle}, true);
    Approximator::Root progress;
    const auto selected = MorVolumeCalculation::calculate(nullptr, dsm, progress);
    ASSERT_EQ(selected.size(), 1);
    // The same must hold when the outline comes from a selection, which has the gap inside it.
    EXPECT_LT(selected[0]->cut, 1e-3);
}

TEST(Volume, ComesFromEachOverlapOfSelectedRegions) {
    const auto before = terrainDsm(20, 1, level(0)), after = terrainDsm(40, 0.5, level(2));
    const auto box = [](double x, double y, double width, double height) {
        return onTerrain(QPolygonF(QRectF(x, y, width, height)));
    };
    // The boxes select nodes, and the region is made of the triangles around them. In the first, x
    // = 2 to 4 gives a region from 1 to 5. The third box has no counterpart in the other mesh.
    before->selectInPolygons({box(1.5, 1.5, 3, 7), box(9.5, 1.5, 5, 7), box(2.5, 15.5, 2, 2)}, true);
    after->selectInPolygons({box(-1, 3.25, 22, 3.5)}, true);

    MorvaneProject project;
    Approximator::Root progress;
    const auto volumes = calculateVolumes(project, before, after, progress);
    ASSERT_EQ(volumes.size(), 2);
    // The later region spans y = 3 to 7. It shares 4 by 4 m with the first box and 6 by 4 m with
    // the second, each 2 m high.
    EXPECT_NEAR(volumes[0]->fill, 2 * 4 * 4, 1e-9);
    EXPECT_NEAR(volumes[1]->fill, 2 * 6 * 4, 1e-9);
    EXPECT_TRUE(volumes[0]->selectionPolygonGenerated);
    EXPECT_EQ(volumes[0]->selectionPolygon.boundingRect(), box(1, 3, 4, 4).boundingRect());
    EXPECT_EQ(project.volumes().objects(), volumes);
    // Only the nodes of the two measured regions remain selected; the four of the third box, which
    // gave no volume, do not.
    EXPECT_EQ(selectedCount(*before), 3 * 7 + 5 * 7);

    after->clearSelection();
    Approximator::Root again;
    EXPECT_TRUE(MorVolumeCalculation::calculate(before, after, again).empty());
    // Without any overlap the whole selection is cleared.
    EXPECT_EQ(selectedCount(*before), 0);
}

TEST(Volume, CountsOnlyWhatBothSurfacesCover) {
    const auto before = terrainDsm(10, 1, level(0)), after = terrainDsm(10, 1, level(1));
    after->setOrigin(kTerrainOrigin + Eigen::Vector3d(4, 0, 0));
    after->addPoint({.z = 50}, true); // The top of a wall.
    // The new point is the last one, so its index is known only after it was added. The wall has
    // no area in plan and must not add to the volume.
    after->triangles().push_back({0, 2, static_cast<std::uint32_t>(after->size() - 1)});

    MorvaneProject project;
    const auto measure = [&](const QVector<NamedPolygon>& polygons) {
        Approximator::Root progress;
        return calculateVolumes(project, before, after, polygons, progress);
    };
    const NamedPolygon all{circleOnTerrain({5, 5}, 30, 9), "all"};
    // An outline beside the surfaces holds no volume, which is no result.
    for (const QString& name : {QString("beside"), QString()})
        EXPECT_THAT(
            [&] {
                // The outline that fails comes second. Without a name it is called by its
                // position, counted from 1, hence "2".
                measure({all, {circleOnTerrain({50, 5}, 3, 9), name}});
            },
            testing::ThrowsMessage<std::runtime_error>(
                testing::HasSubstr(QString("“%1” lies outside").arg(name.isEmpty() ? "2" : name).toStdString())));
    // The first outline was valid, yet nothing is stored: the outlines succeed together or not at
    // all.
    EXPECT_TRUE(project.volumes().empty());

    const auto volumes = measure({all});
    EXPECT_EQ(project.volumes().objects(), volumes);
    EXPECT_EQ(volumes.at(0)->name(), "all");
    // The later surface starts 4 m further along, so both cover 6 by 10 m, with 1 m between them.
    EXPECT_NEAR(volumes[0]->fill, 60, 1e-9);
}

TEST(Volume, RefusesBadInputAndStops) {
    const auto mesh = Layout{4}.meshOf(level(0));
    const QPolygonF circle = circleOnTerrain({5, 5}, 3, 9);
    EXPECT_THROW(volumeIn(nullptr, mesh, circle), std::runtime_error);
    // No corners, too few, all on one line, and one that is not a number. In the third, rounding
    // may leave an area that is not exactly zero, and it must be refused all the same.
    for (const QVector<QPointF>& corners : std::vector<QVector<QPointF>>{
             {}, {{0, 0}, {1, 1}}, {{0, 0}, {1.1, 2.2}, {3.3, 6.6}, {0, 0}}, {{0, 0}, {1, 0}, {1, qQNaN()}}})
        EXPECT_THROW(volumeIn(mesh, mesh, onTerrain(corners)), std::invalid_argument);

    MorvaneProject project;
    Approximator::Root progress;
    // Halts at the first report of progress, so the calculation is stopped while it runs and not
    // before it starts.
    QObject::connect(&progress, &Approximator::Base::progressChanged, [&] { progress.keys().halter().stop(); });
    EXPECT_THROW(calculateVolumes(project, mesh, mesh, {{circle, {}}}, progress), StopError);
    EXPECT_TRUE(project.volumes().empty());
}

TEST(Volume, JoinsPartsOfTheOverlayAsAddingThemInTurnWould) {
    // Few places and heights that differ by about the welding tolerance, so that vertices meet within and across parts.
    std::mt19937 random(7);
    const auto vertex = [&] {
        const auto coordinate = [&] { return static_cast<float>(std::uniform_int_distribution(0, 40)(random)); };
        const auto height = [&] { return std::uniform_int_distribution(0, 3)(random) * 0.0007f; };
        return OverlayMesh::Vertex{coordinate(), coordinate(), height(), height(), 0, 0};
    };
    std::vector<OverlayMesh> parts(23);
    for (OverlayMesh& part : parts)
        for (int i = std::uniform_int_distribution(0, 400)(random); i > 0; --i)
            part.addTriangle(vertex(), vertex(), vertex());

    // Has to be built before the join, which empties the parts. Adding one triangle after another
    // sets the order of vertices and triangles that the join must reproduce.
    OverlayMesh inTurn;
    for (const OverlayMesh& part : parts)
        for (const auto& [a, b, c] : part.triangles())
            inTurn.addTriangle(part.vertices()[a], part.vertices()[b], part.vertices()[c]);
    Approximator::Root progress;
    const OverlayMesh joined = OverlayMesh::join(parts, progress);

    ASSERT_EQ(joined.vertices().size(), inTurn.vertices().size());
    // A part has 200 triangles on average and so about 600 corners; fewer than half may remain.
    EXPECT_LT(joined.vertices().size(), 23 * 300) << "some vertices were welded";
    // Compared bit by bit: a vertex that is merely within the welding tolerance is not good
    // enough.
    for (std::size_t i = 0; i < joined.vertices().size(); ++i)
        EXPECT_EQ(std::memcmp(&joined.vertices()[i], &inTurn.vertices()[i], sizeof(OverlayMesh::Vertex)), 0) << i;
    EXPECT_EQ(joined.triangles(), inTurn.triangles());
    EXPECT_TRUE(std::ranges::all_of(parts, [](const OverlayMesh& part) { return part.vertices().empty(); }));
}

TEST(VolumeHeatmap, ColoursFillAndCutByThickness) {
    const auto difference = terrainDsm(1, 8, [](double x, double) { return x - 4; });
    // With the origin at height 0 the z of the mesh is the thickness itself, from -4 m at x = 0 to
    // 4 m at x = 8.
    difference->setOrigin({kTerrainOrigin.x(), kTerrainOrigin.y(), 0});
    const MeshRayIntersection caster(*difference);
    const VerticalLineIntersectionCalculator<double> thickness(&caster);
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), black = qRgb(0, 0, 0);
    const HeatmapRanges ranges{.fill = {1.499, 2.4, green, red}, .cut = {1, 1.2, green, blue}};
    VolumeHeatmapGenerator generator{
        &ranges, &thickness, {kTerrainOrigin.x() + 0.5, kTerrainOrigin.y() + 1, 9, 6}, {9, 12}};

    const QImage image = generator.generateVolumeHeatmap();
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(11));
    // Column i shows the thickness at x = 0.5 + i, from -3.5 upwards. Cuts of 3.5 to 1.5 exceed
    // 1.2 and are blue; 0.5 is below both ranges and black. A fill of 1.5 is just above 1.499,
    // still green, and from 2.5 on it is red. The last column lies at 8.5, beside the mesh, and
    // stays transparent.
    EXPECT_THAT(std::vector(row, row + 9), testing::ElementsAre(blue, blue, blue, black, black, green, red, red, 0));

    generator.imageSize = {0, 5};
    EXPECT_TRUE(generator.generateVolumeHeatmap().isNull());
    // The image size is still empty here, so missing ranges are reported even when there is
    // nothing to draw.
    generator.ranges = nullptr;
    EXPECT_THROW(generator.generateVolumeHeatmap(), std::runtime_error);
}
