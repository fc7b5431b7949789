/*
 * Checks clipping of a mesh, a point cloud and an orthophoto against one shared outline that has a
 * notch and a hole. The sources are synthetic terrain about 20 m across, so what must remain
 * follows from plane geometry: an area, a height on a plane, or an inside test point by point.
 * Outline and sources are placed relative to kTerrainOrigin, and results must keep their place in
 * the world. The last test sends all three functions through the same cases of missing, degenerate
 * and halted input.
 */
#include "geometry/primitives/planar.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "support/common/environment.h"
#include "support/terrain/terrain.h"
#include "survey/clipping/clipping.h"

#include <gmock/gmock.h>

using namespace support;

namespace {

/// Concave, with a hole; 172.5 square metres.
const std::vector<QPolygonF> kBoundary = {onTerrain({{2.1, 2.3}, {18.1, 2.3}, {18.1, 17.3}, {10.2, 9.8}, {2.1, 17.3}}),
                                          onTerrain({{5.2, 4.1}, {10.2, 4.1}, {6.3, 7.1}, {5.2, 4.1}})};
// The box is 16 by 15 = 240. The notch, which reaches from the top down to (10.2, 9.8), takes 60
// and the hole takes 7.5, leaving 172.5.
constexpr double kBoundaryArea = 16 * 15 - 16 * 7.5 / 2 - 5 * 3.0 / 2;

// Lying in exactly one ring means inside the outline and not in the hole, because the hole lies
// wholly within the outer ring.
bool isInside(const QPointF& world) {
    return ringContains(kBoundary[0], world) != ringContains(kBoundary[1], world);
}

// A plane, so that vertices created by cutting a triangle must lie on it again and can be checked
// with the same formula.
double slope(double x, double y) {
    return 0.3 * x - 0.1 * y;
}

std::unique_ptr<AbstractImageContainer> imageOfWidth(int width) {
    return std::make_unique<BlankImageContainer>(QSize(width, 1), QImage::Format_RGB32);
}

} // namespace

TEST(ClipMesh, CutsAlongTheBoundaryAndKeepsTheFacing) {
    // One cell per side gives two triangles that hold the whole outline; 100 give 20,000, most of
    // them untouched by it. A facing of -1 reverses the corners, which turns the signed area
    // negative and must survive the cut.
    for (const auto& [cells, facing] : {std::pair(1, 1), {7, -1}, {100, 1}}) {
        const auto source = terrainDsm(cells, 20.0 / cells, slope);
        if (facing < 0)
            std::ranges::for_each(source->triangles(), std::ranges::reverse);
        const auto clipped = clipMesh(kBoundary, *source);
        double area = 0;
        for (std::size_t i = 0; i < clipped->triangleCount(); ++i) {
            const auto [a, b, c] = clipped->triangleCorners(i);
            area += (b - a).cross(c - a).z() / 2;
        }
        EXPECT_NEAR(area, facing * kBoundaryArea, 1e-4);
        EXPECT_EQ(clipped->origin(), kTerrainOrigin);
        // Holds only if neighbouring triangles share their vertices; separate corners would give
        // three vertices per triangle.
        EXPECT_LT(clipped->size(), clipped->triangleCount() + 10);
        for (const PointXYZRGBL& vertex : *clipped)
            ASSERT_NEAR(vertex.z, slope(vertex.x, vertex.y), 1e-5);
    }
}

TEST(ClipMesh, CopiesInnerTrianglesAndTestsWallsAgainstTheOutline) {
    MorvaneMesh source;
    source.setOrigin(kTerrainOrigin);
    const PointXYZRGBL a{.x = 3, .y = 3, .z = 0.1f, .color = qRgb(1, 2, 3), .nz = 1}, b{.x = 4, .y = 3},
        c{.x = 3, .y = 4};
    // Straight above b, so triangle {0, 1, 3} is a wall with no area in plan. It must be kept
    // because of where it stands, not because of its area.
    const PointXYZRGBL aboveB{.x = 4, .y = 3, .z = 5};
    source.storedPoints() = {a, b, c, aboveB, {.x = 10, .y = 15}, {.x = 11, .y = 15}, {.x = 11, .y = 15, .z = 5}};
    // The first triangle is a wall in the notch: inside the bounding box of the outline but
    // outside the outline itself. It must go, with its vertices 4 to 6, while the others keep
    // their order and indices.
    source.triangles() = {{4, 5, 6}, {0, 1, 2}, {0, 1, 3}};
    source.resetHistory();
    const auto clipped = clipMesh(kBoundary, source);
    EXPECT_EQ(clipped->storedPoints(), (MorvaneCloud::Points{a, b, c, aboveB}));
    EXPECT_EQ(clipped->triangles(), (MorvaneMesh::Triangles{{0, 1, 2}, {0, 1, 3}}));
}

TEST(ClipMesh, KeepsTexturesAndUntexturedTriangles) {
    const auto source = terrainDsm(10, 2, slope);
    for (const PointXYZRGBL& vertex : *source)
        source->uvs().push_back({vertex.x / 20, vertex.y / 20});
    source->triangleUvIds() = {source->triangles().begin(), source->triangles().begin() + 100}; // Up to y = 10.
    std::vector<std::int64_t> middleRows(80);
    // Each row of ten cells has 20 triangles, so 20 to 99 cover y = 2 to 10. The first texture has
    // only triangles below y = 2, and the outline starts at 2.3, so that texture must disappear.
    // The image width of 2 tells which one is left.
    std::iota(middleRows.begin(), middleRows.end(), 20);
    source->textures().emplace_back(imageOfWidth(1), std::vector<std::int64_t>{0, 1, 2});
    source->textures().emplace_back(imageOfWidth(2), middleRows);

    const auto clipped = clipMesh(kBoundary, *source);
    ASSERT_EQ(clipped->textures().size(), 1);
    EXPECT_EQ(clipped->texture(0).image->width(), 2);
    EXPECT_EQ(clipped->texture(0).triangles.size(), clipped->triangleUvIds().size());
    // The triangles above y = 10 have no texture and must still reach the tips of the outline.
    EXPECT_NEAR(clipped->boundingBox().max().y(), 17.3, 1e-5);
    for (const std::int64_t index : clipped->texture(0).triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            const MorvaneMesh::Uv uv = clipped->uv(clipped->triangleUvIds(index)[corner]);
            const Eigen::Vector2f place = clipped->triangleCorners(index)[corner].head<2>();
            // Coordinates were set to position / 20, so this also checks those interpolated for
            // new corners.
            ASSERT_LT((20 * Eigen::Vector2f(uv.u, uv.v) - place).norm(), 1e-5);
        }
    }
}

TEST(ClipPointCloud, KeepsExactlyThePointsInsideInOrder) {
    const auto source = terrainCloud(200000, {20, 20}, slope);
    std::vector<double> expected;
    for (std::size_t i = 0; i < source->size(); ++i) {
        // The index serves as the time stamp, so comparing the stamps checks both the choice of
        // points and their order.
        source->gpsTimes().push_back(i);
        if (isInside({source->worldPosition(i).x(), source->worldPosition(i).y()}))
            expected.push_back(i);
    }
    EXPECT_EQ(clipPointCloud(kBoundary, *source)->gpsTimes(), expected);
}

TEST(ClipOrthophoto, KeepsPixelsInPlaceAndClearsTheRest) {
    // Grey rises by 12 per metre, at most about 240 over 20 m, which fits a byte and tells from
    // which x a pixel came.
    const auto brightnessAt = [](const QPointF& world) { return int((world.x() - kTerrainOrigin.x()) * 12); };
    const WorldInfo place = makeWorldInfo(0.125, -0.125, {kTerrainOrigin.x() + 0.01, kTerrainOrigin.y() + 15.02});
    MorvaneDOF::Subimages tiles;
    for (const QRect& rect : MorvaneDOF::tileGrid({160, 120}, 70)) {
        QImage image(rect.size(), QImage::Format_RGB888);
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x)
                image.setPixel(x, y,
                               0x010101 * brightnessAt(place.pixelToWorld(rect.topLeft() + QPointF(x + 0.5, y + 0.5))));
        tiles.emplace_back(std::make_unique<UncompressedImageContainer>(image), rect.topLeft());
    }
    const auto clipped = clipOrthophoto(kBoundary, MorvaneDOF(std::move(tiles), place, "photo"));
    EXPECT_EQ(clipped->name(), "photo");
    // Columns 17 to 144 have centres between x = 2.1 and 18.1, hence 128. The photo ends at y =
    // 15.02, below the tips of the outline, so rows 0 to 101 remain, hence 102.
    EXPECT_EQ(clipped->extent(), QSize(128, 102));

    const QImage image = DofManipulation::toImage(*clipped);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF world = clipped->pixelToWorld(QPointF(x + 0.5, y + 0.5));
            ASSERT_EQ(qAlpha(image.pixel(x, y)), isInside(world) ? 255 : 0) << x << ' ' << y;
        }
    }
    EXPECT_NEAR(qGray(image.pixel(110, 80)), brightnessAt(clipped->pixelToWorld(QPointF(110.5, 80.5))), 1);
}

TEST(Clipping, GivesNothingBesideTheObjectRefusesLinesAndStops) {
    const auto check = [](auto clip, const auto& source) {
        EXPECT_EQ(clip(std::vector{circleOnTerrain({50, 50}, 5, 7)}, source, nullptr), nullptr);
        EXPECT_EQ(clip({}, source, nullptr), nullptr);
        EXPECT_THROW(clip(std::vector{onTerrain({{0, 0}, {5, 5}, {9, 9}})}, source, nullptr), std::invalid_argument);
        Approximator::Root progress;
        // Halted before the call, so each function has to notice it even on these small sources.
        progress.keys().halter().stop();
        EXPECT_THROW(clip(kBoundary, source, &progress), StopError);
    };
    check(clipMesh, *terrainDsm(4, 5, slope));
    check(clipPointCloud, *terrainCloud(100, {20, 20}, slope));
    check(clipOrthophoto,
          *MorvaneDOF::createBlank({20, 20}, 20, makeWorldInfo(1, -1, onTerrain({{0, 20}})[0]), QImage::Format_RGB32));
}
