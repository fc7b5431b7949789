/*
 * Tests the exact predicates first and then the triangulation that is judged with them. Most
 * inputs lie at map coordinates in the millions, where rounding is coarse, and mix regular grids,
 * full of points on common lines and circles, with random points. Results are mostly judged by
 * properties instead of fixed lists: orientation, unrepeated directed edges, empty circumcircles,
 * triangle counts and area. Constrained segments are looked up in the edge set that the
 * orientation check returns.
 */
#include "geometry/triangulation/delaunay.h"

#include "geometry/primitives/planar.h"
#include "geometry/triangulation/predicates.h"
#include "support/shapes/shapes.h"

#include <gtest/gtest.h>

using namespace algorithms::delaunay;

namespace {

using Points = std::vector<QPointF>;

// Near 5,000,000 neighbouring doubles are about 1e-9 apart, so small offsets from here are already
// rounded.
const QPointF kSite(500'000, 5'000'000);

// Point i lies in column i % side and row i / side; the integer division is intended. In a lattice
// of 7, point 17 is at (3, 2).
Points lattice(int side, double step) {
    Points points;
    for (int i = 0; i < side * side; ++i)
        points.push_back(kSite + step * QPointF(i % side, i / side));
    return points;
}

/// The directed edges. Counter-clockwise triangles that repeat none of them and fill an outline do not overlap.
std::set<Segment> checkedEdges(const Points& points, const std::vector<Triangle>& triangles) {
    // Two neighbours run along their common edge in opposite directions, as (a, b) and (b, a), so
    // a failed insertion means that two triangles lie on the same side of it.
    std::set<Segment> edges;
    for (const auto& [a, b, c] : triangles) {
        EXPECT_EQ(orientation(points[a], points[b], points[c]), 1);
        for (const Segment& edge : {Segment(a, b), Segment(b, c), Segment(c, a)})
            EXPECT_TRUE(edges.insert(edge).second);
    }
    return edges;
}

// Assigns a whole triangle by its centroid, which is right only if no triangle crosses the
// outline. The caller therefore checks first that the outline's edges are present.
double areaInside(const QPolygonF& outline, const Points& points, const std::vector<Triangle>& triangles) {
    double area = 0;
    for (const auto& [a, b, c] : triangles)
        if (outline.containsPoint((points[a] + points[b] + points[c]) / 3, Qt::OddEvenFill))
            area += doubleSignedArea(points[a], points[b], points[c]) / 2;
    return area;
}

} // namespace

TEST(Predicates, AreExactWhereRoundingMisleads) {
    // The spacing of doubles between 0.5 and 1, so the grid points below are exact. They lie on
    // the diagonal when i equals j, to its left when j is larger and to its right when i is,
    // although they differ by a last bit.
    const double ulp = std::ldexp(1, -53);
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            ASSERT_EQ(orientation({12, 12}, {24, 24}, {0.5 + i * ulp, 0.5 + j * ulp}), (j > i) - (j < i));
    // The three points form a right angle at b, so the circle also passes through the fourth
    // corner of the rectangle. Moving that corner by one representable number puts it just inside
    // or just outside.
    const QPointF a(0.1, 0.3), b(1e6 / 7, 0.3), c(1e6 / 7, 1e5 / 3);
    EXPECT_EQ(circleSide(a, b, c, {0.1, c.y()}), 0);
    EXPECT_EQ(circleSide(a, b, c, {std::nextafter(0.1, 1), c.y()}), 1);
    EXPECT_EQ(circleSide(a, b, c, {std::nextafter(0.1, 0), c.y()}), -1);
}

TEST(Delaunay, NoPointLiesInACircumcircle) {
    support::Dice dice;
    Points points(300);
    std::ranges::generate(points, [&] { return kSite + dice.point(50); });
    const auto triangles = triangulate(points);
    // A triangulation of n points with h on the hull has 2n - 2 - h triangles, here 598 - h. The
    // bound keeps an empty or partial result from passing the loops below.
    EXPECT_GT(triangles.size(), 550u);
    checkedEdges(points, triangles);
    // Tries every triangle with every point. Zero is allowed because the corners themselves lie on
    // the circle.
    for (const auto& [a, b, c] : triangles)
        for (const QPointF& point : points)
            ASSERT_LE(circleSide(points[a], points[b], points[c], point), 0);
}

// Both diagonals of a square are equally good. The expected result fixes the choice: the diagonal
// joins points 1 and 3.
TEST(Delaunay, TheLastOfFourPointsOnACircleGetsTheDiagonal) {
    EXPECT_EQ(triangulate(Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}}), (std::vector<Triangle>{{0, 1, 3}, {1, 2, 3}}));
}

TEST(Delaunay, ConstrainedOutlinesKeepTheirEdgesAndArea) {
    support::Dice dice;
    for (int run = 0; run < 30; ++run) {
        // Odd runs use a step of 0.1, which cannot be represented exactly, so rows that should be
        // straight are slightly uneven.
        Points points = lattice(20, run % 2 ? 0.1 : 1);
        const double size = points.back().x() - kSite.x();
        for (int i = 0; i < 100; ++i)
            points.push_back(kSite + QPointF(size, size) / 2 + dice.point(size / 2));
        QPolygonF outline;
        std::vector<Segment> segments;
        for (int i = 0; i < 12; ++i) {
            // QLineF measures angles with y pointing down, so the negative steps make the outline
            // counter-clockwise here. Growing angles around one centre keep it from crossing
            // itself, whatever the radii.
            outline << kSite + QPointF(size, size) / 2 + QLineF::fromPolar(dice.between(0.05, 1) * size, -30 * i).p2();
            // The indices are those the corners will get when they are appended below: 400 lattice
            // and 100 random points come first, so the segments run from 500-501 to 511-500.
            segments.emplace_back(points.size() + i, points.size() + (i + 1) % 12);
        }
        points.insert(points.end(), outline.begin(), outline.end());
        const auto triangles = triangulate(points, segments);
        const auto edges = checkedEdges(points, triangles);
        for (const Segment& segment : segments)
            ASSERT_TRUE(edges.contains(segment)) << run;
        ASSERT_NEAR(areaInside(outline, points, triangles) / signedArea(outline), 1, 1e-9) << run;
    }
}

TEST(Delaunay, SkipsDuplicatesAndSplitsSegmentsAtPoints) {
    Points points = lattice(7, 1);
    const Points copy = points;
    points.insert(points.end(), copy.begin(), copy.end());
    // Points 49 to 97 repeat 0 to 48. The first segment runs from (0, 0) to (6, 4) and meets point
    // 17 at (3, 2), where it must be split. The second joins point 3 to its own copy and has no
    // length. The third follows the top row through five other points.
    const auto triangles = triangulate(points, std::vector<Segment>{{49, 49 + 34}, {3, 52}, {42, 48}});
    // The 36 cells of the lattice give two triangles each; the copies add none.
    EXPECT_EQ(triangles.size(), 72u);
    const auto edges = checkedEdges(points, triangles);
    EXPECT_TRUE(edges.contains({0, 17}) && edges.contains({17, 34}));
    // The set is sorted by starting point, so its last edge shows that no copy became a corner.
    EXPECT_LT(edges.rbegin()->first, 49u);
}

TEST(Delaunay, ALaterSegmentReplacesThoseThatItCrosses) {
    support::Dice dice;
    for (int run = 0; run < 500; ++run) {
        Points points = lattice(7, 1);
        std::generate_n(std::back_inserter(points), 30, [&] { return kSite + QPointF(3, 3) + dice.point(2.5); });
        std::vector<Segment> segments(20);
        std::ranges::generate(segments, [&] { return Segment{dice.between(0, 79), dice.between(0, 79)}; });
        // Comes last and joins the first two random points, so it has to win over the random
        // segments before it.
        segments.emplace_back(49, 50);
        const auto triangles = triangulate(points, segments);
        // The 72 triangles of the lattice, and two more for each of the 30 points within it,
        // whatever segments were asked for.
        ASSERT_EQ(triangles.size(), 72u + 2 * 30) << run;
        ASSERT_TRUE(checkedEdges(points, triangles).contains(segments.back())) << run;
    }
}

TEST(Delaunay, DegenerateInputGivesNoTriangles) {
    // No points, one place five times, points on a line in and out of order, a NaN, and
    // coordinates whose products overflow a double.
    const Points cases[] = {{},
                            Points(5, kSite),
                            {{0, 0}, {1, 0}, {2, 0}},
                            {{0, 0}, {1, 1}, {3, 3}, {2, 2}},
                            {{0, 0}, {1, 0}, {NAN, 1}},
                            {{0, 0}, {1e200, 0}, {0, 1e200}}};
    for (const Points& points : cases)
        EXPECT_TRUE(triangulate(points).empty());
    // Four points have the indices 0 to 3, so 4 is the first one that must be refused.
    EXPECT_THROW(triangulate(lattice(2, 1), std::vector<Segment>{{0, 4}}), std::out_of_range);
}

// A triangle 100 long and a millionth high is dropped as flat, unless its three sides are demanded
// as segments.
TEST(Delaunay, ASliverSurvivesWhenItsOutlineIsConstrained) {
    const Points points = {kSite, kSite + QPointF(100, 0), kSite + QPointF(50, 1e-6)};
    EXPECT_TRUE(triangulate(points).empty());
    EXPECT_EQ(triangulate(points, std::vector<Segment>{{0, 1}, {1, 2}, {2, 0}}), (std::vector<Triangle>{{0, 1, 2}}));
}
