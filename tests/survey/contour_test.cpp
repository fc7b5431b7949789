/*
 * Checks the contour calculation on whole meshes, the simplification of its result, and
 * traceLevel, which joins loose segments into polylines. The lines of a result are grouped by the
 * number of the multiple, so at an equidistance of 0.5 the key 601 means 300.5 m. Points are
 * stored relative to the origin of the contours, whereas levels count world heights. The expected
 * values come from a cone with known radii, from GDAL, and from tiny meshes worked out by hand.
 */
#include "support/common/environment.h"
#include "support/terrain/terrain.h"
#include "survey/contour/contour_lines_calculation.h"
#include "survey/contour/level_tracing.h"

#include <QLocale>
#include <gmock/gmock.h>

using namespace support;

namespace {

using Polyline = MorvaneContourLines::Polyline;

MorvaneContourLines::Ptr contoursOf(const MorvaneMesh::Ptr& mesh, double equidistance) {
    MorContourLinesCalculation calculation;
    calculation.setMesh(mesh);
    calculation.setEquidistance(equidistance);
    Approximator::Root progress;
    return calculation.calculate(progress);
}

// Adds up lengths in space, which equal those in plan because a contour line is level.
double lengthOf(const std::vector<Polyline>& lines) {
    double length = 0;
    for (const Polyline& line : lines)
        for (std::size_t i = 1; i < line.size(); ++i)
            length += (line[i] - line[i - 1]).norm();
    return length;
}

// The peak is at 310.4 m and the foot at 300.1 m, so at an equidistance of 1 the levels 301 to 310
// cut it. The origin is moved far away by an amount that is no whole number in height, so levels
// counted from local z instead of world height would come out wrong.
MorvaneMesh::Ptr distantCone() {
    const auto cone = terrainDsm(
        200, 0.25, [](double x, double y) { return std::max(0.0, 10.3 - std::hypot(x - 25, y - 25) / 2) + 0.1; });
    cone->shiftOrigin(kTerrainOrigin - Eigen::Vector3d(3000, 2000, 0.37));
    return cone;
}

// Needs contours at an equidistance of 1, where the key of a level equals its height in metres.
void expectCircles(const MorvaneContourLines& contours, double tolerance) {
    ASSERT_EQ(contours.lines.size(), 10);
    for (const auto& [level, lines] : contours.lines) {
        ASSERT_EQ(lines.size(), 1) << level;
        EXPECT_EQ(lines[0].front(), lines[0].back());
        for (const Eigen::Vector3f& point : lines[0]) {
            const Eigen::Vector3d place = contours.origin + point.cast<double>() - kTerrainOrigin;
            ASSERT_NEAR(place.z() + kTerrainOrigin.z(), level, 0.001);
            // The flank falls 1 m in 2 m, so the level 301 has a radius of 2 * 9.4 = 18.8 m and
            // stays within the 25 m to the border.
            ASSERT_NEAR(std::hypot(place.x() - 25, place.y() - 25), 2 * (310.4 - level), tolerance);
        }
    }
}

} // namespace

TEST(Contours, CloseRoundAConeFarFromItsOrigin) {
    const auto contours = contoursOf(distantCone(), 1);
    expectCircles(*contours, 0.03);

    contours->setName("mine");
    Approximator::Root progress;
    const auto simple = MorContourLinesCalculation::simplify({}, contours, progress);
    expectCircles(*simple, 0.05);
    EXPECT_EQ(simple->name(), "mine");
    // Fewer than a tenth of the points may remain, while the circles above still have to hold
    // within 0.05 m.
    EXPECT_LT(simple->lines[301][0].size(), contours->lines[301][0].size() / 10);
}

TEST(Contours, AreAsLongAsThoseOfGdal) {
    // Without the constant 0.0137 the whole border x = 0 would lie at exactly 300 m, itself a
    // level.
    const auto dsm = terrainDsm(
        150, 0.5, [](double x, double y) { return 3 * std::sin(x / 7) * std::cos(y / 5) + 0.031 * x + 0.0137; });
    const QTemporaryDir folder;
    // The nodes are written column by column and read by numpy row by row. On this square grid a
    // swap of the axes only mirrors the lines and leaves their lengths alone.
    const Eigen::MatrixXd heights = dsm->grid().array() + kTerrainOrigin.z();
    writeBytes(folder.filePath("heights"), {reinterpret_cast<const char*>(heights.data()), int(8 * heights.size())});
    // GDAL draws on to the rim of the outer cells, half a cell beyond our last nodes.
    const ToolResult gdal = runPython(R"(
import sys, collections, numpy
from osgeo import gdal, ogr
raster = gdal.GetDriverByName('MEM').Create('', 151, 151, 1, gdal.GDT_Float64)
raster.SetGeoTransform([-0.25, 0.5, 0, -0.25, 0, 0.5])
raster.GetRasterBand(1).WriteArray(numpy.fromfile(sys.argv[1]).reshape(151, 151))
source = ogr.GetDriverByName('Memory').CreateDataSource('')
layer = source.CreateLayer('contours')
layer.CreateField(ogr.FieldDefn('height', ogr.OFTReal))
gdal.ContourGenerate(raster.GetRasterBand(1), 0.5, 0, [], 0, 0, layer, -1, 0)
nodes = ogr.CreateGeometryFromWkt('POLYGON((0 0, 75 0, 75 75, 0 75, 0 0))')
lengths = collections.Counter()
for line in layer:
    lengths[round(line['height'] * 2)] += line.geometry().Intersection(nodes).Length()
for level, length in lengths.items():
    print(level, length))",
                                      {folder.filePath("heights")});
    ASSERT_EQ(gdal.exitCode, 0) << gdal.errors.toStdString();

    const auto contours = contoursOf(dsm, 0.5);
    const QStringList rows = gdal.output.split('\n', Qt::SkipEmptyParts);
    // Both must find the same levels; the script prints round(height * 2), the same key as here.
    ASSERT_EQ(rows.size(), contours->lines.size());
    for (const QString& row : rows) {
        const double expected = row.section(' ', 1).toDouble();
        EXPECT_NEAR(lengthOf(contours->lines.at(row.section(' ', 0, 0).toInt())), expected, 0.01 * expected);
    }
}

TEST(Contours, HandleLevelsThroughCornersEdgesAndFlats) {
    const auto mesh = std::make_shared<MorvaneMesh>();
    // The first triangle rises from the edge y = 0 to 2 m at (0, 4); the second is flat at height
    // 0.
    mesh->storedPoints() = {{}, {.x = 4}, {.y = 4, .z = 2}, {.y = -4}};
    mesh->resetHistory();
    mesh->triangles() = {{0, 1, 2}, {0, 3, 1}};
    // Level 0 is the edge shared by slope and flat, drawn once and without the rest of the flat.
    // Level 1 joins the middles of two sides. Level 2 only touches a corner and gives a line of
    // two equal points.
    const MorvaneContourLines::Levels expected = {
        {0, {{{4, 0, 0}, {0, 0, 0}}}}, {1, {{{2, 2, 1}, {0, 2, 1}}}}, {2, {{{0, 4, 2}, {0, 4, 2}}}}};
    EXPECT_EQ(contoursOf(mesh, 1)->lines, expected);
}

TEST(Contours, JoinOnlyEndsWithinTheTolerance) {
    const Approximator::Root progress;
    const auto linesWithGap = [&](float gap) {
        // The second segment runs towards the first, so joining them also means turning one round.
        return traceLevel(std::vector<ContourSegment>{{{{0, 0, 0}, {1, 0, 0}}}, {{{2, 0, 0}, {1 + gap, 0, 0}}}},
                          progress);
    };
    EXPECT_EQ(linesWithGap(0.00005f).size(), 1);
    EXPECT_EQ(linesWithGap(0.0002f).size(), 2);

    const Eigen::Vector3f a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    // The segment {a, a} has no length. It must neither end the trace early nor split the closed
    // triangle, whose perimeter is 2 + sqrt(2).
    const auto fromPoint = traceLevel(std::vector<ContourSegment>{{a, a}, {a, b}, {b, c}, {c, a}}, progress);
    ASSERT_EQ(fromPoint.size(), 1);
    EXPECT_EQ(fromPoint[0].front(), fromPoint[0].back());
    EXPECT_NEAR(lengthOf(fromPoint), 2 + std::sqrt(2), 1e-6);
}

TEST(Contours, AnEquidistanceThatCutsNothingSaysSo) {
    // With the terrain origin at 300 m this spans 600 to 604 m, which holds no multiple of 1e9,
    // and the flat one lies at 310.5 m, between two multiples of 1.
    const auto slope = terrainDsm(4, 1, [](double x, double) { return 300 + x; });
    const auto flat = terrainDsm(4, 1, [](double, double) { return 10.5; });
    for (const auto& [mesh, equidistance] : {std::pair(slope, 1e9), std::pair(flat, 1.0)})
        EXPECT_THAT([&] { contoursOf(mesh, equidistance); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                        "No height of the surface is a multiple of the equidistance of " +
                        QLocale().toString(equidistance, 'g', 6).toStdString() + " m: there is no contour line")))
            << equidistance;
    EXPECT_FALSE(contoursOf(slope, 1)->lines.empty());
}

TEST(Contours, RefuseBadEquidistancesAndStop) {
    const auto mesh = terrainDsm(4, 1, [](double x, double) { return x; });
    // An equidistance of 0 and an empty mesh are no errors: both give a result without lines.
    EXPECT_TRUE(contoursOf(mesh, 0)->lines.empty());
    EXPECT_TRUE(contoursOf(std::make_shared<MorvaneMesh>(), 1)->lines.empty());
    for (const double equidistance : {-1.0, 1e-12, qQNaN(), qInf()})
        EXPECT_THROW(contoursOf(mesh, equidistance), std::invalid_argument);

    MorContourLinesCalculation calculation;
    calculation.setMesh(mesh);
    Approximator::Root progress, simplifying;
    progress.keys().halter().stop();
    simplifying.keys().halter().stop();
    // Each step gets its own halted progress; contoursOf uses a fresh one, so the lines to
    // simplify are complete.
    EXPECT_THROW(calculation.calculate(progress), StopError);
    EXPECT_THROW(calculation.simplify({}, contoursOf(mesh, 1), simplifying), StopError);
}
