/*
 * Checks the bundle adjustment from its single cost terms up to whole solves. The terms are
 * compared with the residuals of the camera models and with numeric slopes. The solves start from
 * a synthetic flight whose true scene is known, mostly after a repeatable disturbance, and are
 * judged by how near they come to the truth, by equality to the bit between two runs, or by the
 * steps their progress bar has moved. A pose enters a term as one block of twelve numbers, three
 * each for the rotation vector, the centre, the turn during the exposure and the velocity.
 */
#include "core/progress/pacer.h"
#include "multiview/solvers/linear_algebra.h"
#include "sfm/adjustment/bundle_adjustment.h"
#include "sfm/adjustment/cost_functions.h"
#include "sfm/scene/statistics.h"
#include "support/sfm/synthetic_block.h"

#include <ceres/cost_function.h>
#include <gmock/gmock.h>
#include <omp.h>

#include <thread>

namespace multiview::sfm {
namespace {

using support::kMapOrigin;
using support::SyntheticBlock;
using testing::HasSubstr;
using Blocks = std::vector<std::vector<double>>;

// Ceres takes one pointer for each parameter block, in the order of the blocks, and reads them
// only during the call. Without Jacobians it is asked for the residuals alone.
Eigen::VectorXd evaluate(const ceres::CostFunction& cost, const Blocks& blocks, double** jacobians = nullptr) {
    std::vector<const double*> pointers;
    for (const auto& block : blocks)
        pointers.push_back(block.data());
    Eigen::VectorXd residuals(cost.num_residuals());
    EXPECT_TRUE(cost.Evaluate(pointers.data(), residuals.data(), jacobians));
    return residuals;
}

/// Asks for one block's Jacobian at a time, as the solver may.
void expectTrueJacobians(const ceres::CostFunction& cost, Blocks blocks) {
    // Central differences err by about the square of the step. Rounding limits how small it can
    // be: a residual near 1000 is exact to about 1e-13, which the division by 2e-6 raises to about
    // 1e-7, still far below the tolerance of 1e-5.
    constexpr double kStep = 1e-6;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        // Ceres writes a Jacobian row by row, while Eigen stores columns first unless told
        // otherwise, which would mix up the entries.
        Eigen::Matrix<double, -1, -1, Eigen::RowMajor> jacobian(cost.num_residuals(), blocks[b].size());
        // The pointers start out null, and a null one tells the cost function to leave that
        // block's Jacobian out.
        std::vector<double*> wanted(blocks.size());
        wanted[b] = jacobian.data();
        // The residuals must not depend on whether a Jacobian is computed along with them.
        EXPECT_LT((evaluate(cost, blocks, wanted.data()) - evaluate(cost, blocks)).norm(), 1e-9);
        for (std::size_t i = 0; i < blocks[b].size(); ++i) {
            Blocks above = blocks, below = blocks;
            above[b][i] += kStep;
            below[b][i] -= kStep;
            const Eigen::VectorXd slope = (evaluate(cost, above) - evaluate(cost, below)) / (2 * kStep);
            // The tolerance is absolute for flat slopes and relative for steep ones: 1e-5 where
            // the slope is zero, about 0.01 where its norm is 1000.
            EXPECT_LT((jacobian.col(i) - slope).norm(), 1e-5 * (1 + slope.norm())) << "block " << b << " entry " << i;
        }
    }
}

TEST(CostFunctions, ReprojectLikeTheCamerasAndKnowTheirSlopes) {
    const std::shared_ptr<IntrinsicBase> cameras[] = {
        std::make_shared<Pinhole_Intrinsic>(4000, 3000, 2800, 2010, 1480),
        std::make_shared<Pinhole_Intrinsic_Radial_K1>(4000, 3000, 2800, 2010, 1480, -0.1),
        std::make_shared<Pinhole_Intrinsic_Radial_K3>(4000, 3000, 2800, 2010, 1480, -0.1, 0.05, 0.02),
        std::make_shared<Pinhole_Intrinsic_Brown_T2>(4000, 3000, 2800, 2010, 1480, -0.1, 0.05, 0.02, 0.003, -0.002),
        std::make_shared<Pinhole_Intrinsic_Fisheye>(4000, 3000, 2800, 2010, 1480, -0.1, 0.05, 0.02, 0.01),
    };
    // The first pose is turned by about 2.92 radians, close to half a turn, and moves during the
    // exposure. The second is turned by about 0.37 and stands still. The third is zero throughout,
    // where a rotation vector has no axis and a derivative that divides by its angle would fail.
    const std::pair<std::vector<double>, Vec3> posesAndPoints[] = {
        {{2.9, 0.3, -0.2, 1, 2, 30, 0.01, -0.03, 0.02, 0.3, -0.2, 0.1}, {8, -3, 1}},
        {{0.1, 0.3, -0.2, 1, 2, -30, 0, 0, 0, 0, 0, 0}, {8, -3, 1}},
        {std::vector<double>(12), {0, 0, 10}},
    };
    const Vec2 pixel(700, 2400);
    for (const auto& camera : cameras)
        for (const auto& [block, point] : posesAndPoints) {
            SCOPED_TRACE(int(camera->typeId()));
            camera->setShutter(ShutterType::Rolling);
            // The block holds the turn as axis times rate, while the pose wants the two apart. A
            // zero turn has no direction, so it gets the X axis with a rate of zero.
            const Vec3 turn = Vec3::Map(&block[6]);
            const Pose3 pose(rotationOf(Vec3::Map(&block[0])), Vec3::Map(&block[3]),
                             {turn.isZero() ? Vec3::UnitX() : turn.normalized(), turn.norm(), Vec3::Map(&block[9])});
            const auto cost = makeReprojectionCostFunction(*camera, pixel.data(), 2, 1.5);
            const Blocks blocks = {camera->parameters(), block, {point.x(), point.y(), point.z()}};
            // With the arguments 2 and 1.5 the term is a third of the camera's residual and has
            // the opposite sign, so three times the term and that residual cancel out.
            EXPECT_LT((3 * evaluate(*cost, blocks) + PosedCamera{pose, *camera}.residualInMotion(point, pixel)).norm(),
                      1e-8);
            expectTrueJacobians(*cost, blocks);
        }
}

// The solver walks through millions of terms many times over, so they are made side by side in an arena: each is the
// term that is made alone, to the bit, the arena destroys them in parts as a problem is taken down, and it can be used
// again.
TEST(CostFunctions, TermsMadeInAnArenaAreThoseMadeAloneAndGoInParts) {
    const std::shared_ptr<IntrinsicBase> cameras[] = {
        std::make_shared<Pinhole_Intrinsic>(4000, 3000, 2800, 2010, 1480),
        std::make_shared<Pinhole_Intrinsic_Brown_T2>(4000, 3000, 2800, 2010, 1480, -0.1, 0.05, 0.02, 0.003, -0.002),
        std::make_shared<Intrinsic_Spherical>(4000, 2000),
    };
    const std::vector<double> pose = {2.9, 0.3, -0.2, 1, 2, 30, 0.01, -0.03, 0.02, 0.3, -0.2, 0.1};
    const std::vector<double> point = {8, -3, 1};
    const Vec2 pixel(700, 2400);
    CostArena arena;
    for (int round = 0; round < 2; ++round) {
        for (const auto& camera : cameras) {
            SCOPED_TRACE(int(camera->typeId()));
            const auto alone = makeReprojectionCostFunction(*camera, pixel.data(), 2, 1.5);
            const ceres::CostFunction* inArena = makeReprojectionCostFunction(*camera, pixel.data(), 2, 1.5, arena);
            ASSERT_NE(inArena, nullptr);
            EXPECT_EQ(inArena->parameter_block_sizes(), alone->parameter_block_sizes());
            Blocks blocks = {pose, point};
            // The spherical camera has no parameters, and its term then has no camera block at
            // all: it takes the pose and the point only.
            if (!camera->parameters().empty())
                blocks.insert(blocks.begin(), camera->parameters());
            std::vector<std::vector<double>> slopes[2];
            std::vector<double*> wanted[2];
            for (int which = 0; which < 2; ++which)
                for (const auto& block : blocks) {
                    // A term has two residuals, so a block of twelve needs 24 slopes and the point
                    // needs 6. The pointers taken here stay valid as the outer vector grows, since
                    // moving a vector keeps its buffer.
                    slopes[which].emplace_back(2 * block.size());
                    wanted[which].push_back(slopes[which].back().data());
                }
            const Eigen::VectorXd residuals = evaluate(*alone, blocks, wanted[0].data());
            // Compared without a tolerance, as are the slopes below.
            EXPECT_EQ(evaluate(*inArena, blocks, wanted[1].data()), residuals);
            EXPECT_EQ(slopes[1], slopes[0]);
        }
        EXPECT_EQ(arena.size(), 3u);
        arena.destroy(2);
        EXPECT_EQ(arena.size(), 1u);
        // Asking for two when only one is left empties the arena and does not count below zero.
        arena.destroy(2);
        EXPECT_EQ(arena.size(), 0u);
    }
}

TEST(CostFunctions, PanoramaAndPriors) {
    const Vec2 pixel(0, 0);
    const auto panorama = makeReprojectionCostFunction(Intrinsic_Spherical(4000, 2000), pixel.data(), 1, 0);
    // The observed pixel is zero, so the residual is the projection itself. A point straight ahead
    // lands in the middle of the image, half a pixel less: 4000 / 2 - 0.5 and 2000 / 2 - 0.5.
    EXPECT_TRUE(evaluate(*panorama, {std::vector<double>(12), {0, 0, 5}}).isApprox(Vec2(1999.5, 999.5)));
    // This point lies a quarter turn to the side, which adds a quarter of the width, 1000, and 45
    // degrees off the horizon, which adds a quarter of the height, 500.
    EXPECT_TRUE(evaluate(*panorama, {std::vector<double>(12), {5, 5, 0}}).isApprox(Vec2(2999.5, 1499.5)));

    const Blocks quarterTurnAboutX = {{M_PI / 2, 0, 0, 10, 20, 30, 0, 0, 0, 1, 2, 3}};
    const auto center = makeCenterPriorCostFunction({9, 20, 28}, {0, 0, 1}, {1, 0.5, 4});
    // The quarter turn carries the lever arm (0, 0, 1) to (0, 1, 0) in the world, so the antenna
    // is at (10, 21, 30). It is (1, 1, 2) away from the prior, and dividing by (1, 0.5, 4) gives
    // (1, 2, 0.5).
    EXPECT_TRUE(evaluate(*center, quarterTurnAboutX).isApprox(Vec3(1, 2, 0.5)));
    const auto motion = makeMotionPriorCostFunction({2, 2, 2}, {0.5, 1, 2});
    // Here the velocity (1, 2, 3) is subtracted from the prior (2, 2, 2), the other way round than
    // with the centre: (1, 0, -1) divided by (0.5, 1, 2) gives (2, 0, -0.5).
    EXPECT_TRUE(evaluate(*motion, quarterTurnAboutX).isApprox(Vec3(2, 0, -0.5)));
}

// Supplies the synthetic block, ways to disturb it and to measure what remains of the disturbance.
// The console is captured because some tests look for the messages of the solve.
class Adjustment : public testing::Test {
protected:
    // Twelve views in three strips. The poses and points returned are the true ones, while the
    // observations carry the noise.
    static SfM_Data obliqueBlock(const Vec3& origin = Vec3::Zero(), double noise = 0.5) {
        return SyntheticBlock({.strips = 3,
                               .viewsPerStrip = 4,
                               .points = 600,
                               .relief = 20,
                               .tilt = 0.2,
                               .noise = noise,
                               .origin = origin})
            .truth;
    }

    // Moves every pose and landmark by sines of its id, so each run starts from the same wrong
    // scene and the entries go different ways instead of shifting together. Poses turn by less
    // than 0.009 radians and move by less than 0.9 units, landmarks by less than 0.6. The motion
    // of a pose is kept.
    static void disturb(SfM_Data& scene) {
        const auto wobble = [](Index id) {
            return Vec3(std::sin(id * 1.7), std::cos(id * 2.3), std::sin(id * 0.9 + 1));
        };
        for (auto& [id, pose] : scene.poses)
            pose = {rotationOf(0.005 * wobble(id)) * pose.rotation(), pose.center() + 0.5 * wobble(id + 7),
                    pose.motion()};
        for (auto& [id, landmark] : scene.structure)
            landmark.X += 0.3 * wobble(id);
    }

    // Replaces the view by one that can carry priors. It keeps camera 0 and uses the id for both
    // the view and its pose, so the scene's observations still fit it.
    static ViewPriors& addPriors(SfM_Data& scene, Index id) {
        const auto priors = std::make_shared<ViewPriors>("", id, 0, id, 4000, 3000);
        scene.views[id] = priors;
        return *priors;
    }

    // The shift is taken off the scene's centres first, so a block at map coordinates can be
    // compared with one at the origin. A pose that the scene lacks makes at() throw.
    static double largestCenterError(const SfM_Data& scene, const Poses& truth, const Vec3& shift = Vec3::Zero()) {
        double largest = 0;
        for (const auto& [id, pose] : truth)
            largest = std::max(largest, (scene.poses.at(id).center() - shift - pose.center()).norm());
        return largest;
    }

    support::CapturedConsole m_console;
    Bundle_Adjustment_Ceres m_adjuster;
};

TEST_F(Adjustment, RecoversTheCameraAlikeAtTheOriginAndOnTheMap) {
    SfM_Data local = obliqueBlock(), mapped = obliqueBlock(kMapOrigin);
    for (SfM_Data* scene : {&local, &mapped}) {
        disturb(*scene);
        scene->intrinsics[0]->setParameters(std::array<double, 6>{3100, 2020, 1470, 0.02});
        ASSERT_TRUE(m_adjuster.adjust(*scene, {}));
        // The bound is what noise of 0.6 in both coordinates would give, about 0.85. The block has
        // 0.5, so there is a little room.
        EXPECT_LT(sumReprojectionErrors(*scene).stats().rms, 0.6 * std::sqrt(2));
        EXPECT_NEAR(scene->intrinsics[0]->parameters()[0], 3000, 9);
    }
    // No prior ties the block to a place, so the two solutions are free to drift. They agree only
    // if the solve takes the same course at large coordinates as near zero.
    EXPECT_LT(largestCenterError(mapped, local.poses, kMapOrigin), 1e-3);
}

TEST_F(Adjustment, LeavesFixedEntriesAlone) {
    SfM_Data scene = obliqueBlock();
    disturb(scene);
    // No view uses this camera, and its mere presence must not upset the solve.
    scene.intrinsics[1] = std::make_shared<Pinhole_Intrinsic>(10, 10, 5, 5, 5);
    // The copy shares its cameras with the scene through pointers, so only its poses and landmarks
    // preserve the earlier state. The camera is therefore checked against plain numbers below.
    const SfM_Data before = scene;
    // Frees the focal length and the centres and holds the rest: the principal point, the
    // distortion, the rotations and the landmarks.
    ASSERT_TRUE(m_adjuster.adjust(scene, {kAdjustFocalLength, kAdjustCenter, false}));
    EXPECT_THAT(scene.intrinsics[0]->parameters(), testing::ElementsAre(testing::Ne(3000), 2000, 1500, 0, 0, 0));
    EXPECT_GT(largestCenterError(scene, before.poses), 0.1);
    EXPECT_TRUE(scene.poses[3].rotation().isApprox(before.poses.at(3).rotation(), 1e-12));
    EXPECT_FALSE(scene.poses[3].hasMotion());
    EXPECT_TRUE(scene.structure[5].X.isApprox(before.structure.at(5).X, 1e-12));
}

TEST_F(Adjustment, FindsTheHorizontalVelocityOfARollingShutter) {
    SfM_Data scene = obliqueBlock(kMapOrigin, 0);
    IntrinsicBase& camera = *scene.intrinsics[0];
    camera.setShutter(ShutterType::Rolling);
    // Odd views move at 0.2 along Y and even ones at -0.15, so no single velocity could fit them
    // all.
    for (auto& [id, pose] : scene.poses)
        pose.motion() = {Vec3::UnitY(), 0.002, {0.05, id % 2 ? 0.2 : -0.15, 0.03}};
    for (auto& [id, landmark] : scene.structure)
        for (auto& [view, observation] : landmark.observations)
            observation.x = projectWithPose(camera, camera.shutter(), scene.poses[view], landmark.X, false, 1e-9);
    // Only the horizontal part is forgotten. The vertical velocity and the rate of turn keep their
    // true values, which the solve has to leave alone.
    for (auto& [id, pose] : scene.poses)
        pose.motion().velocity.head<2>().setZero();
    // Makes sure that the missing velocity shows in the residuals, or the small error after the
    // solve would prove nothing.
    ASSERT_GT(sumReprojectionErrors(scene).stats().rms, 1);

    ASSERT_TRUE(m_adjuster.adjust(scene, {kIntrinsicsFixed, kAdjustPose | kAdjustLinearMotion}));
    EXPECT_LT(sumReprojectionErrors(scene).stats().rms, 0.01);
    EXPECT_LT((scene.poses[1].motion().velocity - Vec3(0.05, 0.2, 0.03)).norm(), 5e-3);
    // Equal without a tolerance, because the vertical part is held constant and not merely found
    // again.
    EXPECT_EQ(scene.poses[1].motion().velocity.z(), 0.03);
    EXPECT_NEAR(scene.poses[1].motion().rate, 0.002, 1e-12);
}

TEST_F(Adjustment, ControlPointsPullTheSceneHome) {
    SfM_Data scene = obliqueBlock(kMapOrigin, 0);
    const Poses truth = scene.poses;
    // Extracting moves the map node with its observations, so these six points take part as
    // control points only and no longer as landmarks.
    for (Index id = 0; id < 6; ++id)
        scene.control_points.insert(scene.structure.extract(id));
    // This point has coordinates but no observations. The solve has to report it and go on without
    // it.
    scene.control_points[77].X = kMapOrigin;
    const Vec3 surveyed = scene.control_points[2].X;
    disturb(scene);

    ASSERT_TRUE(m_adjuster.adjust(scene, {.intrinsicMode = kIntrinsicsFixed, .gcpWeight = 0.5, .useGcps = true}));
    EXPECT_LT(largestCenterError(scene, truth), 1e-3);
    // Surveyed coordinates are given, not estimated: the solve may leave rounding in them but must
    // not move them.
    EXPECT_LT((scene.control_points[2].X - surveyed).norm(), 1e-8);
    EXPECT_THAT(m_console.text(), HasSubstr("Cannot use this GCP id: 77. There is not linked image observation."));
}

TEST_F(Adjustment, CenterPriorsActThroughTheLeverArmAndMotionPriorsAlways) {
    SfM_Data scene = obliqueBlock(kMapOrigin, 0);
    const Poses truth = scene.poses;
    const Vec3 leverArm(0.1, -0.2, -0.4), velocity(0.1, 0.2, 0);
    for (const auto& [id, pose] : truth) {
        ViewPriors& priors = addPriors(scene, id);
        priors.use_pose_center_prior = priors.use_motion_prior = true;
        // The prior is where the antenna is, not the camera: the lever arm is given in the
        // camera's axes, and the transposed rotation brings it into the world.
        priors.center = pose.center() + pose.rotation().transpose() * leverArm;
        priors.center_weight.setConstant(0.05);
        priors.relative_pose.center() = leverArm;
        priors.motion_velocity = velocity;
    }
    disturb(scene);

    RefinementOptions options{kIntrinsicsFixed, kAdjustPose | kAdjustLinearMotion};
    ASSERT_TRUE(m_adjuster.adjust(scene, options));
    // Without the centre priors nothing holds the block in place, so part of the disturbance
    // stays. The velocity already follows its prior in this first solve.
    EXPECT_GT(largestCenterError(scene, truth), 0.01);
    EXPECT_LT((scene.poses[4].motion().velocity - velocity).norm(), 1e-4);

    options.usePosePriors = true;
    // Goes on from the result of the first solve, so the improvement is due to the centre priors
    // alone.
    ASSERT_TRUE(m_adjuster.adjust(scene, options));
    EXPECT_LT(largestCenterError(scene, truth), 1e-3);
    EXPECT_THAT(m_console.text(), HasSubstr("Pose prior statistics (user units):"));
}

TEST_F(Adjustment, PointsSeenOnlyByPanoramasAreLeftOut) {
    SfM_Data scene = obliqueBlock();
    scene.intrinsics[9] = std::make_shared<Intrinsic_Spherical>(4000, 2000);
    scene.views[50] = std::make_shared<View>("", 50, 9, 0, 4000, 2000);
    // The same point is put in as a landmark and as a control point, each with a single
    // observation, from the panorama's view 50. The solve must succeed although that leaves both
    // without a usable term.
    scene.structure[9000] = scene.control_points[0] = {{1, 2, 3}, {{50, {}}}};
    EXPECT_TRUE(m_adjuster.adjust(scene, {.refineStructure = false, .useGcps = true}));
}

/// The same scene, with its own cameras, and its landmarks and poses allocated in the opposite order.
SfM_Data reallocatedInReverse(const SfM_Data& scene) {
    SfM_Data copy = scene;
    // Copying a scene copies only the pointers to its cameras. Without a clone, solving one scene
    // would change the camera of the other.
    for (auto& [id, camera] : copy.intrinsics)
        camera = camera->clone();
    copy.structure.clear();
    copy.poses.clear();
    // Walks from the last key to the first and inserts each entry in front of the ones before it.
    // The map's order is the same in the end, only the nodes were allocated the other way round.
    for (auto landmark = scene.structure.rbegin(); landmark != scene.structure.rend(); ++landmark)
        copy.structure.emplace_hint(copy.structure.begin(), *landmark);
    for (auto pose = scene.poses.rbegin(); pose != scene.poses.rend(); ++pose)
        copy.poses.emplace_hint(copy.poses.begin(), *pose);
    return copy;
}

template <typename Map, typename Value>
void expectSameBits(const Map& expected, const Map& actual, Value value) {
    // Ends only this helper when it fails, the test goes on. With equal sizes and at() for each
    // id, no entry can be missing on either side.
    ASSERT_EQ(expected.size(), actual.size());
    for (const auto& [id, entry] : expected)
        EXPECT_EQ(value(entry), value(actual.at(id))) << "id " << id;
}

/// The poses, the landmarks and the first camera of two solutions are the same to the bit.
void expectSameSolution(const SfM_Data& expected, const SfM_Data& actual) {
    using Vector = std::vector<double>;
    expectSameBits(expected.poses, actual.poses, [](const Pose3& pose) {
        return std::pair(Vector(pose.center().begin(), pose.center().end()),
                         Vector(pose.rotation().reshaped().begin(), pose.rotation().reshaped().end()));
    });
    expectSameBits(expected.structure, actual.structure,
                   [](const Landmark& landmark) { return Vector(landmark.X.begin(), landmark.X.end()); });
    EXPECT_EQ(expected.intrinsics.at(0)->parameters(), actual.intrinsics.at(0)->parameters());
}

TEST_F(Adjustment, GivesTheSameBitsWhereverTheSceneLiesAndOnAnyNumberOfThreads) {
    SfM_Data first = obliqueBlock(kMapOrigin);
    disturb(first);
    first.intrinsics[0]->setParameters(std::array<double, 6>{3100, 2020, 1470, 0.02});
    SfM_Data second = reallocatedInReverse(first);

    // The setting outlives this test, so it is remembered here and put back after the solves.
    const int threads = omp_get_max_threads();
    for (const auto& [scene, threadCount] : {std::pair{&first, 1}, std::pair{&second, 4}}) {
        omp_set_num_threads(threadCount);
        EXPECT_TRUE(Bundle_Adjustment_Ceres().adjust(*scene, {}));
    }
    omp_set_num_threads(threads);

    expectSameSolution(first, second);
}

TEST_F(Adjustment, EveryFailureLeavesTheSceneInItsOwnCoordinates) {
    const SfM_Data truth = obliqueBlock(kMapOrigin);
    SfM_Data lacking = truth, undefined = truth, stopped = truth;
    // The scene has no view 99, so looking it up throws in the course of the solve.
    lacking.structure[3].observations[99] = {};
    EXPECT_THROW(m_adjuster.adjust(lacking, {}), std::out_of_range);

    // A coordinate that is not a number makes the solver give up, which is reported by the return
    // value and not by an exception.
    undefined.structure[3].X.x() = NAN;
    EXPECT_FALSE(m_adjuster.adjust(undefined, {}));
    EXPECT_THAT(m_console.text(), HasSubstr("Bundle Adjustment failed."));

    Approximator::Root job;
    // The stop is requested before the solve begins, so the solve ends at its first halt check.
    job.keys().halter().stop();
    CeresSolverSettings settings;
    settings.haltCheck = HaltCheck(job);
    EXPECT_THROW(Bundle_Adjustment_Ceres(settings).adjust(stopped, {}), StopError);

    // A scene left in coordinates of the solver's own would be off by far more. The tolerance
    // admits only the rounding of moving it there and back.
    for (const SfM_Data* scene : {&lacking, &undefined, &stopped})
        EXPECT_LT(largestCenterError(*scene, truth.poses), 1e-8);
}

// A long solve moves the bar with its iterations, towards its end but not beyond: the caller completes the step.
TEST_F(Adjustment, TheIterationsMoveTheProgressOnTowardsTheEnd) {
    SfM_Data scene = obliqueBlock(kMapOrigin);
    disturb(scene);
    Approximator::Root job;
    CeresSolverSettings settings;
    settings.progress = job.stepper(1000);
    EXPECT_TRUE(Bundle_Adjustment_Ceres(settings).adjust(scene, {}));
    const std::uint64_t afterOne = settings.progress->current();
    EXPECT_GT(afterOne, 100u);
    EXPECT_LE(afterOne, 1000u);
    // The second solve reports its small first shares to a stepper that is already well on, and
    // these must not pull it back.
    EXPECT_TRUE(Bundle_Adjustment_Ceres(settings).adjust(scene, {}));
    EXPECT_GE(settings.progress->current(), afterOne) << "the share never goes back";
}

/// The steps of a stepper of `total` that a solve of a disturbed block moves on before its first iteration, at whose
/// halt check it stops, before that moves the bar.
std::uint64_t stepsBeforeTheFirstIteration(SfM_Data scene, std::uint64_t total,
                                           const CeresSolverSettings& quietOrNot = CeresSolverSettings()) {
    Approximator::Root job;
    CeresSolverSettings settings = quietOrNot;
    settings.progress = job.stepper(total);
    // Stopped before it starts, the solve throws at the first halt check it reaches, and the
    // stepper keeps the count it had there.
    job.keys().halter().stop();
    settings.haltCheck = HaltCheck(job);
    EXPECT_THROW(Bundle_Adjustment_Ceres(settings).adjust(scene, {}), StopError);
    return settings.progress->current();
}

// Setting up a solve and the solver's evaluations between its iterations move the bar too: on a block of a few hundred
// photographs they take seconds before its first iteration ends.
TEST_F(Adjustment, TheSetUpAndTheFirstEvaluationMoveTheProgressBeforeTheFirstIteration) {
    SfM_Data scene = obliqueBlock(kMapOrigin);
    disturb(scene);
    const std::uint64_t steps = stepsBeforeTheFirstIteration(scene, kSolverSteps);
    EXPECT_GT(steps, 0u);
    EXPECT_LT(steps, kSolverSteps / 16) << "far from the end, which the iterations approach";
}

// One evaluation of all observations takes seconds on a block of a few hundred photographs, and the solver evaluates
// them before its first iteration and many times between two: each evaluation moves the bar in parts.
TEST_F(Adjustment, AnEvaluationOfAllObservationsMovesTheBarInParts) {
    SfM_Data scene = obliqueBlock(kMapOrigin);
    disturb(scene);
    // So few steps that every move is one: ten as tenths of the problem are set up, then the first evaluation's.
    const std::uint64_t steps = stepsBeforeTheFirstIteration(scene, 100);
    EXPECT_GE(steps, 10u + 8u);
    EXPECT_LT(steps, 100u);
}

// The solver's preparation of millions of observations takes seconds in which none of our code runs: the bar moves as
// the set-up ends and the solver begins, so that the stand is the solver's alone. Without a robust loss no evaluation
// moves it, nor do the statistics when it is quiet.
TEST_F(Adjustment, TheBarMovesAsTheSolverBeginsItsPreparation) {
    SfM_Data scene = obliqueBlock(kMapOrigin);
    disturb(scene);
    CeresSolverSettings quiet(false);
    quiet.useHuberLoss = false;
    // Ten steps for the tenths of the set-up and one as the solver begins. The exact count shows
    // that nothing else has moved the bar.
    EXPECT_EQ(stepsBeforeTheFirstIteration(scene, 100, quiet), 10u + 1u);
}

// The pacer that moves the bar while the solver reports nothing leaves the solution as it is, to the bit, and stands
// once the solve returns.
TEST_F(Adjustment, ThePacedBarLeavesTheSolutionAsItIsAndStandsOnceTheSolveReturns) {
    SfM_Data paced = obliqueBlock(kMapOrigin);
    disturb(paced);
    // Copied before the first solve and with a camera of its own, so that both solves start from
    // the same values.
    SfM_Data unpaced = reallocatedInReverse(paced);
    Approximator::Root job;
    CeresSolverSettings settings;
    settings.progress = job.stepper(kSolverSteps);
    EXPECT_TRUE(Bundle_Adjustment_Ceres(settings).adjust(paced, {}));
    const std::uint64_t steps = settings.progress->current();
    EXPECT_TRUE(m_adjuster.adjust(unpaced, {}));
    // Two ticks give a pacer that was still running the time to move the bar again.
    std::this_thread::sleep_for(2 * Approximator::Pacer::kTick);
    EXPECT_EQ(settings.progress->current(), steps);
    // The solve stops short of the end, which is left to the caller.
    EXPECT_LT(steps, kSolverSteps);
    expectSameSolution(paced, unpaced);
}

// A job paused while the solver prepares stands there, the pacer's bar too, until it is stopped: the stop ends the
// solve at its first report, with the bar where a job stopped from the start leaves it.
TEST_F(Adjustment, AJobPausedInTheSolveStandsAndItsStopEndsTheSolve) {
    SfM_Data scene = obliqueBlock(kMapOrigin);
    disturb(scene);
    Approximator::Root job;
    CeresSolverSettings settings;
    settings.progress = job.stepper(kSolverSteps);
    settings.haltCheck = HaltCheck(job);
    // Paused before the solve starts, so it waits at a halt check until the other thread has slept
    // for three ticks and stops the job.
    job.keys().halter().pause();
    std::thread stopper([&] {
        std::this_thread::sleep_for(3 * Approximator::Pacer::kTick);
        job.keys().halter().stop();
    });
    EXPECT_THROW(Bundle_Adjustment_Ceres(settings).adjust(scene, {}), StopError);
    // The thread refers to the job, so it has to end before the job does. The expected exception
    // is caught above, so this line is reached.
    stopper.join();
    EXPECT_EQ(settings.progress->current(), stepsBeforeTheFirstIteration(scene, kSolverSteps));
}

} // namespace
} // namespace multiview::sfm
