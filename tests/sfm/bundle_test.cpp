/*
 * Tests what is done with an oriented bundle: its conversion to the solver's scene and back, the
 * walk over its reprojection residuals, its alignment to telemetry, the triangulation of GCPs and
 * the checks on its placement and calibration. The fixture holds a synthetic flight twice, as the
 * true scene and as the bundle converted from it, so a test can change the bundle and compare it
 * with the truth. The adjusted camera has a focal length of 3000 and the prior one 2950, which
 * tells the two apart in the results.
 */
#include "image/camera/pinhole.h"
#include "multiview/solvers/linear_algebra.h"
#include "sfm/bundle/bundle_operations.h"
#include "sfm/bundle/scene_conversion.h"
#include "support/sfm/synthetic_block.h"

#include <gmock/gmock.h>

namespace {

namespace sfm = multiview::sfm;
using MorvaneIfaceSfmCommon::bundleToSfmData;
using MorvaneIfaceSfmCommon::SfmDataToBundle;
using multiview::Vec3;
using support::kMapOrigin;
using testing::ElementsAre;
using testing::Key;

/// An oriented flight without noise, at map coordinates.
class OrientedBundle : public testing::Test {
protected:
    // Replaces the flight and the bundle as a whole, so a test can call it again for another
    // layout. Whatever the test has put into the bundle before, priors of GCPs included, is gone
    // afterwards.
    void fly(int strips, int viewsPerStrip, int points = 60, double noise = 0) {
        m_truth = support::SyntheticBlock({.strips = strips,
                                           .viewsPerStrip = viewsPerStrip,
                                           .points = points,
                                           .relief = 10,
                                           .detection = 1,
                                           .noise = noise,
                                           .k1 = -0.1,
                                           .origin = kMapOrigin})
                      .truth;
        m_bundle.clear();
        // Differs from the true camera in focal length and distortion and is locked, so a test can
        // see whether the prior or the adjusted camera was used.
        prior() = std::make_shared<PinholeRadialK3>(4000, 3000, 2950, 2000, 1500, 0, 0, 0);
        prior()->setLocked(true);
        // The views are entered before the conversion, with full paths below /site. Converting
        // back relative to that folder gives paths such as photos/photo3.jpg.
        for (const auto& [id, view] : m_truth.views)
            m_bundle.views[id] = {"/site/photos/" + QString::fromStdString(view->image_path), id, id, 0};
        SfmDataToBundle(m_truth, m_bundle);
    }

    void SetUp() override { fly(2, 5); }

    std::shared_ptr<CameraModel>& prior() { return m_bundle.intrinsics_prior[0].camera; }

    // Marks the position where the adjusted camera 0 sees it from each pose, with the motion of
    // the pose included, so that the marks agree with each other exactly.
    BundleGroundControlPoint markInAllViews(const Vec3& position) {
        BundleGroundControlPoint point;
        for (const auto& [id, pose] : m_bundle.poses)
            point.observations[id].position =
                static_cast<const Pinhole&>(*m_bundle.cameraModel(0)).projectWithPose(pose, position);
        return point;
    }

    // Takes the bundle out of the map into a frame of its own: turned, shifted and scaled so that
    // 100 units become 3. The shape stays, so the reprojection does not suffer.
    void scramble() { m_bundle.applySimilarity({multiview::rotationOf({1, -2, 0.5}), kMapOrigin}, 0.03); }

    support::CapturedConsole m_console;
    sfm::SfM_Data m_truth;
    Bundle m_bundle;
};

TEST_F(OrientedBundle, WritingBackKeepsColoursAndPriorsAndDropsTheRest) {
    EXPECT_FALSE(m_bundle.cameraModel(0)->isLocked());
    EXPECT_EQ(m_bundle.cameraModel(0)->parameters()[0], 3000);
    EXPECT_EQ(prior()->parameters()[0], 2950);
    EXPECT_LT(meanReprojectionError(m_bundle).rms, 1e-6);

    m_bundle.landmarks[1].color = {1, 2, 3};
    // The lock and the colour above are set on the bundle alone, and both have to survive the way
    // to the scene and back.
    m_bundle.cameraModel(0)->setLocked(true);
    sfm::SfM_Data scene = bundleToSfmData(QDir("/site"), m_bundle, {.withLandmarks = true});
    EXPECT_EQ(scene.views[3]->image_path, "photos/photo3.jpg");
    EXPECT_EQ(scene.poses, m_truth.poses);
    // What the scene has lost must vanish from the bundle too, while a changed shutter must arrive
    // there.
    scene.structure.erase(0);
    scene.poses.erase(9);
    scene.intrinsics[0]->setShutter(multiview::ShutterType::Rolling);
    SfmDataToBundle(scene, m_bundle);
    EXPECT_FALSE(m_bundle.landmarks.contains(0) || m_bundle.poses.contains(9));
    EXPECT_THAT(m_bundle.landmarks.at(1).color, ElementsAre(1, 2, 3));
    EXPECT_TRUE(m_bundle.cameraModel(0)->isLocked());
    EXPECT_EQ(bundleToSfmData({}, m_bundle).intrinsics[0]->shutter().type(), multiview::ShutterType::Rolling);
    // Pose 9 was dropped, but landmarks are still observed in view 9, so the mean over all views
    // has no pose for them and throws.
    EXPECT_THROW(meanReprojectionError(m_bundle), std::out_of_range);

    SfmDataToBundle({}, m_bundle);
    // Without any observation there is no mean, and the result is NaN rather than a zero that
    // would look like a perfect fit.
    EXPECT_TRUE(std::isnan(meanReprojectionError(m_bundle).mean));
}

TEST_F(OrientedBundle, ResidualsAreSummedInTheOrderOfTheObservationsOnAnyNumberOfThreads) {
    fly(4, 8, 12000, 0.7);
    const sfm::SfM_Data cameras = bundleToSfmData({}, m_bundle);
    sfm::ReprojectionErrorSum expected;
    std::map<std::uint64_t, double> expectedLengths;
    // Adds up the residuals one after another, as the reference. A sum of doubles depends on the
    // order of its terms in the last bits, so the exact comparison below holds only if the
    // function adds in this same order.
    for (const auto& [id, landmark] : m_bundle.landmarks)
        for (const auto& [viewId, seen] : landmark.observations) {
            const multiview::Vec2 residual =
                sfm::posedCamera(cameras, multiview::Index(viewId)).residualInMotion(landmark.position, seen.position);
            expected.add(residual);
            expectedLengths[viewId] += residual.norm();
        }
    const sfm::ReprojectionErrorStats stats = meanReprojectionError(m_bundle);
    EXPECT_GT(stats.mean, 0.3);
    EXPECT_EQ(stats.mean, expected.stats().mean);
    EXPECT_EQ(stats.rms, expected.stats().rms);

    // A view without a pose is left out of the oriented ones' residuals; over all views it is an error.
    m_bundle.poses.erase(3);
    expectedLengths.erase(3);
    std::map<std::uint64_t, double> lengths;
    forEachReprojectionResidual(
        m_bundle, ObservedViews::Oriented,
        [&](std::uint64_t viewId, const multiview::Vec2& residual) { lengths[viewId] += residual.norm(); });
    EXPECT_EQ(lengths, expectedLengths);
    EXPECT_THROW(meanReprojectionError(m_bundle), std::out_of_range);
}

/// Walked a slice at a time, the residuals come in the order and with the values of the whole walk, and each slice
/// walks whole landmarks up to the observations it was given: no more than one landmark beyond them.
TEST_F(OrientedBundle, ResidualsWalkedInSlicesAreThoseOfTheWholeWalk) {
    fly(4, 8, 3000, 0.7);
    m_bundle.poses.erase(3);
    using Call = std::pair<std::uint64_t, multiview::Vec2>;
    // The function it returns keeps a reference to the list, which therefore has to outlive it.
    const auto record = [](std::vector<Call>& calls) {
        return
            [&calls](std::uint64_t viewId, const multiview::Vec2& residual) { calls.emplace_back(viewId, residual); };
    };
    std::vector<Call> whole;
    forEachReprojectionResidual(m_bundle, ObservedViews::Oriented, record(whole));
    std::size_t observations = 0, mostSeen = 0;
    for (const auto& [id, landmark] : m_bundle.landmarks) {
        observations += landmark.observations.size();
        mostSeen = std::max(mostSeen, landmark.observations.size());
    }
    ASSERT_GT(whole.size(), 1000U);

    // From the smallest slice, which still walks one whole landmark at a time, up to one that
    // takes in all observations at once.
    for (const std::size_t slice : {std::size_t(1), std::size_t(7), std::size_t(1000), observations + 1}) {
        SCOPED_TRACE(slice);
        ReprojectionResidualWalk walk(m_bundle, ObservedViews::Oriented);
        std::vector<Call> sliced;
        std::size_t walked = 0, slices = 0;
        while (!walk.done()) {
            const std::size_t before = sliced.size();
            const std::size_t step = walk.walk(slice, record(sliced));
            // A step ends with the landmark that reaches the slice. If each landmark had five
            // observations, a slice of 7 would walk two landmarks and ten observations, fewer than
            // 7 + 5.
            EXPECT_LT(step, slice + mostSeen);
            // Observations in view 3, which has lost its pose, count as walked but give no
            // residual.
            EXPECT_GE(step, sliced.size() - before) << "more residuals than observations walked";
            walked += step;
            ++slices;
        }
        EXPECT_EQ(walked, observations);
        EXPECT_EQ(walk.walk(slice, record(sliced)), 0U) << "walked on past the last landmark";
        // Follows from the bound on a step: with fewer slices the walk could not have covered all
        // observations.
        EXPECT_GE(slices, observations / (slice + mostSeen));
        EXPECT_EQ(sliced, whole);
    }

    // Over all views, the slice that meets the view without a pose throws before any call; those before it do not.
    ReprojectionResidualWalk all(m_bundle, ObservedViews::All);
    std::vector<Call> calls;
    EXPECT_THROW(
        while (!all.done()) {
            const std::size_t before = calls.size();
            // Caught here only to see that the failing slice has recorded nothing, then thrown on
            // for the expectation around the loop.
            try {
                all.walk(100, record(calls));
            } catch (const std::out_of_range&) {
                EXPECT_EQ(calls.size(), before);
                throw;
            }
        },
        std::out_of_range);
}

TEST_F(OrientedBundle, ConversionHonoursItsOptions) {
    // Camera 8 does not exist, so view 2 is left out although the filter names it. View 1, which
    // loses its pose in the next line, stays as a view without one.
    m_bundle.views[2].id_intrinsic = 8;
    m_bundle.poses.erase(1);
    // GCP 4 gets a position and marks. GCP 5 gets neither and must not appear among the control
    // points.
    m_bundle.ground_control_points_prior[4].position = kMapOrigin;
    m_bundle.ground_control_points_prior[5].control = true;
    // Only the mark in view 0 can be used: view 1 has no pose, the mark in view 3 is disabled and
    // view 7 is not in the filter.
    m_bundle.ground_control_points[4].observations = {{0, {}}, {1, {}}, {3, {.enabled = false}}, {7, {}}};

    std::set<multiview::Index> locked;
    const sfm::SfM_Data scene = bundleToSfmData(
        {}, m_bundle, {.viewFilter = {{0, 1, 2, 3}}, .usePriorCameras = true, .withControlPoints = true}, &locked);
    EXPECT_THAT(scene.views, ElementsAre(Key(0), Key(1), Key(3)));
    EXPECT_THAT(scene.poses, ElementsAre(Key(0), Key(3)));
    // The prior camera is the one used, and it is locked, so its id is reported.
    EXPECT_THAT(locked, ElementsAre(0));
    EXPECT_EQ(scene.intrinsics.at(0)->parameters()[0], 2950);
    EXPECT_TRUE(scene.structure.empty());
    ASSERT_THAT(scene.control_points, ElementsAre(Key(4)));
    EXPECT_THAT(scene.control_points.at(4).observations, ElementsAre(Key(0)));
}

TEST_F(OrientedBundle, TelemetryBecomesViewPriors) {
    BundlePosePrior& telemetry = m_bundle.poses_prior[0];
    telemetry.position = kMapOrigin;
    telemetry.setRelative(0.3, -0.1, 0.2, 20, 5, -3);
    telemetry.motion.velocity = {10, 0, 0};
    // Only the first readout time is usable. Zero and NaN both fail the comparison with zero below
    // and must give no motion prior.
    for (const double readout : {0.03, 0.0, double(NAN)}) {
        telemetry.sensor_readout_time = readout;
        const sfm::SfM_Data scene = bundleToSfmData({}, m_bundle);
        const auto& view = dynamic_cast<const sfm::ViewPriors&>(*scene.views.at(0));
        EXPECT_FALSE(view.use_pose_center_prior);
        // The telemetry's own centre and rotation, with the lever arm of the view, have to lead
        // back to the antenna position that the view stores.
        const Vec3 antenna = telemetry.center() + telemetry.rotation().transpose() * view.relative_pose.center();
        EXPECT_LT((antenna - view.center).norm(), 1e-8);
        ASSERT_EQ(view.use_motion_prior, readout > 0);
        if (view.use_motion_prior) {
            // At a speed of 10 the readout of 0.03 covers a distance of 0.3, and the prior holds
            // half of it, 0.15.
            EXPECT_TRUE(view.motion_velocity.isApprox(Vec3(0.15, 0, 0)));
            EXPECT_TRUE(view.motion_weight.isApproxToConstant(0.0015));
        }
    }
}

TEST_F(OrientedBundle, AlignsToPriorsOfWhichSomeAreWrong) {
    scramble();
    for (const auto& [id, pose] : m_truth.poses) {
        // At this point 0, 1 or 2 priors have been set, which is too few for an alignment. It has
        // to fail and leave the poses as they were.
        if (id < 3) {
            const auto before = m_bundle.poses;
            EXPECT_FALSE(alignToPosePriors(m_bundle));
            EXPECT_EQ(m_bundle.poses, before);
        }
        // Three of the ten views, 1, 5 and 9, are 50 units off in X. Averaged in, they would shift
        // the block by about 15, so they have to be recognised and left out for the bound below to
        // hold.
        m_bundle.poses_prior[id].position = pose.center() + Vec3(id % 4 == 1 ? 50 : 0, 0, 0);
    }
    ASSERT_TRUE(alignToPosePriors(m_bundle));
    for (const auto& [id, landmark] : m_truth.structure)
        EXPECT_LT((m_bundle.landmarks.at(id).position - landmark.X).norm(), 1e-3);
}

TEST_F(OrientedBundle, OneStraightStripEndsUpLookingDown) {
    fly(1, 12);
    for (auto& [id, pose] : m_bundle.poses) {
        // Positions along one line hardly tell how the strip is rolled about it. The errors in
        // height here and the shift in X below follow the same cosine, which can draw a fit
        // towards a wrong roll.
        m_bundle.poses_prior[id].position = pose.center() + Vec3(std::sin(id * 2.1), 0, std::cos(id * 1.3));
        pose.center().x() += 0.2 * std::cos(id * 1.3);
    }
    scramble();
    ASSERT_TRUE(alignToPosePriors(m_bundle));
    for (const auto& [id, landmark] : m_truth.structure)
        EXPECT_LT((m_bundle.landmarks.at(id).position - landmark.X).norm(), 3);
}

TEST_F(OrientedBundle, StandsInAFrameOfItsOwnWhereItsTelemetryAndGcpsSayIt) {
    // The priors are 3 units off in plan and 2 in height, in a different direction for each view,
    // as GPS may be.
    for (const auto& [id, pose] : m_truth.poses)
        m_bundle.poses_prior[id].position = pose.center() + Vec3(3 * std::sin(id), 3 * std::cos(id), 2);
    EXPECT_FALSE(isSceneInOwnFrame(m_bundle)) << "placed by its GPS, though 3 m off";
    scramble();
    EXPECT_TRUE(isSceneInOwnFrame(m_bundle));

    // A frame of its own in which GCPs were measured: their errors would be coordinates.
    const auto& landmarks = m_truth.structure;
    auto landmark = landmarks.begin();
    // Takes every seventh landmark, so that the four GCPs are spread over the block. The prior has
    // the true position and the adjusted point the one in the scrambled frame.
    for (std::uint64_t gcpId = 0; gcpId < 4; ++gcpId, std::advance(landmark, 7)) {
        m_bundle.ground_control_points_prior[gcpId].position = landmark->second.X;
        m_bundle.ground_control_points[gcpId].position = m_bundle.landmarks.at(landmark->first).position;
    }
    EXPECT_TRUE(isSceneInOwnFrame(m_bundle));
    // Kept aside because flying again clears the bundle, and with it the GCPs and the telemetry.
    const auto surveyed = m_bundle.ground_control_points_prior;
    fly(2, 5);
    m_bundle.ground_control_points_prior = surveyed;
    // The errors grow with the id, up to 2.4 in height for the last point, and still count as
    // errors of a placed scene.
    for (const auto& [gcpId, prior] : surveyed)
        m_bundle.ground_control_points[gcpId].position = prior.position + Vec3(0.5, -0.3, 0.8 * double(gcpId));
    EXPECT_FALSE(isSceneInOwnFrame(m_bundle)) << "placed by its GCPs, without telemetry";
    // Two GCPs are left. That is no ground for saying that the scene has a frame of its own.
    m_bundle.ground_control_points.erase(0);
    m_bundle.ground_control_points.erase(1);
    EXPECT_FALSE(isSceneInOwnFrame(m_bundle)) << "too few to tell";
}

TEST_F(OrientedBundle, TheCamerasPlaneTiltsWithTheScene) {
    ASSERT_TRUE(cameraPlaneTilt(m_bundle));
    EXPECT_NEAR(*cameraPlaneTilt(m_bundle), 0, 0.5) << "a level flight";
    // Turns the level flight by 0.6 radians about X, so the tilt has to come out at about 34.4
    // degrees.
    m_bundle.applySimilarity({Eigen::AngleAxisd(0.6, Vec3::UnitX()).matrix(), Vec3::Zero()}, 1);
    EXPECT_NEAR(*cameraPlaneTilt(m_bundle), 0.6 * 180 / M_PI, 0.5);
    fly(1, 12);
    EXPECT_FALSE(cameraPlaneTilt(m_bundle)) << "a line of cameras has no plane";

    // Just inside the limits. A tilt above 20 degrees or an error above 5, in plan or in height,
    // is enough by itself for a poor placement, and an unknown tilt does not count against it.
    const PriorResiduals good{.views = 10, .planRms = 4.9, .heightRms = 4.9};
    EXPECT_FALSE(isPlacedPoorly(good, 19.9));
    EXPECT_FALSE(isPlacedPoorly(good, std::nullopt));
    EXPECT_TRUE(isPlacedPoorly(good, 20.1));
    EXPECT_TRUE(isPlacedPoorly({.views = 10, .planRms = 5.1}, 0));
    EXPECT_TRUE(isPlacedPoorly({.views = 10, .heightRms = 5.1}, 0));
}

TEST_F(OrientedBundle, TriangulatesAGcpFromItsEnabledMarks) {
    m_bundle.cameraModel(0)->setShutter(multiview::ShutterType::Rolling);
    // With a rolling shutter each mark depends on the row it was read in, so the triangulation has
    // to allow for the motion to find the position again.
    for (auto& [id, pose] : m_bundle.poses)
        pose.motion().velocity = {0.05, 0.1, 0};
    const Vec3 position = kMapOrigin + Vec3(14, 30, 2);
    BundleGroundControlPoint point = markInAllViews(position);
    // A disabled mark in a wrong place, and below it one in a view that the bundle does not have.
    // Both have to be ignored.
    point.observations[3] = {{5, 5}, false};
    point.observations[77] = {};
    ASSERT_TRUE(triangulateGcp(m_bundle, point));
    EXPECT_LT((point.position - position).norm(), 1e-4);

    // Erases the marks from view 1 up to, but not including, 77. Only view 0 is left with a usable
    // mark, and one ray gives no position.
    point.observations.erase(point.observations.find(1), point.observations.find(77));
    // These marks agree with each other, but the rays meet behind the cameras, which cannot have
    // seen such a point.
    BundleGroundControlPoint aboveTheCameras = markInAllViews(position + Vec3(0, 0, 200));
    for (BundleGroundControlPoint* hopeless : {&point, &aboveTheCameras}) {
        // Sets a valid position first, so that the NaN afterwards shows that a failure clears it
        // and leaves no stale one.
        hopeless->position = position;
        EXPECT_FALSE(triangulateGcp(m_bundle, *hopeless));
        EXPECT_TRUE(hopeless->position.array().isNaN().all());
    }
}

TEST_F(OrientedBundle, OnlyARealCalibrationCanBeOveradjusted) {
    // The adjusted focal length is 3000. A prior of 2860 is 140 away, less than five percent,
    // while 2820 and 3180 are 180 away, more than five percent. The prior of 2000 is furthest off,
    // but its distortion is zero throughout, so it does not count as a calibration. A plain
    // pinhole has no distortion terms that could be zero and is judged by its focal length.
    const std::pair<std::shared_ptr<CameraModel>, bool> cases[] = {
        {std::make_shared<PinholeRadialK3>(4000, 3000, 2000, 0, 0, 0, 0, 0), false},
        {std::make_shared<PinholeRadialK3>(4000, 3000, 2860, 0, 0, 0, 0.1, 0), false},
        {std::make_shared<PinholeRadialK3>(4000, 3000, 2820, 0, 0, 0, 0.1, 0), true},
        {std::make_shared<Pinhole>(4000, 3000, 3180, 0, 0), true},
    };
    for (const auto& [camera, overadjusted] : cases) {
        prior() = camera;
        EXPECT_EQ(isCameraModelOveradjusted(m_bundle), overadjusted) << camera->parameters()[0];
    }
}

TEST(PriorExtents, AreMisalignedWhenTheyDoNotMeet) {
    using Points = std::vector<Eigen::Vector2d>;
    // The cases compare the extents of the ground points with those of the flight. A box that
    // starts at 101 misses the square that ends at 100, a single point counts as an extent of its
    // own, and without points on one side there is nothing to compare.
    const Points square = {{0, 0}, {100, 100}};
    const std::tuple<Points, Points, bool> cases[] = {
        {{}, square, false},
        {{{50, 50}, {150, 150}}, square, false},
        {{{101, 0}, {150, 150}}, square, true},
        {{{50, 50}}, square, false},
        {{{150, 50}}, square, true},
        {square, {{150, 50}}, true},
        {{{1, 1}}, {{1, 1}}, false},
        {{{1, 1}}, {{2, 1}}, true},
    };
    for (const auto& [ground, flight, misaligned] : cases) {
        Bundle bundle;
        // homogeneous() appends a 1 to the plan coordinates, which here serves as the height of
        // the point.
        for (std::size_t i = 0; i < ground.size(); ++i)
            bundle.ground_control_points_prior[i].position = kMapOrigin + ground[i].homogeneous().eval();
        for (std::size_t i = 0; i < flight.size(); ++i)
            bundle.poses_prior[i].position = kMapOrigin + flight[i].homogeneous().eval();
        EXPECT_EQ(isPriorDataMisaligned(bundle), misaligned);
        // The same priors again, in a bundle marked as local: the extents are then not held
        // against each other, however far apart they are.
        bundle.local = true;
        EXPECT_FALSE(isPriorDataMisaligned(bundle));
    }
}

} // namespace
