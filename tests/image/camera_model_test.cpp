/*
 * Checks the camera models: projection and its inverse, the limits of what a camera sees, rolling
 * shutter, change signals, cloning and the exchange of intrinsics. A model holds its parameters
 * and a separate intrinsic object that does the projecting, and built makes both in the needed
 * order. barrelLens serves where distortion matters, perfectLens where results should come out
 * exact. Expected values come from OpenCV or from short formulas worked out by hand.
 */
#include "image/camera/pinhole.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>

#include <thread>

using Eigen::Vector2d;
using Eigen::Vector3d;
using multiview::IntrinsicType;
using multiview::ShutterType;

namespace {

std::unique_ptr<Pinhole> built(IntrinsicType type, const std::vector<double>& parameters) {
    auto model = Pinhole::create(type, {4000, 3000}, parameters);
    // Without this call the model has no intrinsic and projectToImage refuses every point.
    model->makeIntrinsic();
    return model;
}

std::unique_ptr<Pinhole> barrelLens() {
    return built(IntrinsicType::BrownT2, {3600, 2010, 1490, -0.27, 0.11, -0.02, 0.001, -0.002});
}

std::unique_ptr<Pinhole> perfectLens() {
    // A focal length that is a power of two makes divisions by 2048 exact, so pixels can be
    // compared with ==. The principal point is the middle of 4000 x 3000 when whole numbers mark
    // pixel centres.
    return built(IntrinsicType::Pinhole, {2048, 1999.5, 1499.5});
}

int countChanges(CameraModel& model, const std::function<void()>& action) {
    int count = 0;
    // As the context object, it ends the connection on return; a later signal would otherwise
    // write to a dead counter. It also lives in the calling thread, so the slot runs directly even
    // when the model was made in another.
    QObject receiver;
    QObject::connect(&model, &CameraModel::cameraChanged, &receiver, [&] { ++count; });
    action();
    return count;
}

TEST(CameraModel, ProjectsAsOpenCvDoes) {
    const std::vector<cv::Point3d> points = {{3, -2, 9}, {-40, 25, 100}, {0.01, 0, 1}};
    const cv::Matx33d calibration(3600, 0, 2010, 0, 3600, 1490, 0, 0, 1);
    std::vector<cv::Point2d> brown, fisheye;
    // OpenCV orders the coefficients k1, k2, t1, t2, k3, while the models take k3 before t1 and
    // t2. Zero rotation and translation keep the points in camera coordinates.
    cv::projectPoints(points, cv::Vec3d(), cv::Vec3d(), calibration, std::vector{-0.27, 0.11, 0.001, -0.002, -0.02},
                      brown);
    cv::fisheye::projectPoints(points, fisheye, cv::Vec3d(), cv::Vec3d(), calibration, cv::Vec4d(0.1, -0.2, 0.3, 0.4));

    PinholeBrownT2 ourBrown(4000, 3000, 3600, 2010, 1490, -0.27, 0.11, -0.02, 0.001, -0.002);
    PinholeFisheye ourFisheye(4000, 3000, 3600, 2010, 1490, 0.1, -0.2, 0.3, 0.4);
    ourBrown.makeIntrinsic();
    ourFisheye.makeIntrinsic();
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3d point(points[i].x, points[i].y, points[i].z);
        EXPECT_LT((ourBrown.project(point) - Vector2d(brown[i].x, brown[i].y)).norm(), 1e-6);
        EXPECT_LT((ourFisheye.project(point) - Vector2d(fisheye[i].x, fisheye[i].y)).norm(), 1e-6);
    }
}

TEST(CameraModel, BearingUndoesProjectionOverTheWholeImage) {
    const auto model = barrelLens();
    for (double y = 0; y <= 3000; y += 500)
        for (double x = 0; x <= 4000; x += 500) {
            const Vector3d bearing = model->bearing({x, y});
            EXPECT_NEAR(bearing.norm(), 1, 1e-12);
            // Going to a bearing and back may cost a thousandth of a pixel, at the borders and
            // corners too.
            EXPECT_LT((model->project(bearing) - Vector2d(x, y)).norm(), 1e-3);
        }
}

TEST(CameraModel, SeesOnlyWhatIsInFrontFacingAndInsideTheImage) {
    const auto model = perfectLens();
    Vector2d pixel = Vector2d::Zero();
    // 1999.5 - 1999 = 0.5 lies inside. One unit further gives -0.5, which is refused, yet the
    // pixel is still written.
    EXPECT_TRUE(model->projectToImage({-1999, 0, 2048}, false, &pixel));
    EXPECT_EQ(pixel, Vector2d(0.5, 1499.5));
    EXPECT_FALSE(model->projectToImage({-2000, 0, 2048}, false, &pixel));
    EXPECT_EQ(pixel, Vector2d(-0.5, 1499.5));
    EXPECT_FALSE(model->projectToImage({2000, 0, 2048}, false));
    EXPECT_FALSE(model->projectToImage({0, 0, -1}, false));
    // The second vector is the surface normal: pointing back at the camera it faces it, pointing
    // away it does not.
    EXPECT_TRUE(model->projectFacing({0, 0, 1}, {0, 0, -1}, false));
    EXPECT_FALSE(model->projectFacing({0, 0, 1}, {0, 0, 1}, false));
    EXPECT_FALSE(Pinhole(4000, 3000, 2000, 2000, 1500).projectToImage({0, 0, 1}, false)) << "no intrinsic yet";
}

TEST(CameraModel, RefusesPointsThatTheLensFoldsBackIntoTheImage) {
    const auto model = built(IntrinsicType::RadialK1, {2000, 1999.5, 1499.5, -0.3});
    // At radius 1.8 the lens gives 1.8 - 0.3 * 5.832 = 0.0504, about pixel 2100 in x. That is
    // inside the image, so the bounds alone would accept it.
    const Vector3d farOffAxis(1.8, 0, 1);
    ASSERT_TRUE(model->contains(model->project(farOffAxis)));
    EXPECT_FALSE(model->projectToImage(farOffAxis, false));
    // The slope 1 - 0.9 r^2 is zero at r = 1 / sqrt(0.9), where the distorted radius is two thirds
    // of r, about 0.703. The valid radius is thus measured after distortion.
    EXPECT_NEAR(model->validRadius(), 2.0 / 3 / std::sqrt(0.9), 1e-5) << "the peak of r - 0.3 r^3";
}

TEST(CameraModel, ValidRadiusIsFoundForAnyParameters) {
    // No usable focal length means a radius of 0, not an endless search or a NaN.
    for (const double focal : {0.0, -1.0, double(NAN), double(INFINITY)})
        EXPECT_EQ(built(IntrinsicType::BrownT2, {focal, 2000, 1500})->validRadius(), 0);
    // The corner is 2500 pixels away, or 5 radians at this focal length, so the limit is a right
    // angle from the axis. For the perfect lens the corner itself is the limit.
    EXPECT_NEAR(built(IntrinsicType::Fisheye, {500, 2000, 1500})->validRadius(), M_PI / 2, 0.02);
    EXPECT_NEAR(perfectLens()->validRadius(), 2500.0 / 2048, 2e-3);
}

TEST(CameraModel, GroundSampleDistanceGrowsWithRangeAndSlant) {
    const auto model = perfectLens();
    // 40.96 / 2048 = 0.02 per pixel. The tilted surface has a cosine of 0.5 to the line of sight,
    // which doubles it to 0.04.
    EXPECT_NEAR(model->groundSampleDistanceAt({0, 0, 40.96}, {0, 0, -1}), 0.02, 1e-8);
    EXPECT_NEAR(model->groundSampleDistanceAt({0, 0, 40.96}, {std::sqrt(0.75), 0, -0.5}), 0.04, 1e-8);
}

TEST(CameraModel, RollingShutterUsesThePoseOfThePixelsOwnRow) {
    const auto model = barrelLens();
    const multiview::Pose3 pose(Eigen::Matrix3d::Identity(), {500000, 5000000, 0},
                                {.axis = Vector3d::UnitY(), .rate = 0.004, .velocity = {0.1, 0.15, 0}});
    const Vector3d point(500010, 5000012, 40);
    // With a global shutter the motion stored in the pose must have no effect.
    EXPECT_LT((model->projectWithPose(pose, point) - model->project(pose.apply(point))).norm(), 1e-9);

    model->setShutter(ShutterType::Rolling);
    const Vector2d pixel = model->projectWithPose(pose, point);
    // Rows map to times from -1 to 1: -0.5 gives -1, the middle row 1499.5 gives 0 and 2999.5
    // gives 1. The pixel depends on the time and the time on the pixel's row, so the result has to
    // agree with itself.
    const double time = 2 * (pixel.y() + 0.5) / 3000 - 1;
    EXPECT_LT((pixel - model->project(pose.transformAt(point, time))).norm(), 0.01);
    // Guards against a motion too small to matter, with which the check above would pass even if
    // the shutter were ignored.
    EXPECT_GT((pixel - model->project(pose.apply(point))).norm(), 1);
}

TEST(CameraModel, ChangeRebuildsTheIntrinsicOfAModelFromAnotherThread) {
    std::unique_ptr<Pinhole> model;
    // The thread has ended before the model is used, so nothing can rely on an event loop there.
    std::thread([&] { model = perfectLens(); }).join();
    EXPECT_EQ(countChanges(*model, [&] { EXPECT_FALSE(model->setFocal(2048)); }), 0);
    EXPECT_EQ(countChanges(*model, [&] { EXPECT_TRUE(model->setFocal(1000)); }), 1);
    // 1999.5 + 1000: the new focal length must be in force as soon as setFocal returns.
    EXPECT_EQ(model->project({1, 0, 1}).x(), 2999.5);
}

TEST(CameraModel, CloneIsEqualAndIndependent) {
    const auto model = barrelLens();
    model->setLocked(true);
    model->setShutter(ShutterType::Rolling);
    const auto copy = model->clone();
    EXPECT_TRUE(copy->hasSameCalibration(*model));
    EXPECT_TRUE(copy->isLocked());
    EXPECT_EQ(copy->hash(7), model->hash(7));
    EXPECT_NE(copy->intrinsic(), model->intrinsic());
    // The copy can project at once, without a call of makeIntrinsic.
    EXPECT_TRUE(copy->projectToImage({0, 0, 1}, false));

    model->setFocal(1);
    // The cast to a reference throws if clone returned another kind of model.
    EXPECT_EQ(dynamic_cast<PinholeBrownT2&>(*copy).focal(), 3600);
}

TEST(CameraModel, TakesAnAdjustedIntrinsicOfItsOwnKindOnly) {
    const auto model = barrelLens();
    const CameraModel::IntrinsicPtr adjusted = model->intrinsic()->clone();
    // Equal contents are no change: the call returns false and sends no signal.
    EXPECT_EQ(countChanges(*model, [&] { EXPECT_FALSE(model->updateFromIntrinsic(adjusted)); }), 0);
    EXPECT_FALSE(model->updateFromIntrinsic(perfectLens()->intrinsic()));

    // The shutter alone counts as a change, though the parameters are the same.
    adjusted->setShutter(ShutterType::Rolling);
    EXPECT_EQ(countChanges(*model, [&] { EXPECT_TRUE(model->updateFromIntrinsic(adjusted)); }), 1);
    EXPECT_EQ(model->shutterType(), ShutterType::Rolling);

    const std::vector<double> values = {3500, 2000, 1500, -0.2, 0.1, 0.03, 0.004, 0.005};
    // Had the model kept the pointer it was given, this would already alter the model, and the
    // update below would have nothing new to take.
    adjusted->setParameters(values);
    EXPECT_TRUE(model->updateFromIntrinsic(adjusted));
    EXPECT_EQ(model->intrinsic()->parameters(), values);

    const auto plain = perfectLens();
    // Unlike updateFromIntrinsic, this accepts another kind and uses the values it has room for:
    // the first three of eight.
    EXPECT_TRUE(plain->takeIntrinsicParameters(adjusted));
    EXPECT_TRUE(std::ranges::equal(plain->parameters(), std::vector{3500, 2000, 1500}));
}

} // namespace
