/*
 * Tests four small fitting tools on inputs whose answer is known beforehand: planes through
 * points, similarity transforms between point sets, smooth Bézier curves and the mean spacing of
 * points. The plane and transform tests work partly at map coordinates in the millions, where a
 * fit that does not first remove the offset loses its accuracy. Besides accurate results they pin
 * down what happens with too few, coincident, collinear, mirrored or invalid points.
 */
#include "geometry/fitting/bezier_spline.h"
#include "geometry/fitting/plane_fit.h"
#include "geometry/fitting/point_spacing.h"
#include "geometry/fitting/similarity_fit.h"
#include "support/shapes/shapes.h"

#include <gtest/gtest.h>

#include <numbers>

using Eigen::Vector3d;
using Points = std::vector<Vector3d>;

namespace {

// Far from the origin, with offsets of only a few metres around it in the tests.
const Vector3d kSite(500'000, 5'000'000, 300);
const Vector3d kDown(0, 0, -1);

// The absolute value makes opposite normals count as the same line, and the lengths of the vectors
// cancel out. Unlike an arc cosine, this stays accurate for angles close to zero.
double degreesBetweenLines(const Vector3d& a, const Vector3d& b) {
    return std::atan2(a.cross(b).norm(), std::abs(a.dot(b))) * 180 / std::numbers::pi;
}

} // namespace

TEST(PlaneFit, FewPointsUseTheReferenceAndKeepTheirSigns) {
    const auto coefficients = [](const Points& points) { return fitPlane(points, kDown, true).value().coeffs(); };
    // The coefficients are the normal and d in n·p + d = 0. One point gives a level plane whose
    // normal points up although the reference points down; with two or three points below, the
    // normal points down. These signs are compared exactly.
    EXPECT_EQ(coefficients({{1, 2, 3}}), Eigen::Vector4d(0, 0, 1, -3));
    EXPECT_EQ(coefficients({{0, 0, 0}, {1, 0, 0}}), Eigen::Vector4d(0, 0, -1, 0));
    EXPECT_EQ(coefficients({{0, 0, 2}, {1, 0, 2}, {0, 1, 2}}), Eigen::Vector4d(0, 0, -1, 2));
    // Two points leave the plane free to turn about their line, and a zero reference cannot settle
    // it.
    EXPECT_FALSE(fitPlane(Points{{0, 0, 0}, {1, 0, 0}}, Vector3d::Zero(), true));
    EXPECT_FALSE(fitPlane({}, kDown, true));
}

TEST(PlaneFit, DegeneratePointsGiveAPlaneThroughThemOrNone) {
    // Many planes pass through one place or along one line, so the test asks only for a unit
    // normal and for the points to lie on the plane.
    for (const Points& points : {Points(5, kSite), Points{{0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {3, 6, 9}}}) {
        for (const bool robust : {false, true}) {
            const Plane3d plane = fitPlane(points, kDown, robust).value();
            EXPECT_NEAR(plane.normal().norm(), 1, 1e-12);
            EXPECT_TRUE(pointsOnPlane(plane, points, 1e-8));
        }
    }
    EXPECT_FALSE(fitPlane(Points(5, Vector3d::Constant(NAN)), kDown, true));
}

TEST(PlaneFit, FindsATiltedPlaneAtMapCoordinatesDespiteOutliers) {
    const Plane3d truth(Vector3d(0.3, -0.2, 1).normalized(), kSite);
    support::Dice dice;
    Points points(200);
    for (Vector3d& point : points)
        point = truth.projection(kSite + dice.vector(10)) + dice.vector(0.001);
    EXPECT_LT(degreesBetweenLines(fitPlane(points, kDown, false)->normal(), truth.normal()), 0.01);

    // Lifts every third point up to number 177, which makes 60 of 200 or 30 percent outliers.
    for (int i = 0; i < 60; ++i)
        points[3 * i].z() += dice.between(1, 20);
    const RobustPlaneFit fit = fitPlaneRobust(points).value();
    EXPECT_LT(degreesBetweenLines(fit.plane.normal(), truth.normal()), 0.5);
    const auto isCloser = [&](const Vector3d& point) { return fit.plane.absDistance(point) < fit.medianResidual; };
    // The median residual belongs to one of the points, with exactly half of the 200 strictly
    // closer than it.
    EXPECT_EQ(std::ranges::count_if(points, isCloser), 100);

    // The result is ignored on purpose. A fit of other points in between must not alter the next
    // one, so the robust search may not carry anything over from call to call.
    fitPlaneRobust(std::span(points).first(7));
    EXPECT_EQ(fitPlane(points, kDown, true)->coeffs(), fit.plane.coeffs());
}

TEST(SimilarityFit, RecoversTheTransformWithinItsConstraints) {
    // Each column is a point, so the second is (10, 1, 2).
    const Eigen::Matrix3Xd source{{0, 10, 3, -4}, {0, 1, 12, 5}, {0, 2, -1, 7}};
    const Eigen::Affine3d tilted =
        Eigen::Translation3d(kSite) * Eigen::AngleAxisd(2, Vector3d(1, 2, 2) / 3) * Eigen::Scaling(2.5);
    EXPECT_LT((Find3DAffineTransform(source, tilted * source).matrix() - tilted.matrix()).norm(), 1e-8);
    // The third argument holds the scale at one, which leaves only the rotation, the true matrix
    // divided by 2.5.
    EXPECT_TRUE(Find3DAffineTransform(source, tilted * source, true).linear().isApprox(tilted.linear() / 2.5, 1e-9));

    // No rotation can undo a mirroring. The determinant must still be 1 and not -1, so the fit may
    // not answer with a reflection.
    const Eigen::Matrix3Xd mirrored = Vector3d(-1, 1, 1).asDiagonal() * source;
    EXPECT_NEAR(Find3DAffineTransform(source, mirrored).linear().determinant(), 1, 1e-12);
    // The fourth argument allows turns about the vertical axis only, which leaves z as it is.
    EXPECT_NEAR(Find3DAffineTransform(source, mirrored, true, true)(2, 2), 1, 1e-12);

    const Eigen::Affine3d turned = Eigen::Translation3d(kSite) * Eigen::AngleAxisd(-2.5, Vector3d::UnitZ());
    // Two points do not fix the turn about the line between them; restricting the rotation to the
    // vertical axis makes the answer unique.
    const Eigen::Matrix3Xd two = source.leftCols(2);
    EXPECT_LT((Find3DAffineTransform(two, turned * two, true, true).matrix() - turned.matrix()).norm(), 1e-8);
}

TEST(SimilarityFit, RefusesUnusableInput) {
    // Three columns of ones are one point three times, from which no direction or scale follows,
    // so the answer is the identity whatever the target.
    const Eigen::Matrix3Xd same = Eigen::Matrix3Xd::Ones(3, 3);
    EXPECT_TRUE(Find3DAffineTransform(same, Eigen::Matrix3d::Identity()).matrix().isIdentity());
    EXPECT_TRUE(Find3DAffineTransform({}, {}).matrix().isIdentity());
    EXPECT_THROW(Find3DAffineTransform(same, same.leftCols(2)), std::logic_error);
}

TEST(BezierSpline, IsSmoothAtInnerPointsAndStraightAtItsEnds) {
    const QList<QVector3D> points = {{0, 0, 0}, {1, 3, 0}, {4, 2, 5}, {6, -1, 2}, {9, 0, 0}};
    // The second derivative of a cubic Bézier curve at its start, without the factor 6; the next
    // line is its counterpart at the end.
    const auto bendAtStart = [](const BezierSegment& s) { return s.start - 2 * s.control1 + s.control2; };
    const auto bendAtEnd = [](const BezierSegment& s) { return s.control1 - 2 * s.control2 + s.end; };
    for (const int count : {3, 5}) {
        const auto spline = bezierSplineThroughPoints(points.mid(0, count));
        ASSERT_EQ(spline.size(), count - 1);
        EXPECT_LT(bendAtStart(spline.first()).length() + bendAtEnd(spline.last()).length(), 1e-5);
        for (int i = 1; i < spline.size(); ++i) {
            // The control points on either side of an inner point lie opposite each other at equal
            // distances, so the first derivative does not jump. The next check does the same for
            // the second derivative.
            EXPECT_LT((spline[i - 1].control2 + spline[i].control1 - 2 * points[i]).length(), 1e-5);
            EXPECT_LT((bendAtEnd(spline[i - 1]) - bendAtStart(spline[i])).length(), 1e-5);
        }
    }
    // With two points the curve has a single segment, whose second control point falls on its end.
    EXPECT_EQ(bezierSplineThroughPoints(points.mid(0, 2)).at(0).control2, points[1]);
    EXPECT_TRUE(bezierSplineThroughPoints(points.mid(0, 1)).isEmpty());
}

TEST(PointSpacing, SkipsPointsAtTheSamePlace) {
    // The nearest distances are 1, 1 and 2, which make 4 / 3.
    EXPECT_DOUBLE_EQ(meanNearestNeighbourDistance(Points{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}), 4.0 / 3);
    // The two points at (0, 0, 3) pass over each other and find the origin at 3, so the mean is (1
    // + 3 + 1 + 3) / 4 = 2. Each of the pair counts in the mean.
    EXPECT_DOUBLE_EQ(meanNearestNeighbourDistance(Points{{0, 0, 0}, {0, 0, 3}, {0, 1, 0}, {0, 0, 3}}), 2);
    // No point has a neighbour at another place, so there is no distance to average.
    EXPECT_TRUE(std::isnan(meanNearestNeighbourDistance(Points(3, kSite))));
}
