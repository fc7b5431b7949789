/*
 * Checks the filters, the similarity transform, the statistics and the view graph's cleaning on
 * scenes small enough to work out by hand. A row of four cameras is built first, then landmarks
 * are added whose observations are exact projections, so the residuals are zero until a test
 * shifts a pixel. The function under test then changes the scene in place or prints, and the test
 * looks at what is left. Landmark ids follow the order of adding, which is how the expected keys
 * are to be read.
 */
#include "multiview/solvers/linear_algebra.h"
#include "sfm/graph/view_graph.h"
#include "sfm/scene/filters.h"
#include "sfm/scene/statistics.h"
#include "support/sfm/synthetic_block.h"

#include <gmock/gmock.h>

namespace multiview::sfm {
namespace {

using testing::ElementsAre;
using testing::Key;

/// Four cameras a metre apart on the x axis, looking along z.
SfM_Data rowOfCameras() {
    SfM_Data scene;
    // All views share this one intrinsic, so changing it changes every camera. With a focal length
    // of 1024, a metre at depth 16 spans exactly 64 pixels, which keeps the projections free of
    // rounding.
    scene.intrinsics[0] = std::make_shared<Pinhole_Intrinsic>(1000, 1000, 1024, 500, 500);
    for (Index id = 0; id < 4; ++id) {
        scene.views[id] = std::make_shared<View>("", id, 0, id, 1000, 1000);
        scene.poses[id] = {Mat3::Identity(), Vec3(id, 0, 0)};
    }
    return scene;
}

// The id is the number of landmarks so far, so add them all before a filter removes some, or a new
// one could overwrite another. The views named must have poses.
Landmark& addLandmark(SfM_Data& scene, double depth, std::initializer_list<Index> views) {
    Landmark& landmark = scene.structure[Index(scene.structure.size())] = {{0, 0, depth}, {}};
    for (const Index view : views)
        landmark.observations[view].x = scene.intrinsics[0]->project(scene.poses[view].apply(landmark.X));
    return landmark;
}

// At depth 64 the widest pair of views 0 to 2 gives atan(2/64), about 1.8 degrees, and falls below
// the limit of 2; with view 3 it is atan(3/64), about 2.7, and stays. A single ray has no pair and
// goes too.
TEST(Filters, AngleCountsTheWidestPairOfRays) {
    SfM_Data scene = rowOfCameras();
    addLandmark(scene, 64, {0, 1, 2});
    addLandmark(scene, 64, {0, 1, 2, 3});
    addLandmark(scene, 4, {2});
    EXPECT_EQ(removeTracksWithSmallAngle(scene, 2), 2);
    EXPECT_THAT(scene.structure, ElementsAre(Key(1)));
}

// A residual of exactly 4 stays. 4.01 and 9 are the two observations counted; the first leaves its
// track with one observation, below the minimum of 2, so the track goes, and the second leaves
// views 0 and 2.
TEST(Filters, ResidualCountsObservationsAndKeepsTheLimit) {
    SfM_Data scene = rowOfCameras();
    addLandmark(scene, 16, {0, 1}).observations[1].x.y() += 4;
    addLandmark(scene, 16, {0, 1}).observations[1].x.y() += 4.01;
    addLandmark(scene, 16, {0, 1, 2}).observations[1].x.x() -= 9;
    EXPECT_EQ(removeObservationsWithLargeResidual(scene, 4, 2), 2);
    EXPECT_THAT(scene.structure, ElementsAre(Key(0), Key(2)));
    EXPECT_THAT(scene.structure[2].observations, ElementsAre(Key(0), Key(2)));

    // Landmark 2 still has an observation in view 2, whose missing pose is an error here and not a
    // reason to skip it.
    scene.poses.erase(2);
    EXPECT_THROW(removeObservationsWithLargeResidual(scene, 4, 2), std::out_of_range);
}

// Pose 3 has one observation, too few, and its removal leaves the track 2-3 with a single view.
// Without that track pose 2 drops from two observations to one and goes as well, so the filter
// must repeat until nothing changes.
TEST(Filters, OneUnstablePoseTakesTheNextWithIt) {
    SfM_Data scene = rowOfCameras();
    for (const auto& [first, second] : {Pair(0, 1), Pair(0, 1), Pair(1, 2), Pair(2, 3)})
        addLandmark(scene, 16, {first, second});
    EXPECT_EQ(covisibleViewMap(scene),
              (std::map<Index, std::set<Index>>{{0, {1}}, {1, {0, 2}}, {2, {1, 3}}, {3, {2}}}));
    EXPECT_TRUE(removeUnstablePosesAndObservations(scene, 2, 2));
    EXPECT_THAT(viewsWithPoseAndIntrinsic(scene), ElementsAre(0, 1));
    EXPECT_EQ(scene.structure.size(), 2);
    EXPECT_FALSE(removeUnstablePosesAndObservations(scene, 2, 2));
}

TEST(TransformScene, MovingCamerasStillSeeTheSamePixels) {
    SfM_Data scene = rowOfCameras();
    scene.intrinsics[0]->setShutter(ShutterType::Rolling);
    scene.poses[1].motion() = {Vec3::UnitY(), 0.01, {0.1, 0.2, 0}};
    // Far off its projection, so that the error compared before and after is not merely zero.
    addLandmark(scene, 16, {0, 1}).observations[1].x.y() = 900;
    const auto priors = std::make_shared<ViewPriors>("", 3, 0, 3);
    priors->center = priors->motion_velocity = scene.control_points[0].X = Vec3::UnitX();
    scene.views[3] = priors;
    const double error = sumReprojectionErrors(scene).stats().rms;

    // A point goes to 2 * R * (X - C): the unit x vector turns into y, rises by 5 and doubles to
    // (0, 2, 10). A velocity has no position, so it is only turned and scaled. The last argument
    // decides whether priors and control points move along.
    const Similarity3 similarity{{rotationOf({0, 0, M_PI / 2}), {0, 0, -5}}, 2};
    transformScene(similarity, scene, false);
    EXPECT_NEAR(sumReprojectionErrors(scene).stats().rms, error, 1e-9);
    EXPECT_DOUBLE_EQ(scene.poses[1].motion().rate, 0.01);
    EXPECT_EQ(priors->center, Vec3::UnitX());

    transformScene(similarity, scene, true);
    EXPECT_TRUE(priors->center.isApprox(Vec3(0, 2, 10)) && scene.control_points[0].X.isApprox(Vec3(0, 2, 10)));
    EXPECT_TRUE(priors->motion_velocity.isApprox(Vec3(0, 2, 0)));
}

// An empty list and a scene without landmarks print nothing. For an even count the median is the
// upper middle value, 3 of 1 to 4. The shift (3, 4) is an error of 5; the observation whose pose
// is gone is left out, or the mean would be 2.5.
TEST(Statistics, PrintOnlyWhatExists) {
    const support::CapturedConsole console;
    SfM_Data scene = rowOfCameras();
    printValueSummary({});
    printReprojectionStatistics(scene);
    printValueSummary({4, 1, 3, 2});
    addLandmark(scene, 16, {0, 1}).observations[0].x += Vec2(3, 4);
    scene.poses.erase(1);
    printReprojectionStatistics(scene);
    EXPECT_EQ(console.text(), "\n\t min: 1\n\t mean: 2.5\n\t median: 3\n\t max: 4\n"
                              "mean reprojection euclidian error:5\nmean reprojection RMS error:5\n");
}

TEST(ViewGraph, KeepsTheLargestPartWithoutBridges) {
    const support::CapturedConsole console;
    // A pair given both ways counts as two edges, so 1-2 is no bridge there. Parts of equal size,
    // as the two triangles, settle on the one with the higher ids. Loops that share only a node,
    // as 3 in the last case, stay together.
    const std::pair<std::set<Pair>, std::set<Index>> cases[] = {
        {{}, {}},
        {{{4, 4}}, {4}},
        {{{1, 2}, {2, 3}, {3, 4}}, {4}},
        {{{1, 2}, {2, 1}, {2, 3}}, {1, 2}},
        {{{1, 2}, {2, 3}, {3, 1}, {3, 9}}, {1, 2, 3}},
        {{{1, 2}, {2, 3}, {1, 3}, {3, 5}, {5, 6}, {6, 7}, {5, 7}}, {5, 6, 7}},
        {{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 5}, {3, 6}, {6, 7}, {3, 7}, {7, 8}}, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& [pairs, kept] : cases)
        EXPECT_EQ(CleanGraph_KeepLargestBiEdge_Nodes(pairs), kept);
}

} // namespace
} // namespace multiview::sfm
