/*
 * Checks polylines, label points, polygon splitting, triangulation and the triangle tree, mostly
 * by areas and by comparison with brute force. Outlines are built closed, cut into triangles, and
 * the signed areas of those are added up, so gaps, overlaps and wrong winding all show as a wrong
 * sum. Many cases are repeated at map coordinates or with corners rounded to whole numbers, where
 * rounding and coinciding sides are hardest to handle. The tree tests use the same overlap
 * predicate for the expected set as other tests use for point sampling.
 */
#include "geometry/polygon/label_point.h"
#include "geometry/polygon/polygon_graph.h"
#include "geometry/polygon/polygon_pieces.h"
#include "geometry/polygon/polyline.h"
#include "geometry/polygon/spatial_quad_tree.h"
#include "support/shapes/shapes.h"

#include <gtest/gtest.h>

using Eigen::Vector3f;
using Polyline = QList<QVector3D>;

namespace {

// At 5,000,000 doubles are about 1e-9 apart, and products of such coordinates lose far more, which
// small shapes placed here bring out.
const QPointF kSite(500'000, 5'000'000);

QPolygonF closed(const QVector<QPointF>& corners, double scale = 1, const QPointF& origin = {}) {
    // mid(0, 1) repeats the first corner at the end and is empty for an empty list, so no corner
    // is ever read from nothing.
    QPolygonF polygon;
    for (const QPointF& corner : corners + corners.mid(0, 1))
        polygon << origin + scale * corner;
    return polygon;
}

// Signs are kept on purpose: a clockwise triangle lowers the sum and an overlap raises it, so a
// right total vouches for winding as well as cover.
double coveredArea(const QPolygonF& piece) {
    QVector<Triangle2D> triangles;
    triangulatePiece(piece, triangles);
    double area = 0;
    for (const auto& [a, b, c] : triangles)
        area += doubleSignedArea(a, b, c) / 2;
    return area;
}

Triangle2D randomTriangle(support::Dice& dice, const QPointF& centre, double reach) {
    Triangle2D triangle = {centre + dice.point(reach), centre + dice.point(reach), centre + dice.point(reach)};
    // Swapping two corners makes the winding counter-clockwise; intersectTriangles gives nothing
    // for a clockwise triangle.
    if (doubleSignedArea(triangle[0], triangle[1], triangle[2]) < 0)
        std::swap(triangle[0], triangle[1]);
    return triangle;
}

} // namespace

TEST(Polyline, SmoothingCutsCorners) {
    // Each side yields points at a quarter and three quarters of its length, heights included,
    // while the two ends of an open line stay put.
    EXPECT_EQ(smoothPolyline({{0, 0, 0}, {4, 0, 0}, {4, 8, 4}}),
              (Polyline{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 2, 1}, {4, 6, 3}, {4, 8, 4}}));
    const Polyline ring = smoothPolyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}});
    // Four sides give eight points and the first is repeated to close the ring, which no longer
    // starts in its old corner.
    EXPECT_EQ(ring.size(), 9);
    EXPECT_EQ(ring.first(), QVector3D(1, 0, 0));
    EXPECT_EQ(ring.last(), ring.first());
    EXPECT_EQ(smoothPolyline({{0, 0, 0}, {4, 0, 0}}).size(), 2);
}

TEST(Polyline, SimplificationWorksInPlan) {
    const Polyline line = {{0, 0, 0}, {1, 0.5, 90}, {2, 1, 0}, {4, 0, 0}};
    // In plan (2, 1) lies exactly 1 from the line between the ends, and only a greater distance
    // keeps a point. The height of 90 plays no part.
    EXPECT_EQ(simplifyPolyline(line, 1), (Polyline{line[0], line[3]}));
    // The point (1, 0.5) lies on the line from (0, 0) to (2, 1), so even a negative tolerance
    // drops it.
    for (const double tolerance : {0.99, -1.0})
        EXPECT_EQ(simplifyPolyline(line, tolerance), (Polyline{line[0], line[2], line[3]}));
    const Polyline ring = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    // However large the tolerance, the corner farthest from the start survives, so a ring does not
    // shrink to a point.
    EXPECT_EQ(simplifyPolyline(ring, 100), (Polyline{ring[0], ring[2], ring[0]}));
}

TEST(Polyline, EndSegmentsMeetInTheWorkPlane) {
    const std::vector<Vector3f> bent = {{0, 9, 0}, {0, 0, 0}, {2, 0, 2}};
    const auto meet = [&](EndSegment& other, const Vector3f& pick) {
        // Runs from (0, 0, 0) to (2, 0, 2), so it climbs 1 for each unit of x.
        EndSegment end{bent, 1, 2};
        return CadUtils::meetEndSegments(end, other, Eigen::Vector3d::UnitZ(), bent[2], pick);
    };
    const std::vector<Vector3f> crossing = {{4, -1, 7}, {4, 3, 7}};
    for (const std::size_t picked : {0, 1}) {
        EndSegment other{crossing, 0, 1};
        const SegmentMeeting meeting = meet(other, crossing[picked]).value();
        // Seen from above the lines cross at (4, 0). Each keeps its own height there: 4 on the
        // climbing segment extended beyond its end, 7 on the level one.
        EXPECT_EQ(std::pair(meeting.first, meeting.second), std::pair(Vector3f(4, 0, 4), Vector3f(4, 0, 7)));
        // The index of the picked end is written back, swapping the ends when the second one was
        // picked.
        EXPECT_EQ(other.s0, picked);
    }
    // One line never crosses the segment's line in plan, one crosses it behind the start, and one
    // already passes through its end at (2, 0).
    const std::vector<Vector3f> parallel = {{0, 1, 0}, {1, 1, 0}}, behind = {{-1, 1, 0}, {-1, 2, 0}},
                                touching = {{2, 5, 0}, {2, 0, 0}};
    for (const auto& line : {parallel, behind, touching}) {
        EndSegment other{line, 0, 1};
        EXPECT_FALSE(meet(other, line[0]));
    }
    // The line measures 9 + 2.83, so its middle is 5.91 from the start; the points lie 5.5, 6.5
    // and 9 along it.
    EXPECT_FALSE(isPastHalfLength(bent, {0, 3.5, 0}, 0));
    EXPECT_TRUE(isPastHalfLength(bent, {0, 2.5, 0}, 0));
    EXPECT_TRUE(isPastHalfLength(bent, bent[1], 1));
}

TEST(LabelPoint, LiesDeepInside) {
    const auto distance = [](const QPolygonF& polygon, const QPointF& expected) {
        return QLineF(polygonLabelPoint(polygon), expected).length();
    };
    EXPECT_EQ(distance(QRectF(0, 0, 10, 10), {5, 5}), 0);
    const QPolygonF corner = closed({{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}, 1, kSite);
    // The widest circle in the corner touches both outer sides and the inner corner (2, 2), so c =
    // √2 * (2 - c), which gives 1.17.
    EXPECT_LT(distance(corner, kSite + QPointF(1.17, 1.17)), 0.2);
    EXPECT_EQ(polygonLabelPoint(corner.mid(0, 6)), polygonLabelPoint(corner));
    // Without any area there is no inside, and the first corner is returned.
    EXPECT_EQ(distance(closed({{3, 1}, {9, 1}, {5, 1}}), {3, 1}), 0);
    EXPECT_EQ(distance({}, {}), 0);
    const QRectF sliver(kSite, QSizeF(100, 1e-6));
    EXPECT_TRUE(sliver.contains(polygonLabelPoint(sliver)));
}

TEST(PolygonGraph, SplitsSidesAtCrossingsAndCorners) {
    const auto counts = [](const QPolygonF& polygon) {
        const PolygonGraph graph(polygon);
        return std::pair<int, int>(graph.vertices().size(), graph.edges().size());
    };
    // The crossing adds a fifth vertex and cuts both diagonals in two: 4 halves and 2 whole sides
    // make 6 edges.
    EXPECT_EQ(counts(closed({{1, 1}, {3, 3}, {3, 1}, {1, 3}})), std::pair(5, 6));
    // Here the corner (3, 1) lies on the first side and splits it.
    EXPECT_EQ(counts(closed({{1, 1}, {5, 1}, {5, 3}, {3, 1}, {1, 3}})), std::pair(5, 6));
    // Corners 0.00001 apart become one vertex, and the side walked three times is one edge.
    EXPECT_EQ(counts(closed({{1, 1}, {5, 1}, {5.00001, 1}, {5, 3}, {5, 1}, {5, 3}})), std::pair(3, 3));
}

TEST(PolygonPieces, CoverTheOddEvenAreaAtAnyOrigin) {
    // In order: a clockwise rectangle, an L, a bow tie, a square whose hole is reached by a seam
    // walked both ways, two triangles joined by such a seam, and a flat line.
    const std::pair<QVector<QPointF>, double> cases[] = {
        {{{0, 0}, {0, 2}, {3, 2}, {3, 0}}, 6},
        {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5},
        {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 2},
        {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}}, 15},
        {{{0, 0}, {1, 0}, {0, 1}, {0, 0}, {5, 1}, {7, 1}, {5, 3}, {5, 1}}, 2.5},
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
    };
    for (const auto& [corners, area] : cases)
        for (const QPointF& origin : {QPointF(), QPointF(1000, 1000), kSite})
            EXPECT_NEAR(coveredArea(closed(corners, 0.01, origin)) * 1e4, area, 1e-5) << origin.x();
    EXPECT_EQ(coveredArea(cases[0].first), 0) << "open";
}

TEST(PolygonPieces, TangledOutlinesAgreeWithSampling) {
    support::Dice dice;
    for (int run = 0; run < 40; ++run) {
        QVector<QPointF> corners(9);
        // Every other run rounds the corners to whole numbers, which makes coinciding corners and
        // overlapping sides likely.
        std::ranges::generate(corners, [&] { return run % 2 ? dice.point(3) : QPointF(dice.point(3).toPoint()); });
        const QPolygonF piece = closed(corners, 0.7);
        QVector<Triangle2D> triangles;
        triangulatePiece(piece, triangles);
        for (int sample = 0; sample < 300; ++sample) {
            const QPointF p = dice.point(2.1);
            const auto holds = [&](const Triangle2D& t) { return CadUtils::trianglesOverlap2D(t, {p, p, p}); };
            // A point inside must lie in exactly one triangle and a point outside in none, so both
            // gaps and overlaps fail.
            ASSERT_EQ(std::ranges::count_if(triangles, holds), piece.containsPoint(p, Qt::OddEvenFill)) << run;
        }
    }
}

TEST(PolygonPieces, IntersectionsWithATilingAddUpToTheTriangle) {
    support::Dice dice;
    const support::PlainMesh tiling = support::gridMesh(4, 1, [](float, float) { return 0.f; });
    const auto at = [&](std::uint32_t i) { return QPointF(tiling.vertices[i].x(), tiling.vertices[i].y()); };
    for (int run = 0; run < 100; ++run) {
        Triangle2D subject = randomTriangle(dice, {2, 2}, 2);
        if (run % 2)
            subject = {QPointF(0, 0), QPointF(4, 0), subject[0].toPoint()};
        double area = 0;
        for (const auto& [a, b, c] : tiling.triangles)
            area += coveredArea(intersectTriangles(subject, {at(a), at(b), at(c)}));
        ASSERT_NEAR(area, doubleSignedArea(subject[0], subject[1], subject[2]) / 2, 1e-9) << run;
    }
    const Triangle2D base = {{{0, 0}, {4, 0}, {0, 4}}};
    EXPECT_TRUE(intersectTriangles(base, {{{4, 0}, {4, 4}, {0, 4}}}).isEmpty()) << "touching";
    EXPECT_TRUE(intersectTriangles(base, {{{1, 1}, {1, 2}, {2, 1}}}).isEmpty()) << "clockwise";
}

TEST(TrianglePlanes, InterpolateHeightAndColour) {
    std::array<TrianglePlanes::Point, 3> corners = {
        {{{1, 1, 10}, {0, 200, 255}}, {{5, 1, 14}, {100, 200, 0}}, {{1, 4, 4}, {0, 200, 255}}}};
    const TrianglePlanes planes = TrianglePlanes::fromTriangle(corners);
    EXPECT_EQ(planes.interpolate({3, 2})->position, Vector3f(3, 2, 10));
    // Blue falls from 255 to 0 over 4 units of x, so 2 units give 127.5, stored as 127.
    EXPECT_EQ(planes.interpolate({3, 2})->color, (std::array<std::uint8_t, 3>{50, 200, 127}));
    // Far outside the triangle red would reach 1225 and blue would be negative; both are held to 0
    // to 255.
    EXPECT_EQ(planes.interpolate({50, 2})->color, (std::array<std::uint8_t, 3>{255, 200, 0}));
    // Now the corners are in line in plan, so a position has no single height.
    corners[2].position = {3, 1, 50};
    EXPECT_FALSE(TrianglePlanes::fromTriangle(corners).interpolate({2, 1}));
}

TEST(SpatialQuadTree, QueriesAgreeWithBruteForceAlsoOverHeaps) {
    support::Dice dice;
    // Builds 300 copies of one triangle; together with the fan of slivers that meet at the origin,
    // these are heaps that no subdivision can separate.
    std::vector<Triangle2D> triangles(300, randomTriangle(dice, {10, 10}, 20));
    for (int i = 0; i < 360; ++i)
        triangles.push_back({QPointF(), QLineF::fromPolar(5, i).p2(), QLineF::fromPolar(5, i + 1).p2()});
    std::generate_n(std::back_inserter(triangles), 3000, [&] { return randomTriangle(dice, dice.point(45), 2); });
    SpatialQuadTree tree({-50, -50, 100, 100});
    for (int id = 0; const auto& [a, b, c] : triangles)
        tree.insert(a, b, c, id++);
    for (int run = 0; run < 200; ++run) {
        // Even runs stay near the origin, where the fan and the copies lie.
        const Triangle2D probe = randomTriangle(dice, dice.point(run % 2 ? 45 : 3), 4);
        QSet<int> found, expected;
        tree.query(probe[0], probe[1], probe[2], found);
        for (int id = 0; id < std::ssize(triangles); ++id)
            if (CadUtils::trianglesOverlap2D(probe, triangles[id]))
                expected << id;
        ASSERT_EQ(found, expected) << run;
    }
}

TEST(SpatialQuadTree, UnitesWhatIsStored) {
    const support::PlainMesh mesh = support::gridMesh(12, 0.5, [](float, float) { return 0.f; });
    const auto at = [&](std::uint32_t i) { return QPointF(mesh.vertices[i].x(), mesh.vertices[i].y()); };
    SpatialQuadTree tree({-1, -1, 9, 9});
    EXPECT_TRUE(tree.unite().isEmpty());
    for (int id = 0; const auto& [a, b, c] : mesh.triangles)
        tree.insert(at(a), at(b), at(c), id++);
    EXPECT_NEAR(coveredArea(tree.unite()), 36, 1e-9);
    // Inserting an id again replaces its triangle. The new one lies outside the tree's area and is
    // not stored, so the union loses one tile of 0.5 * 0.5 / 2 = 0.125.
    tree.insert({20, 20}, {21, 20}, {20, 21}, 130);
    EXPECT_TRUE(tree.item(130).bounds.isNull());
    EXPECT_NEAR(coveredArea(tree.unite()), 36 - 0.125, 1e-9);
}
