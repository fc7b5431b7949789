/*
 * Checks the camera models, the shutters and the poses against results obtained another way:
 * OpenCV's projection, round trips through the inverse, closed formulas and a plain iteration. The
 * Brown and fisheye cameras and the moving pose are shared by several tests; the cameras are
 * constant, and a test that changes one works on a clone.
 */
#include "multiview/camera/intrinsics.h"
#include "multiview/camera/similarity3.h"
#include "multiview/solvers/linear_algebra.h"

#include <gmock/gmock.h>
#include <opencv2/calib3d.hpp>

namespace multiview {
namespace {

using testing::ElementsAre;

const Pinhole_Intrinsic_Brown_T2 kBrown(4000, 3000, 2800, 2010, 1490, -0.27, 0.11, -0.01, 0.001, -0.002);
const Pinhole_Intrinsic_Fisheye kFisheye(4000, 3000, 1900, 2010, 1490, 0.05, -0.02, 0.01, -0.001);

// The centre has the size of real map coordinates. Near 5100000 a double resolves about 1e-9,
// which is why the tests of poses allow 1e-7. The vector (1, 2, 2) / 3 has unit length.
Pose3 movingPose() {
    return {rotationOf({3.0, 0.2, -0.1}), {500000, 5100000, 300}, {Vec3(1, 2, 2) / 3, 0.004, {0.1, -0.5, -0.02}}};
}

TEST(Intrinsics, ProjectAsOpenCvDoes) {
    // The first point lies on the optical axis, where a fisheye formula that divides by the radius
    // would compute 0 / 0.
    const std::vector<cv::Point3d> points{{0, 0, 1}, {0.6, -0.4, 1.1}, {-3, 2, 7}};
    const cv::Vec3d zero;
    std::vector<cv::Point2d> brown, fisheye;
    // OpenCV orders the coefficients k1, k2, p1, p2, k3, so the -0.01 that stands third in
    // kBrown's distortion goes last here.
    cv::projectPoints(points, zero, zero, cv::Matx33d(2800, 0, 2010, 0, 2800, 1490, 0, 0, 1),
                      std::vector{-0.27, 0.11, 0.001, -0.002, -0.01}, brown);
    // The fisheye variant takes the output as its second argument, before the rotation and
    // translation.
    cv::fisheye::projectPoints(points, fisheye, zero, zero, cv::Matx33d(1900, 0, 2010, 0, 1900, 1490, 0, 0, 1),
                               std::vector{0.05, -0.02, 0.01, -0.001});
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point(points[i].x, points[i].y, points[i].z);
        EXPECT_LT(kBrown.residual(point, {brown[i].x, brown[i].y}).norm(), 1e-6);
        EXPECT_LT(kFisheye.residual(point, {fisheye[i].x, fisheye[i].y}).norm(), 1e-6);
    }
}

TEST(Intrinsics, BearingsProjectBackOntoTheirPixels) {
    const Pinhole_Intrinsic plain(4000, 3000, 2800, 2010, 1490);
    const Pinhole_Intrinsic_Radial_K1 radial1(4000, 3000, 2800, 2010, 1490, 0.2);
    const Pinhole_Intrinsic_Radial_K3 radial3(4000, 3000, 2800, 2010, 1490, -0.27, 0.11);
    const Intrinsic_Spherical spherical(6000, 3000);
    const IntrinsicBase* cameras[] = {&plain, &radial1, &radial3, &kBrown, &kFisheye, &spherical};
    for (const IntrinsicBase* camera : cameras) {
        for (int y = 0; y < 3000; y += 333) {
            for (int x = 0; x < 4000; x += 333)
                ASSERT_LT(camera->residual(camera->bearingOfObserved(Vec2(x, y)), Vec2(x, y)).norm(), 1e-6)
                    << "type " << int(camera->typeId()) << " at " << x << ", " << y;
        }
    }
    // Pixel centres lie at whole numbers, so the middle of 4000 columns is (4000 - 1) / 2 =
    // 1999.5.
    EXPECT_EQ(Intrinsic_Spherical(4000, 2000).project({0, 0, 2}), Vec2(1999.5, 999.5));
}

TEST(Intrinsics, UndistortionStopsAtTheFoldOfTheLens) {
    const Pinhole_Intrinsic_Radial_K1 barrel(4000, 3000, 2000, 2000, 1500, -0.3);
    // The distorted radius r (1 - 0.3 r²) grows until 1 - 0.9 r² = 0, at r = 1.054, where it is
    // 0.703. No r gives 0.9, so the search must end at the fold and not run off beyond it.
    EXPECT_NEAR(barrel.removeDistortion({0.9, 0}).x(), std::sqrt(1 / 0.9), 0.02);
}

TEST(Intrinsics, ParametersAndTheirModes) {
    const auto copy = kBrown.clone();
    copy->setParameters(std::vector{1000.0, 1.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    // With focal length 1000, principal point (1, 2) and no distortion, x is 1000 * 1 / 2 + 1 =
    // 501.
    EXPECT_EQ(copy->project({1, 1, 2}), Vec2(501, 502));
    EXPECT_THAT(kBrown.parameters(), ElementsAre(2800, 2010, 1490, -0.27, 0.11, -0.01, 0.001, -0.002));
    EXPECT_THROW(copy->setParameters(kFisheye.parameters()), std::invalid_argument);

    EXPECT_THAT(kFisheye.constantParameterIndices(kAdjustAllIntrinsics), ElementsAre());
    // The result lists what stays constant, not what is adjusted: index 0 is the focal length, 1
    // and 2 are the principal point, and the rest is distortion.
    EXPECT_THAT(kFisheye.constantParameterIndices(kAdjustFocalLength | kAdjustDistortion), ElementsAre(1, 2));
    EXPECT_THAT(kFisheye.constantParameterIndices(kAdjustPrincipalPoint), ElementsAre(0, 3, 4, 5, 6));
    // The fixed flag wins over the adjust flags, so all 7 parameters are constant.
    EXPECT_EQ(kFisheye.constantParameterIndices(kAdjustAllIntrinsics | kIntrinsicsFixed).size(), 7u);
    EXPECT_EQ(makeIntrinsic(IntrinsicType(6), 1, 1, 1, 0, 0), nullptr);
}

TEST(Shutter, AProjectedPointLiesOnTheRowThatIsBeingExposed) {
    const RollingShutter rolling;
    // Time runs from -1 to 1 over the rows and is taken at a row's middle: 2 * 0.5 / 3000 - 1 for
    // row 0. The column has no influence.
    EXPECT_DOUBLE_EQ(rolling.timeOfPixel({7, 0}, 4000, 3000), -1 + 1.0 / 3000);

    const Pose3 pose = movingPose();
    const Vec3 point = pose.center() + Vec3(20, 35, -80);
    Vec2 settled = kBrown.project(pose.apply(point));
    EXPECT_EQ(projectWithPose(kBrown, GlobalShutter(), pose, point), settled);
    // The row sets the time, the time sets the pose, and the pose sets the row again. Repeating
    // this settles on the pixel that agrees with its own time, a reference for projectWithPose.
    for (int i = 0; i < 20; ++i)
        settled = kBrown.project(pose.transformAt(point, rolling.timeOfPixel(settled, 4000, 3000)));
    // The motion must shift the point by more than a pixel, or the next check would also pass with
    // the motion ignored.
    EXPECT_GT(kBrown.residual(pose.apply(point), settled).norm(), 1);
    EXPECT_LT((projectWithPose(kBrown, rolling, pose, point) - settled).norm(), 0.01);
}

TEST(Pose3, ASimilarityChangesNothingThatAMovingCameraSees) {
    const Similarity3 similarity{Pose3(rotationOf({0.3, -1, 2}), {499000, 5100500, 20}), 2.5};
    const Pose3 pose = movingPose();
    const Vec3 point = pose.center() + Vec3(20, 15, -80);
    // Camera coordinates may differ by the scale of 2.5 alone, at the start, middle and later in
    // the exposure. This fails if the similarity transforms the pose but not its motion.
    for (const double time : {-1.0, 0.0, 0.6})
        EXPECT_LT((similarity(pose).transformAt(similarity(point), time) - 2.5 * pose.transformAt(point, time)).norm(),
                  1e-7);
    EXPECT_LT((similarity.inverse()(similarity(point)) - point).norm(), 1e-7);
}

TEST(Pose3, CompositionAndMotion) {
    Pose3 pose = movingPose();
    EXPECT_EQ(pose.compose(Pose3::identity()), pose);
    EXPECT_FALSE(pose.inverse().hasMotion());
    EXPECT_LT(pose.compose(pose.inverse()).center().norm(), 1e-7);
    EXPECT_EQ(pose.poseAt(0).asMatrix34(), pose.asMatrix34());
    // A NaN rate has to count as motion, though a test such as rate > 0 would be false for it.
    pose.motion() = {.rate = NAN};
    EXPECT_TRUE(pose.hasMotion());
}

} // namespace
} // namespace multiview
