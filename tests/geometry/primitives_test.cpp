/*
 * Checks vectors, planes, planar segments, boxes, circles and frustums with inputs small enough to
 * verify by hand. Most expectations are exact, since the chosen coordinates give results without
 * rounding, and each group also covers the degenerate case: parallel lines, zero lengths, empty
 * boxes, unusable radii. Frustum overlap is too intricate for that, so random pairs are compared
 * with a linear program that looks for a common point of their half-spaces.
 */
#include "geometry/primitives/box.h"
#include "geometry/primitives/circle.h"
#include "geometry/primitives/frustum.h"
#include "geometry/primitives/planar.h"
#include "geometry/primitives/vectors.h"
#include "support/shapes/shapes.h"

#include <Clp_C_Interface.h>
#include <gtest/gtest.h>

using Eigen::Vector3d;
using Eigen::Vector3f;

TEST(Vectors, PerpendicularsAndFeet) {
    EXPECT_EQ(anyPerpendicular({1, 1, 1}), Vector3d(1, -1, 0));
    EXPECT_EQ(anyPerpendicular({0, 0, 5}), Vector3d(-5, 0, 0));
    // One component is set to zero and the other two are swapped with one sign changed: 3 * 2 - 2
    // * 3 = 0. The result is not of unit length.
    EXPECT_EQ(anyPerpendicular({1, 3, 2}), Vector3d(0, 2, -3));
    // The direction has length 4, so it need not be normalised by the caller.
    EXPECT_EQ(projectOntoLine({1, 1, 1}, {0, 4, 0}, {7, -3, 9}), Vector3d(1, -3, 1));
    EXPECT_EQ(perpendicularFoot({0, 0, 0}, {4, 0, 0}, {1, 2, 3}), Vector3d(1, 0, 0));
    EXPECT_FALSE(perpendicularFoot({0, 0, 0}, {4, 0, 0}, {4, 2, 0})) << "at an end";
    // Seen from above, this point lies on the segment, so there is no perpendicular to draw in
    // plan.
    EXPECT_FALSE(perpendicularFoot({0, 0, 0}, {4, 0, 0}, {1, 0, 3})) << "above the segment";
}

TEST(Vectors, ClosestPointsOfSkewAndParallelLines) {
    const Line3d first(Vector3d(0, 0, 0), Vector3d(1, 0, 0));
    EXPECT_EQ(CadUtils::closestPointsOfLines(first, Line3d(Vector3d(5, -3, 2), Vector3d(0, 2, 0))),
              std::pair(Vector3d(5, 0, 0), Vector3d(5, 0, 2)));
    // Parallel lines have endless closest pairs, and this fixes which one is returned.
    EXPECT_EQ(CadUtils::closestPointsOfLines(first, Line3d(Vector3d(9, 1, 0), Vector3d(2, 0, 0))),
              std::pair(Vector3d(1, 0, 0), Vector3d(1, 1, 0)));
}

TEST(Plane, CoordinatesAndIntersections) {
    EXPECT_EQ(projectToPlane2D({1, 2, 3}, Vector3d::UnitZ()), QPointF(2, -1));
    EXPECT_EQ(projectToPlane2D({1, 2, 3}, Vector3d::UnitY()), QPointF(1, -3));
    EXPECT_EQ(projectToPlane2D({1, 2, 3}, Vector3d::UnitX(), Vector3d::UnitX()), QPointF(3, -2));
    const Plane3d level(Vector3d::UnitZ(), -4);
    // The plane is z = 4, reached at parameter -2: the whole line counts, not just the part ahead.
    EXPECT_EQ(intersectLinePlane({0, 0, 0}, {1, 0, -2}, level), Vector3d(-2, 0, 4));
    EXPECT_TRUE(pointsOnPlane(level, std::array{Vector3d(1, 2, 4.25)}, 0.5));
    // The second point is exactly 0.5 off, so the tolerance itself is excluded, and one such point
    // is enough to fail.
    EXPECT_FALSE(pointsOnPlane(level, std::array{Vector3d(1, 2, 4), Vector3d(1, 2, 3.5)}, 0.5));
}

TEST(Planar, SegmentsAndLines) {
    const QLineF segment(1, 1, 5, 1), dot(1, 1, 1, 1);
    EXPECT_EQ(lineParameter({7, 9}, segment), 1.5);
    // A segment without length has no parameter, and infinity stands for that.
    EXPECT_EQ(lineParameter({7, 9}, dot), INFINITY);
    EXPECT_EQ(projectPointOnSegment({5, 9}, segment), QPointF(5, 1));
    EXPECT_EQ(pointToSegmentDistance({2, 4}, segment), 3);
    EXPECT_EQ(pointToSegmentDistance({8, 5}, segment), 5);
    EXPECT_EQ(pointToSegmentDistance({4, 5}, dot), 5);
    // The lines meet at (9, 1), beyond the ends of both segments.
    EXPECT_EQ(intersectLines2D(segment, {6, 4, 7, 3}), QPointF(9, 1));
    EXPECT_FALSE(intersectLines2D(segment, {0, 0, 1, 1e-7}));
    EXPECT_FALSE(intersectLines2D(segment, dot));
    // The point lies at parameter 1.5, so the height is extrapolated past the end rather than held
    // there.
    EXPECT_EQ(liftToSegment(segment, {7, 1}, {0, 0, 0}, {2, 4, 6}), Vector3f(3, 6, 9));
    // The unit direction is (-0.6, -0.8); with the flag set, x comes back negated.
    EXPECT_EQ(segmentDirection({3, 4, 0, 0}, true), QPointF(0.6, -0.8));
    EXPECT_EQ(segmentDirection(dot, false), QPointF());
}

TEST(Planar, AnEdgeThatIsLevelWithinRoundingStillCounts) {
    // At y = 1 only the side x = 4 and the nearly level edge, at x = 1, cross. Ignoring that edge
    // as level would leave a single crossing to the left of (5, 1), an odd count that places it
    // inside.
    const QPolygonF steps = QVector<QPointF>{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 1 + 1e-15}, {0, 1 - 1e-15}};
    EXPECT_TRUE(ringContains(steps, {3, 1}));
    EXPECT_FALSE(ringContains(steps, {5, 1}));
}

TEST(Planar, TrianglesOverlapWhenTheyTouch) {
    const Triangle2D base = {{{0, 0}, {4, 0}, {0, 4}}};
    // In order: contained and clockwise, sharing a corner, touching the long side, crossing with
    // no corner inside the other, just clear of the long side, and clear only by the second
    // triangle's own slanted side although the bounding boxes overlap.
    const std::pair<Triangle2D, bool> cases[] = {
        {{{{1, 1}, {1, 2}, {2, 1}}}, true},    {{{{4, 0}, {5, 0}, {5, 1}}}, true},
        {{{{2, 2}, {5, 2}, {2, 5}}}, true},    {{{{-1, 1}, {5, 1}, {5, 2}}}, true},
        {{{{2.1, 2}, {2, 5}, {5, 2}}}, false}, {{{{3, -2}, {6, 3}, {6, -2}}}, false},
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(CadUtils::trianglesOverlap2D(base, other), overlaps) << other[0].x();
        EXPECT_EQ(CadUtils::trianglesOverlap2D(other, base), overlaps) << other[0].x();
    }
    // These all lie on one line, so no side separates them; only their extents along it do.
    EXPECT_FALSE(CadUtils::trianglesOverlap2D({{{0, 0}, {1, 1}, {2, 2}}}, {{{3, 3}, {4, 4}, {5, 5}}}));
}

TEST(Box, RaysAndLines) {
    const auto box = CadUtils::makeBox({0, 0, 0}, {4, 2, 2});
    const auto distances = [](const std::optional<RayBoxHit>& hit) { return std::pair(hit.value().near, hit->far); };
    // The first ray runs along the face y = 0, and touching counts as a hit.
    const PickRay towards({-1, 0, 1}, {1, 0, 0}), inside({1, 1, 1}, {1, 0, 0}), away({6, 1, 1}, {1, 0, 0});
    EXPECT_EQ(distances(CadUtils::intersectRayBox(box, towards)), std::pair(1.0, 5.0));
    // A ray that starts inside has no entry point, so near is NaN, whereas the full line reports
    // its entry at -1.
    EXPECT_TRUE(std::isnan(distances(CadUtils::intersectRayBox(box, inside)).first));
    EXPECT_EQ(distances(CadUtils::intersectLineBox(box, inside)), std::pair(-1.0, 3.0));
    EXPECT_FALSE(CadUtils::intersectRayBox(box, away));
    // The box lies wholly behind the origin, and the distances come back positive, nearest first.
    EXPECT_EQ(distances(CadUtils::intersectLineBox(box, away)), std::pair(2.0, 6.0));
    EXPECT_FALSE(CadUtils::intersectLineBox(box, {{-1, 3, 1}, {1, 0, 0}}));

    const Eigen::Affine3d quarterTurn(Eigen::AngleAxisd(std::numbers::pi / 2, Vector3d::UnitZ()));
    // The corner (4, 2) turns to (-2, 4), so the box must be rebuilt from turned corners with
    // minimum and maximum sorted anew.
    EXPECT_TRUE(transformBoundingBox(box, quarterTurn).isApprox(CadUtils::makeBox({-2, 0, 0}, {0, 4, 2})));
    EXPECT_TRUE(transformBoundingBox({}, quarterTurn).isEmpty());
}

TEST(Circle, ChordsStayWithinTheTolerance) {
    // A chord strays r * (1 - cos(π / n)) from the arc; for r = 1 and a limit of 0.001 that needs
    // n >= 70.2, rounded up to 71.
    EXPECT_EQ(CadUtils::circleSegmentCount(1), 71);
    // Zero, negative, NaN and radii below the tolerance fall back to 16 segments.
    for (const float radius : {0.f, 0.0001f, 0.00051f, -1.f, NAN})
        EXPECT_EQ(CadUtils::circleSegmentCount(radius), 16) << radius;
    for (const float radius : {3.f, 50'000.f})
        EXPECT_NEAR(radius * (1 - std::cos(std::numbers::pi / CadUtils::circleSegmentCount(radius))), 0.001, 2e-5);
    const auto ring = circleToPolygon({10, 20, 5}, 1);
    EXPECT_EQ(ring.front(), Vector3f(11, 20, 5));
    // The last point is one step short of the first, so the ring is not closed by a repeated
    // point.
    EXPECT_NEAR(ring.back().y(), 20 - std::sin(2 * std::numbers::pi / 71), 1e-5);
}

namespace {

Frustum cameraFrustum(const Eigen::Matrix3d& rotation, const Vector3d& offset) {
    // The principal point is off the image centre, so the frustum is lopsided and mixed-up sides
    // would show.
    const Eigen::Matrix3d calibration{{4000, 0, 2100}, {0, 4000, 1400}, {0, 0, 1}};
    return {4000, 3000, calibration, rotation, Vector3d(500'000, 5'000'000, 300) + offset, 5, 100};
}

// A shared point x, taken relative to the first centre, must satisfy normal · x >=
// -distance(centre) for all twelve planes, whose normals point inwards. Staying relative to the
// centre keeps map coordinates out of the solver's tolerances.
bool halfSpacesShareAPoint(const Frustum& first, const Frustum& second) {
    const std::unique_ptr<Clp_Simplex, void (*)(Clp_Simplex*)> model(Clp_newModel(), Clp_deleteModel);
    Eigen::Matrix<double, 12, 3> normals;
    std::array<double, 12> lowest;
    for (int i = 0; i < 12; ++i) {
        const Plane3d& plane = (i < 6 ? first : second).planes()[i % 6];
        normals.row(i) = plane.normal();
        lowest[i] = -plane.signedDistance(first.centre());
    }
    // The solver takes the matrix by columns, as Eigen stores it: three variables with twelve
    // entries each, so the row indices run 0 to 11 three times.
    const CoinBigIndex starts[] = {0, 12, 24, 36};
    std::array<int, 36> rows;
    std::ranges::generate(rows, [i = 0]() mutable { return i++ % 12; });
    // Without explicit lower bounds the solver would hold the variables at zero or above and miss
    // points on the negative side.
    const double farAway[] = {-1e4, -1e4, -1e4};
    Clp_setLogLevel(model.get(), 0);
    Clp_loadProblem(model.get(), 3, 12, starts, rows.data(), normals.data(), farAway, nullptr, nullptr, lowest.data(),
                    nullptr);
    Clp_primal(model.get(), 0);
    // With no objective, any feasible point is optimal, so a proven optimum means that the
    // half-spaces meet.
    return Clp_isProvenOptimal(model.get());
}

} // namespace

TEST(Frustum, HoldsWhatProjectsIntoTheImageBetweenTheDepths) {
    const Frustum nadir = cameraFrustum(Vector3d(1, -1, -1).asDiagonal(), Vector3d::Zero());
    // At depth 50 the point lands at column 2100 - 4000 * 26 / 50 = 20 and row 1400 - 4000 * 17 /
    // 50 = 40, just inside the image. An x of 24 gives column 4020, and a y of 18 gives row -40.
    EXPECT_TRUE(nadir.contains(nadir.centre() + Vector3d(-26, 17, -50)));
    for (const Vector3d& offset :
         {Vector3d(24, 0, -50), Vector3d(0, 18, -50), Vector3d(0, 0, -4), Vector3d(0, 0, -101)})
        EXPECT_FALSE(nadir.contains(nadir.centre() + offset)) << offset.transpose();
}

TEST(Frustum, IntersectionAgreesWithLinearProgramming) {
    support::Dice dice;
    const auto randomFrustum = [&] {
        // The vector's direction is the axis of the turn and its length the angle in radians.
        const Vector3d turn = dice.vector(2);
        return cameraFrustum(Eigen::AngleAxisd(turn.norm(), turn.normalized()).toRotationMatrix(), dice.vector(50));
    };
    int overlapping = 0;
    for (int i = 0; i < 500; ++i) {
        const Frustum first = randomFrustum(), second = randomFrustum();
        ASSERT_EQ(first.intersects(second), halfSpacesShareAPoint(first, second)) << i;
        overlapping += first.intersects(second);
    }
    // Requires between 50 and 450 overlapping pairs, so that both answers are really put to the
    // test.
    EXPECT_NEAR(overlapping, 250, 200);
}
