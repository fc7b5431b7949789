/*
 * Runs the multiview solvers on made-up scenes whose poses, points and wrong matches are known,
 * and bounds how far the results may lie from the truth. TwoViews supplies the matches for
 * relative pose, resection and homography; its rule that an even index is a true match and an odd
 * one an outlier is what expectTrueInliers counts by. Triangulation and similarity estimation get
 * smaller inputs without pixel noise. The scenes lie at map coordinates of millions of metres, so
 * that lost precision shows as a wrong result.
 */
#include "multiview/solvers/homography.h"
#include "multiview/solvers/linear_algebra.h"
#include "multiview/solvers/relative_pose.h"
#include "multiview/solvers/resection.h"
#include "multiview/solvers/similarity_estimation.h"
#include "multiview/solvers/triangulation.h"

#include <Eigen/Geometry>
#include <gmock/gmock.h>

#include <random>

namespace multiview {
namespace {

// Neighbouring doubles are about 1e-9 m apart at 5,100,000, but about 0.004 apart at its square,
// 2.6e13. The limits of 1e-6 m below therefore leave no room for products of raw coordinates.
const Vec3 kSite(500000, 5100000, 200);
const Pinhole_Intrinsic kCamera(4000, 3000, 2800, 1999.5, 1499.5);

// The half turn about x points the camera's z axis down at the ground. It is applied first, so
// `tilt` is a small turn in the camera's own frame.
Pose3 lookingDown(const Vec3& offset, const Vec3& tilt) {
    return {rotationOf(tilt) * rotationOf({M_PI, 0, 0}), kSite + offset};
}

// The product is the turn left over between the two rotations, so its angle is 0 where they agree,
// whatever the axis.
double degreesBetween(const Mat3& a, const Mat3& b) {
    return Eigen::AngleAxisd(a * b.transpose()).angle() * 180 / M_PI;
}

/// Ground seen from two cameras with 0.5 px of noise. In the second image every odd point is an outlier.
struct TwoViews {
    Pose3 first = lookingDown({0, 0, 60}, {0.02, -0.01, 0.1});
    Pose3 second = lookingDown({12, 3, 61}, {-0.03, 0.02, 0.3});
    std::vector<Vec3> points;
    std::vector<Vec2> inFirst, inSecond;

    // `relief` bounds the height of a point above or below the site; 0 puts all points on one
    // plane.
    explicit TwoViews(double relief, unsigned seed = 1) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> any(-1, 1);
        std::normal_distribution<double> noise(0, 0.5);
        for (int i = 0; i < 1000; ++i) {
            // The braces make the draws happen from left to right. In a call with parentheses the
            // order is up to the compiler, and one seed could give different scenes.
            points.push_back(kSite + Vec3{6 + 25 * any(random), 20 * any(random), relief * any(random)});
            inFirst.push_back(kCamera.project(first(points[i])) + Vec2{noise(random), noise(random)});
            inSecond.push_back(i % 2 ? Vec2{2000 + 2000 * any(random), 1500 + 1500 * any(random)}
                                     : kCamera.project(second(points[i])) + Vec2{noise(random), noise(random)});
        }
    }
};

// 500 of the 1000 matches are true, and 450 must be found. A few wrong ones are allowed, since a
// random pixel can happen to fit the model.
void expectTrueInliers(const std::vector<Index>& inliers) {
    const auto wrong = std::ranges::count_if(inliers, [](Index i) { return i % 2 == 1; });
    EXPECT_GE(inliers.size() - wrong, 450u);
    EXPECT_LT(wrong, 10);
}

TEST(RelativePose, IsFoundAmongOutliersOnFlatAndHillyGround) {
    for (const double relief : {0.0, 10.0}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "relief " << relief << ", seed " << seed);
            const TwoViews views(relief, seed);
            // Odd seeds cap the inlier threshold at 4 px and even seeds leave it unbounded; both
            // must settle between 1 and 4 px.
            const auto found =
                estimateRelativePose(kCamera, kCamera, views.inFirst, views.inSecond, {seed % 2 ? 4 : kUnbounded});
            ASSERT_TRUE(found);
            expectTrueInliers(found->inliers);
            // The true motion leads from the first camera's frame to the second's. Two views do
            // not show its length, so the centre is compared as a unit vector.
            const Pose3 truth = views.second.compose(views.first.inverse());
            EXPECT_LT(degreesBetween(found->model.rotation(), truth.rotation()), 0.15);
            EXPECT_LT((found->model.center() - truth.center().normalized()).norm(), 0.01);
            EXPECT_THAT(found->threshold, testing::AllOf(testing::Gt(1), testing::Lt(4)));
        }
    }
}

TEST(RelativePose, RepeatsItselfAndFindsNothingInNoise) {
    TwoViews views(10);
    EXPECT_EQ(estimateRelativePose(kCamera, kCamera, views.inFirst, views.inSecond)->model,
              estimateRelativePose(kCamera, kCamera, views.inFirst, views.inSecond)->model);
    EXPECT_FALSE(estimateRelativePose(Intrinsic_Spherical(4000, 2000), kCamera, views.inFirst, views.inSecond));
    EXPECT_FALSE(estimateRelativePose(kCamera, kCamera, {}, {}));
    // Match i now gets the second pixel of point 999 - i, which is another point for every i, so
    // no true match is left.
    std::ranges::reverse(views.inSecond);
    EXPECT_FALSE(estimateRelativePose(kCamera, kCamera, views.inFirst, views.inSecond, {4}));
}

TEST(RelativePose, KeepsTheMatchesOfACameraThatOnlyTurned) {
    const TwoViews views(10);
    std::vector<Vec2> turned;
    for (const Vec3& point : views.points)
        turned.push_back(kCamera.project(rotationOf({0.05, 0, 0.4}) * views.first(point)));
    // Without a baseline the direction of the motion is undefined, so the matches alone are
    // checked. None of these is an outlier, hence 900 of 1000.
    EXPECT_GT(estimateRelativePose(kCamera, kCamera, views.inFirst, turned, {4}).value().inliers.size(), 900u);
}

TEST(Resection, FindsThePoseAtMapCoordinates) {
    for (const double relief : {0.0, 10.0}) {
        const TwoViews views(relief);
        const auto found = resectCalibrated(kCamera, views.inSecond, views.points);
        ASSERT_TRUE(found);
        expectTrueInliers(found->inliers);
        EXPECT_LT((found->model.center() - views.second.center()).norm(), 0.03);
        EXPECT_LT(degreesBetween(found->model.rotation(), views.second.rotation()), 0.03);
        EXPECT_FALSE(resectCalibrated(kCamera, std::span(views.inFirst).first(7), std::span(views.points).first(7)));
    }
}

TEST(Resection, FindsAnUnknownCalibration) {
    const TwoViews views(10);
    // The relief of 10 m matters here: points on one plane do not determine pose and calibration
    // together.
    const auto found = resectUncalibrated(4000, 3000, views.inSecond, views.points, {.maxIterations = 4096});
    ASSERT_TRUE(found);
    expectTrueInliers(found->inliers);
    EXPECT_LT((found->model.K - kCamera.K()).norm(), 10);
    EXPECT_LT((found->model.pose.center() - views.second.center()).norm(), 0.2);
    EXPECT_LT(degreesBetween(found->model.pose.rotation(), views.second.rotation()), 0.1);
}

TEST(Homography, MapsFlatGround) {
    const TwoViews views(0);
    const auto found = estimateHomography(views.inFirst, views.inSecond, 4000, 3000);
    ASSERT_TRUE(found);
    expectTrueInliers(found->inliers);
    // The site itself lies on the plane of the points, so the homography must carry its first
    // image onto its second.
    const Vec2 mapped = (found->model * kCamera.project(views.first(kSite)).homogeneous()).hnormalized();
    EXPECT_LT(kCamera.residual(views.second(kSite), mapped).norm(), 0.2);
}

TEST(Triangulation, IsExactAtMapCoordinatesAndDropsAWrongSighting) {
    const Pinhole_Intrinsic_Radial_K3 camera(4000, 3000, 2800, 2000, 1500, -0.1, 0.02);
    const Vec3 point = kSite + Vec3(3, -4, 5);
    for (const int count : {4, 20}) {
        std::vector<Sighting> sightings;
        for (int i = 0; i < count; ++i) {
            const Pose3 pose = lookingDown({2.0 * i, 5.0 * (i % 3), 60}, {0, 0, 0.3 * i});
            sightings.push_back({&camera, pose, camera.project(pose(point))});
        }
        EXPECT_LT((triangulateBlind(sightings).value() - point).norm(), 1e-6);

        // About 108 px off, in sighting 2, which alone must be missing from the inliers.
        sightings[2].pixel += Vec2(90, 60);
        const RobustPoint robust = triangulateRobust(sightings).value();
        EXPECT_LT((robust.point - point).norm(), 1e-6);
        EXPECT_THAT(robust.inliers, testing::AllOf(testing::SizeIs(count - 1), testing::Not(testing::Contains(2))));
        // With one sighting wrong, not all `count` of them can agree.
        EXPECT_FALSE(triangulateRobust(sightings, 4, count));
    }
}

TEST(Triangulation, RefusesRaysThatDoNotMeetInFront) {
    const Pose3 left = lookingDown({0, 0, 60}, Vec3::Zero());
    const Pose3 right = lookingDown({10, 0, 60}, Vec3::Zero());
    EXPECT_FALSE(triangulateTwoViews(left, Vec3::UnitZ(), right, Vec3::UnitZ()));
    EXPECT_FALSE(triangulateTwoViews(left, Vec3::UnitZ(), left, Vec3(0.6, 0, 0.8)));
    // The left ray leans 0.357 to the left per metre of depth and the right one as much to the
    // right. Starting 10 m apart, they would meet 14 m behind the cameras.
    const std::vector<Sighting> diverging{{&kCamera, left, {1000, 1500}}, {&kCamera, right, {3000, 1500}}};
    EXPECT_FALSE(triangulateBlind(diverging));
    EXPECT_FALSE(triangulateRobust(diverging));
}

TEST(SimilarityEstimation, BearsWrongPairsAndRefusesALine) {
    // It takes the site to the model's origin, so the estimate, which leads from model to map,
    // must bring the origin back to the site.
    const Similarity3 toModel{Pose3(rotationOf({1, -2, 0.5}), kSite), 0.04};
    std::vector<Vec3> model, map, line;
    for (int i = 0; i < 30; ++i) {
        map.push_back(kSite + Vec3(20 * (i % 6), 30 * (i / 6), 60));
        model.push_back(toModel(map.back()));
        line.push_back(Vec3(1, 2, 3) * i);
        // Nine of the 30 pairs go about 51 m wrong, after their model point was taken from the
        // right position.
        if (i % 10 >= 7)
            map.back() += 50 * Vec3(std::sin(i), std::cos(i), 0.2);
    }
    EXPECT_LT((estimateSimilarity(model, map).value()(Vec3(0, 0, 0)) - kSite).norm(), 1e-3);
    // Three sound pairs at a right angle, the fewest that fix a similarity; two, or any number on
    // one line, leave the turn about that line open.
    const std::vector from{model[0], model[1], model[6]}, to{map[0], map[1], map[6]};
    EXPECT_LT((estimateSimilarity(from, to).value()(Vec3(0, 0, 0)) - kSite).norm(), 1e-3);
    EXPECT_FALSE(estimateSimilarity(std::span(from).first(2), std::span(to).first(2)));
    EXPECT_FALSE(estimateSimilarity(line, map));
}

} // namespace
} // namespace multiview
