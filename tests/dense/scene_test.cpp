// The scene folder of the second back end, and the fusion of depth maps that are given.
#include "dense/mve/scene2pset_job.h"
#include "image/camera/pinhole.h"
#include "io/object_files.h"
#include "multiview/image/image_io.h"
#include "support/common/damage.h"
#include "support/common/environment.h"

#include <gmock/gmock.h>

namespace {

using multiview::FloatImage;

// The depth maps are 16 by 12, a quarter of the 64 by 48 photograph on each side, so the focal
// length of 48 pixels becomes 12 at this size.
constexpr int kWidth = 16;
constexpr int kHeight = 12;

/// The oriented views 3, 8 and 12345 stand at one place, and view 5 has no pose.
class SceneFolder : public testing::Test {
protected:
    SceneFolder() {
        bundle.intrinsics[0].camera = std::make_shared<Pinhole>(4 * kWidth, 4 * kHeight, 48, 31.5, 23.5);
        // View 5 refers to pose 1, which is never added to the bundle, while the other views share
        // pose 0.
        for (const std::uint64_t id : {3, 5, 8, 12345})
            bundle.views[id] = {"a.png", id, id == 5 ? 1u : 0u, 0};
        // With the reference of write() at 500000, 5000000, 300, this centre becomes 1, 0, 0 and
        // the landmark below becomes 0.5, 0, 10. These small numbers are what the written files
        // hold.
        bundle.poses[0] = {multiview::Mat3::Identity(), {500001, 5000000, 300}};
        bundle.landmarks[0] = {{500000.5, 5000000, 310}, {1, 2, 3}, {{3, {}}, {8, {}}, {12345, {}}}};
        EXPECT_TRUE(multiview::writeImage(folder.filePath("a.png"), multiview::RgbImage(64, 48, {200, 100, 50})));
    }

    void write(const std::set<std::uint64_t>& exported) {
        Approximator::Root progress;
        const multiview::Pose3 reference(multiview::Mat3::Identity(), {500000, 5000000, 300});
        dense::writeScene(folder.path(), bundle, folder.path(), exported, reference, progress);
    }

    // All three oriented views are written with their photographs, but a view whose id is not in
    // depths is left without a depth map.
    dense::Scene sceneWithDepths(const std::map<int, float>& depths) {
        write({3, 8, 12345});
        dense::Scene scene = dense::loadScene(folder.path());
        for (auto& [id, view] : scene.views) {
            view.reducePhotograph(2);
            if (depths.contains(id))
                view.saveDepthMap(FloatImage(kWidth, kHeight, depths.at(id)));
        }
        return scene;
    }

    // The result goes through a PLY file and back, so the tests see what a reader of that file
    // would get.
    MorvanePointCloud::Ptr fuse(const dense::Scene& scene) {
        const QString path = folder.filePath("out.ply");
        Approximator::Root fusing, loading;
        dense::Scene2PsetJob(scene).run(path, fusing);
        return loadPointCloud(*pointCloudFormatForExtension(path), path, loading, CsHandler::metric());
    }

    QTemporaryDir folder;
    Bundle bundle;
};

TEST_F(SceneFolder, HasTheAgreedFiles) {
    // View 5 is asked for but has no pose, and 8 and 12345 have a pose but are not asked for,
    // which covers both ways of being left out.
    write({3, 5});
    const QByteArray camera = "0.75 0 0\n1 0 0\n0 1 0\n0 0 1\n-1 0 0\n";
    // Cameras stand in order of id, and view 5 keeps its place as five lines of zeros. The focal
    // length is 48 / 64 = 0.75, and the landmark names its views by id. Minus zero is rewritten as
    // zero, since the sign of a zero does not matter here.
    EXPECT_EQ(support::fileBytes(folder.filePath("synth_0.out")).replace("-0 ", "0 ").replace("-0\n", "0\n"),
              "drews 1.0\n4 1\n" + camera + QByteArray("0 0 0\n").repeated(5) + camera + camera +
                  "0.5 0 10\n1 2 3\n3 3  0 0 8  0 0 12345  0 0\n");
    EXPECT_EQ(support::fileBytes(folder.filePath("views/view_0003.mve/meta.ini")).replace("-0 ", "0 "),
              "[view]\nid = 3\nname = a.png\n[camera]\nfocal_length = 0.75\npixel_aspect = 1\n"
              "principal_point = 0.5 0.5\nrotation = 1 0 0 0 1 0 0 0 1\ntranslation = -1 0 0 \n\n");
    // Each oriented view gets a folder whether exported or not, and only the exported ones get a
    // photograph. Ids are padded to four digits, and a longer one such as 12345 is kept whole.
    EXPECT_THAT(QDir(folder.filePath("views")).entryList({"view*"}),
                testing::ElementsAre("view_0003.mve", "view_0008.mve", "view_12345.mve"));
    EXPECT_TRUE(QFile::exists(folder.filePath("views/view_0003.mve/undistorted.jpg")));
    EXPECT_FALSE(QFile::exists(folder.filePath("views/view_0008.mve/undistorted.jpg")));

    for (const char* name : {"synth_0.out", "views/view_0003.mve/meta.ini"}) {
        const QString file = folder.filePath(name);
        const QByteArray sound = support::fileBytes(file);
        // A damaged file may lose views or values, but loading must survive it and never give a
        // rotation that is not finite.
        support::forEachMutation(sound, 200, [&](const QByteArray& bytes) {
            QFile::remove(file);
            support::writeBytes(file, bytes);
            for (const auto& [id, view] : dense::loadScene(folder.path()).views)
                EXPECT_TRUE(view.camera().pose.rotation().allFinite()) << id;
        });
        // The sound bytes go back before the next file is damaged, because loadScene reads both
        // files and each is to be tested beside an intact other.
        support::writeBytes(file, sound);
    }
}

TEST_F(SceneFolder, AgreeingSamplesMergeIntoOnePoint) {
    // At a depth of 12 a footprint is 1. The border has no confidence.
    const auto cloud = fuse(sceneWithDepths({{3, 12}, {8, 12}, {12345, 13}}));
    // Three maps of 14 by 10 inner pixels give 140 points and not 420, so each triple of samples
    // has become one.
    ASSERT_EQ(cloud->size(), (kWidth - 2) * (kHeight - 2));
    // Row 4 and column 6 of the inner pixels is pixel (7, 5) of the map. The principal point lies
    // at (7.5, 5.5), hence the offset of -0.5 pixel in x and y, times depth over the focal length
    // of 12. The 1 is the camera centre. The depth 12.25 lies below the plain mean 12.33 of 12, 12
    // and 13.
    const std::size_t middle = 4 * (kWidth - 2) + 6;
    EXPECT_TRUE(
        cloud->worldPosition(middle).isApprox(Eigen::Vector3d(1 - 0.5 * 12.25 / 12, -0.5 * 12.25 / 12, 12.25), 1e-5));
    EXPECT_TRUE(cloud->point(middle).normal().isApprox(-Eigen::Vector3f::UnitZ()));
    // The tolerance is for the loss in undistorted.jpg.
    EXPECT_NEAR(cloud->point(middle).red(), 200, 2);
    EXPECT_EQ(cloud->point(middle).confidence, 1);

    // At 16 the third sample is four footprints away from the others, and the two that still agree
    // are too few to make a point.
    EXPECT_EQ(fuse(sceneWithDepths({{3, 12}, {8, 12}, {12345, 16}}))->size(), 0);
}

TEST_F(SceneFolder, TheCacheFreesOnlyIdleViewsAndKeepsTheirMasks) {
    const dense::Scene scene = sceneWithDepths({{3, 12}, {8, 12}});
    // With a limit of 0 a view stays loaded only while someone holds it, or until the next
    // acquire() clears out the idle ones.
    dense::FusionViewCache cache(scene, 0);
    auto first = cache.acquire(3);
    first->consume(15, 11);
    EXPECT_EQ(cache.acquire(3), first);
    EXPECT_TRUE(cache.acquire(8));
    // The pointer to view 8 is already gone, yet the view is still listed: letting go frees
    // nothing by itself.
    EXPECT_THAT(cache.loadedViews(), testing::ElementsAre(3, 8));

    first.reset();
    // View 5 has no pose and view 12345 no depth map, so both give null. The attempts still free
    // views 3 and 8, which are idle by now.
    EXPECT_FALSE(cache.acquire(5));
    EXPECT_FALSE(cache.acquire(12345));
    EXPECT_THAT(cache.loadedViews(), testing::IsEmpty());
    // View 3 is loaded anew here, so its mask must have outlived the freed view. The neighbouring
    // pixel shows that only the consumed one is marked.
    EXPECT_TRUE(cache.acquire(3)->isConsumed(15, 11));
    EXPECT_FALSE(cache.acquire(3)->isConsumed(14, 11));
}

TEST(DepthSurface, ConfidenceRisesFromBordersAndFromJumps) {
    stereo::RefView view(16, 11);
    view.K.diagonal() << 100, 100, 1;
    view.Kinv = view.K.inverse();
    view.depth = FloatImage(16, 11, 100);
    // Columns 11 to 15 lie 8 deeper than the rest, while a pixel at depth 100 and focal length 100
    // covers only 1, so the surface breaks between columns 10 and 11.
    for (int y = 0; y < 11; ++y)
        std::fill_n(&view.depth(y, 11), 5, 108.0f);

    const auto samples = dense::sampleSurface(view);
    std::vector<float> quarters;
    // Row 5 is five pixels from the top and bottom, too far for them to matter. Confidence is the
    // distance to the nearest border or jump, capped at 4, over 4: column 8 is 2 from column 10
    // and gives 2 / 4, and column 13 is 2 from both 11 and 15.
    for (int x = 0; x < 16; ++x)
        quarters.push_back(4 * samples(5, x).confidence);
    EXPECT_THAT(quarters, testing::ElementsAre(0, 1, 2, 3, 4, 4, 4, 3, 2, 1, 0, 0, 1, 2, 1, 0));
    // A vertex inside the grid has six edges, four of length 1 and two diagonals of √2. The scale
    // is 2.5 times their mean, about 2.85.
    EXPECT_NEAR(samples(5, 5).scale, 2.5 * (4 + 2 * std::sqrt(2)) / 6, 1e-4);
}

} // namespace
