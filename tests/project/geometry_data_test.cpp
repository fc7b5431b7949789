/*
 * Tests the bookkeeping of a drawing's points, lines and layers, and the areas of outlines.
 * Coordinates are kept as small offsets from an origin in double precision, so world positions are
 * compared after adding the two. Uids, names and layer ids depend on what the container already
 * holds, which is why the tests mix adding, updating and removing and then check the whole list.
 * The area tests compare triangulation with the shoelace formula and try outlines that have no
 * area.
 */
#include "geometry/primitives/planar.h"
#include "object_fixtures.h"
#include "project/cad/cad_utils.h"
#include "project/cad/geometry_data.h"

#include <random>

using namespace drawing;
using namespace fixtures;
using testing::ElementsAre;

namespace {

const Eigen::Vector3d kZero = Eigen::Vector3d::Zero();

// Sets the flag whatever the number of vertices, so it can also make a closed line of two points,
// which encloses nothing.
Line closedLine(const std::vector<Eigen::Vector3f>& positions, int layerId = 0) {
    Line line;
    for (const Eigen::Vector3f& position : positions)
        line.appendVertex(position);
    line.closed = true;
    line.layerId = layerId;
    return line;
}

Point pointNamed(const QString& name, std::int64_t uid = kNoUid) {
    Point point;
    point.name = name;
    point.uid = uid;
    return point;
}

Layer layerNamed(const QString& name) {
    Layer layer;
    layer.setName(name);
    return layer;
}

// Collects one field of all points in their order. The value type is derived from the member
// pointer, with the reference removed so that a vector can hold it.
template <class Member>
auto ofPoints(const MorvaneGeometryData& data, Member member) {
    std::vector<std::decay_t<std::invoke_result_t<Member, Point>>> values;
    for (const Point& point : data.points())
        values.push_back(point.*member);
    return values;
}

// The offset is widened before the sum, since a float near 5,000,000 moves in steps of 0.5.
Eigen::Vector3d worldOfPoint(const MorvaneGeometryData& data, int index) {
    return data.origin() + data.points()[index].location.cast<double>();
}

} // namespace

TEST(GeometryData, TheFirstElementFixesTheOrigin) {
    MorvaneGeometryData data;
    const Eigen::Vector3d first(500000.123456789, 5000000.3, 300.25), second = first + Eigen::Vector3d(10.001, 0, 0);
    data.addPoint({}, first);
    data.addPoint({}, second);
    // The origin is the first point rounded to float: steps are 1/32 near 500,000 and 1/2 near
    // 5,000,000, so .1234 becomes .125 and .3 becomes .5. The remainder goes into the point's
    // offset, which is why the second point is still right to a micrometre.
    EXPECT_EQ(data.origin(), Eigen::Vector3d(500000.125, 5000000.5, 300.25));
    EXPECT_LT((worldOfPoint(data, 1) - second).norm(), 1e-6);

    MorvaneGeometryData local;
    local.addPoint({}, kZero);
    local.addPoint({}, {5, 0, 0});
    EXPECT_EQ(worldOfPoint(local, 0), kZero);
    EXPECT_EQ(worldOfPoint(local, 1), Eigen::Vector3d(5, 0, 0));
}

TEST(GeometryData, UidsStayUnique) {
    MorvaneGeometryData data;
    // The created point has 1 and "a" keeps 3. The second 3 is taken, so "b" gets 4, "c" has none
    // and gets 5, and "d" keeps its free 2.
    data.addPoints({data.createPoint(), pointNamed("a", 3), pointNamed("b", 3), pointNamed("c"), pointNamed("d", 2)},
                   kZero);
    EXPECT_THAT(ofPoints(data, &Point::uid), ElementsAre(1, 3, 4, 5, 2));

    data.updatePoint(0, data.points()[0], kZero);
    // The new content carries uid 4, still used by point 2, so point 1 gets the fresh uid 6.
    // Updating point 0 with itself above is no clash and keeps 1.
    data.updatePoint(1, data.points()[2], kZero);
    // Indexes -1 and 5 are out of range and ignored; 2 and 4 go. Three points are left, so the
    // update of index 3 does nothing either.
    data.removePoints({-1, 2, 4, 5});
    data.updatePoint(3, {}, kZero);
    EXPECT_THAT(ofPoints(data, &Point::uid), ElementsAre(1, 6, 5));

    data.addPoints(std::vector(40, pointNamed("many", 5)), kZero);
    const auto uids = ofPoints(data, &Point::uid);
    EXPECT_EQ(std::set(uids.begin(), uids.end()).size(), 43u);
    data.clear();
    // Clearing does not restart the count, so a uid of a removed point is not given out again.
    EXPECT_GT(data.createPoint().uid, std::ranges::max(uids));
}

TEST(GeometryData, UnnamedPointsCountOnAndSkipTakenNames) {
    MorvaneGeometryData data;
    EXPECT_EQ(data.nextPointName(), "1");
    // Counting goes on from the last point, P07: the first unnamed one becomes P08, and the next
    // skips the taken P09 and becomes P10.
    data.addPoints({pointNamed("P09"), pointNamed("P07"), {}, {}}, kZero);
    data.setNextPointName("X");
    data.addPoints({{}, {}}, kZero);
    data.addPoint({}, kZero);
    EXPECT_THAT(ofPoints(data, &Point::name), ElementsAre("P09", "P07", "P08", "P10", "X", "X", "X1"));

    data.removePoint(0);
    // The last point is now P07 again. P08 is taken, but P09 was freed by the removal above.
    data.updatePoint(5, pointNamed("P07"), kZero);
    EXPECT_EQ(data.nextPointName(), "P09");
    // A negative index inserts at the front, so P10 moves to index 3 and the next update frees its
    // name. The last point is still P07, and with P08 and P09 taken P10 follows.
    data.insertPoint(-3, pointNamed("P09"));
    data.updatePoint(3, pointNamed("moved"), kZero);
    EXPECT_EQ(data.nextPointName(), "P10");
}

TEST(GeometryData, LayersHaveCleanUniqueNames) {
    MorvaneGeometryData data;
    EXPECT_EQ(layerNamed("  a<b>c  ").name(), "a_b_c");
    for (int i = 0; i < 3; ++i)
        data.addLayer(layerNamed("Fence"));
    // Setting a layer to itself must not count its own name as taken, or "Fence #1" would get
    // another number.
    data.setLayer(2, data.layer(2));
    EXPECT_EQ(data.layer(2).name(), "Fence #1");
    EXPECT_EQ(data.layer(3).name(), "Fence #2");
    EXPECT_EQ(layerNamed("Fence #1").findOrAdd(data), 2);
    // Names are compared with case, so "fence" is a new layer.
    EXPECT_EQ(layerNamed("fence").findOrAdd(data), 4);
}

TEST(GeometryData, ElementsFollowTheirLayers) {
    MorvaneGeometryData data;
    data.setLayer(2, layerNamed("two"));
    data.setLayer(5, layerNamed("five"));
    data.setSelectedLayer(2);
    // Layer 9 does not exist, so the line goes to the selected layer 2. Two vertices cannot
    // enclose anything, so it is stored open.
    data.addLine(closedLine({{0, 0, 0}, {1, 0, 0}}, 9), kZero);
    data.addLine(closedLine({{0, 0, 0}, {9, 0, 0}, {0, 9, 0}}, 5), kZero);
    data.addLine(closedLine({{0, 0, 0}, {3, 0, 0}, {0, 4, 1}}, 0), kZero);
    // On an update an unknown layer leaves the line where it was, in 5, rather than moving it to
    // the selected layer.
    data.updateLine(1, closedLine(data.lines()[1].positions(), 9), kZero);
    EXPECT_EQ(data.lines()[0].layerId, 2);
    EXPECT_FALSE(data.lines()[0].closed);
    EXPECT_EQ(data.lines()[1].layerId, 5);
    EXPECT_EQ(data.boundingBox().max(), Eigen::Vector3d(3, 4, 1)) << "only the default layer is visible";
    EXPECT_EQ(polygonsFromGeometryData(data).size(), 2u);
    // Hidden layers are collected too when asked for; the open line in layer 2 adds no polygon.
    EXPECT_THAT(CadUtils::collectPolygons(data, {2, 5}), ElementsAre(QPolygonF({{0, 0}, {9, 0}, {0, 9}})));

    data.removeLayer(2);
    EXPECT_EQ(data.selectedLayer(), 5);
    data.setLayer(0, layerNamed("renamed"));
    // The default layer cannot vanish: it loses its lines and returns under its original name.
    // With the lines of layer 2 gone as well, one line is left.
    data.removeLayer(0);
    EXPECT_EQ(data.layer(0).name(), "Default");
    ASSERT_EQ(data.lines().size(), 1);
    data.removeLine(0);
    data.removeUnusedLayers();
    EXPECT_THAT(data.layers().keys(), ElementsAre(0));
    EXPECT_EQ(data.selectedLayer(), 0);
}

TEST(CadAreas, RandomOutlinesInTiltedPlanesHaveTheirShoelaceArea) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> radius(0.5, 1.5), tilt(0, 1.2);
    for (int round = 0; round < 30; ++round) {
        const double angle = tilt(random);
        QPolygonF star;
        std::vector<Eigen::Vector3f> tilted;
        for (int corner = 0, count = 4 + round; corner < count; ++corner) {
            // The corners go round the centre in even steps of at most 90 degrees, so the outline
            // cannot cross itself whatever the radii.
            const QPointF point = QLineF::fromPolar(radius(random), 360.0 * corner / count).p2();
            star.append(point);
            tilted.push_back(
                Eigen::Vector3d(point.x(), point.y() * std::cos(angle), point.y() * std::sin(angle)).cast<float>());
        }
        const double area = std::abs(signedArea(star));
        EXPECT_NEAR(CadUtils::triangulatedArea3D(closedLine(tilted)).value(), area, 1e-5 * area);
        EXPECT_NEAR(CadUtils::triangulatedArea2D(closedLine(tilted)).value(), area * std::cos(angle), 1e-5 * area);
        EXPECT_NEAR(CadUtils::triangulatedArea2D(star.translated(kSite.x(), kSite.y())).value(), area, 1e-7 * area);
    }
}

TEST(CadAreas, BrokenOutlinesHaveNoAreaButARepeatedEndDoesNoHarm) {
    // The first and third edges cross at (1, 1).
    EXPECT_FALSE(CadUtils::triangulatedArea2D(QPolygonF({{0, 0}, {2, 2}, {2, 0}, {0, 2}})));
    EXPECT_FALSE(CadUtils::triangulatedArea2D(QPolygonF()));
    EXPECT_FALSE(CadUtils::triangulatedArea3D(closedLine({{0, 0, 0}, {1, 1, 1}})));
    // A polygon made from a rectangle has five points, the last equal to the first.
    EXPECT_EQ(CadUtils::triangulatedArea2D(QPolygonF(QRectF(0, 0, 2, 2))), 4);
}
