// Undistortion and tiling, judged by where a dot in the photograph ends up.
#include "compute/device_list.h"
#include "core/settings/languages.h"
#include "dense/depthmaps/image_files.h"
#include "dense/depthmaps/image_split.h"
#include "dense/depthmaps/workspace_preparation.h"
#include "dense/undistortion/image_undistorter.h"
#include "dense/undistortion/resampling.h"
#include "multiview/image/image_io.h"
#include "sfm/bundle/scene_conversion.h"
#include "support/common/environment.h"

#include <gmock/gmock.h>

#include <mutex>
#include <numeric>

namespace {

namespace sfm = multiview::sfm;
using multiview::IntrinsicType;
using multiview::RgbImage;
using multiview::Vec2;
using multiview::Vec3;

// Has to outreach the dots that drawDot paints: their green is 250 * exp(-r² / 6), which truncates
// to 0 from about six pixels out, so a window of 8 each way holds a whole dot even when it lies
// slightly off.
constexpr int kDotRadius = 8;

/// The centre of brightness around `expected`.
Vec2 dotNear(const RgbImage& image, const Vec2& expected) {
    Vec3 sum = Vec3::Zero();
    for (int y = int(expected.y()) - kDotRadius; y <= int(expected.y()) + kDotRadius; ++y)
        for (int x = int(expected.x()) - kDotRadius; x <= int(expected.x()) + kDotRadius; ++x)
            if (image.contains(y, x))
                sum += image(y, x).g * Vec3(x, y, 1);
    // Divides the weighted sums of x and y by the summed green. A window without any green gives 0
    // / 0, and the resulting NaN fails the callers' EXPECT_LT, so a lost dot cannot pass.
    return sum.hnormalized();
}

struct Lens {
    IntrinsicType type;
    std::vector<double> parameters;
    bool moving;
};

/// One photograph, "a.png", of six dots on a slanted plane: one for each tile of a 2 x 3 split.
class Dots : public testing::TestWithParam<Lens> {
protected:
    Dots() {
        std::shared_ptr<Pinhole> camera = Pinhole::create(GetParam().type, {601, 400}, GetParam().parameters);
        // The motion has to be set before the pose is copied into the bundle below; otherwise the
        // bundle would hold a still camera while the dots are drawn by a moving one.
        if (GetParam().moving) {
            camera->setShutter(multiview::ShutterType::Rolling);
            pose.motion() = {Vec3::UnitZ(), 0.01, {0.5, 0.2, 0}};
        }
        camera->makeIntrinsic();
        bundle.intrinsics[0].camera = camera;
        bundle.poses[0] = pose;
        bundle.views[0] = {"a.png", 0, 0, 0};

        RgbImage photograph(601, 400);
        // The points are taken row by row, so the landmarks get the ids 0 to 5 with id / 3 as the
        // tile's row and id % 3 as its column. The tile test uses these ids as the tiles' view
        // ids.
        for (const double y : {-8, 9}) {
            for (const double x : {-16, 1, 17}) {
                const Vec3 point = pose.center() + Vec3(x, y, 40 + 0.3 * x);
                const Vec2 pixel = camera->projectWithPose(pose, point);
                bundle.landmarks.emplace(bundle.landmarks.size(), BundleLandmark{point, {}, {{0, {0, pixel}}}});
                drawDot(photograph, pixel);
            }
        }
        // EXPECT, since GoogleTest's fatal assertions return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(multiview::writeImage(folder.filePath("a.png"), photograph));
    }

    static void drawDot(RgbImage& image, const Vec2& centre) {
        for (int y = int(centre.y()) - kDotRadius; y <= int(centre.y()) + kDotRadius; ++y)
            for (int x = int(centre.x()) - kDotRadius; x <= int(centre.x()) + kDotRadius; ++x)
                image(y, x).g = std::uint8_t(250 * std::exp(-(Vec2(x, y) - centre).squaredNorm() / 6));
    }

    QTemporaryDir folder;
    Bundle bundle;
    // Coordinates in the millions, where a float steps by 0.5: at a depth of 40 and a focal length
    // of 450 that is over five pixels, so positions rounded to float before the centre is
    // subtracted would miss the tolerances.
    multiview::Pose3 pose{multiview::Mat3::Identity(), {500000, 5000000, 300}};
};

TEST_P(Dots, ExportedImagesAreIdealPinholes) {
    const ImageUndistorter undistorter(bundle, folder.path(), true, true);
    undistorter.run([&](std::uint64_t) { return folder.filePath("ideal.png"); });
    RgbImage image;
    ASSERT_TRUE(multiview::readImage(folder.filePath("ideal.png"), image));
    for (const auto& [id, landmark] : bundle.landmarks) {
        // Worked out without the camera class: the focal length stays 450, the lens terms are gone
        // and the principal point is (299.5, 199.5) instead of (305, 196). Landmark 0, at (-16,
        // -8, 35.2) from the centre, is expected near (94.95, 97.23).
        const Vec2 ideal = 450 * pose(landmark.position).hnormalized() + Vec2(299.5, 199.5);
        EXPECT_LT((dotNear(image, ideal) - ideal).norm(), 0.2) << id;
    }
}

TEST_P(Dots, EveryTileAgreesWithItsCameraAndItsObservations) {
    // A folder apart from the photograph's, because the listing below must match exactly: tiles
    // only, with neither the source nor a whole undistorted picture beside them.
    const QTemporaryDir working;
    Approximator::Root undistorting, tiling;
    const auto scene = MorvaneIfaceSfmCommon::bundleToSfmData(folder.path(), bundle, {.withLandmarks = true});
    const auto undistorted = dense::undistortScene(scene, working.path().toStdString(), 0.5f);
    dense::writeUndistortedImages(scene, undistorted, undistorting);
    const dense::TiledScene tiled = dense::splitScene(undistorted, {2, 3});
    dense::writeTileImages(undistorted, tiled, tiling);

    EXPECT_THAT(
        QDir(working.path()).entryList(QDir::Files),
        testing::ElementsAre("0_a_0_0.png", "0_a_0_1.png", "0_a_0_2.png", "0_a_1_0.png", "0_a_1_1.png", "0_a_1_2.png"));
    for (const auto& [id, landmark] : tiled.scene.structure) {
        // Each dot must be observed by the one tile that bears its id; the lookups of the view,
        // the camera and the observation below rely on it.
        ASSERT_THAT(landmark.observations, testing::ElementsAre(testing::Key(id)));
        RgbImage image;
        ASSERT_TRUE(dense::loadImage(dense::imageFileOf(tiled.scene, *tiled.scene.views.at(id)), image));
        EXPECT_EQ(image.width(), (std::array{147, 151, 146}[id % 3]));
        const Vec2 ideal = tiled.scene.intrinsics.at(id)->project(pose(landmark.X));
        // The tile's pixels and its carried-over observation are each compared with the projection
        // by the tile's own camera, so an offset applied to only one of the three shows up.
        EXPECT_LT((dotNear(image, ideal) - ideal).norm(), 0.2) << id;
        EXPECT_LT((landmark.observations.at(id).x - ideal).norm(), 0.1) << id;
    }
}

// Each lens keeps 450 as its first parameter, the focal length that ExportedImagesAreIdealPinholes
// expects.
INSTANTIATE_TEST_SUITE_P(
    Lenses, Dots,
    testing::Values(Lens{IntrinsicType::BrownT2, {450, 305, 196, -0.15, 0.03, 0, 0.002, -0.001}, false},
                    Lens{IntrinsicType::Fisheye, {450, 305, 196, 0.02, -0.01, 0, 0}, false},
                    Lens{IntrinsicType::RadialK1, {450, 305, 196, 0.1}, true}));

TEST(ImageUndistorter, GoesOnAfterAFailureAndNamesTheFiles) {
    const QTemporaryDir folder;
    Bundle bundle;
    bundle.intrinsics_prior[0].camera = std::make_shared<Pinhole>(8, 6, 10, 3.5, 2.5);
    // View 0 has no source file, view 1 gets a target in a folder that does not exist, view 2 can
    // be written, and view 3 refers to camera 9, which the bundle lacks.
    bundle.views = {
        {0, {"gone.png", 0, 0, 0}}, {1, {"a.png", 1, 1, 0}}, {2, {"a.png", 2, 2, 0}}, {3, {"a.png", 3, 3, 9}}};
    ASSERT_TRUE(multiview::writeImage(folder.filePath("a.png"), RgbImage(8, 6, {1, 2, 3})));
    const ImageUndistorter undistorter(bundle, folder.path(), false, true);
    const auto filter = [&](std::uint64_t id, QString& path) {
        path = folder.filePath(id == 1 ? "nowhere/1.png" : QString("%1.png").arg(id));
        return id != 3;
    };
    // A failed read is named by its source and a failed write by its target. The closing $ also
    // shows that view 3, refused by the filter, is not counted as a failure.
    EXPECT_THAT([&] { undistorter.runFiltered(filter); },
                testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("gone.png, .*nowhere/1.png$")));
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("2.png", "a.png"));
    RunningLanguage running;
    // Loaded after the undistorter was built, so the Polish text below shows that the message is
    // translated no earlier than this.
    running.load(":/translations/i18n_pl.qm");
    EXPECT_THAT([&] { undistorter.undistortedCamera(3); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("nie ma kamery perspektywicznej"), testing::HasSubstr("a.png"))));
}

TEST(Resampling, FillsWhatTheSourceDoesNotCover) {
    const multiview::Pose3 pose;
    // With equal focal lengths, column x of the result looks at column x - 1.7 of the source:
    // columns 0, 1 and 2 look at -1.7, -0.7 and 0.3.
    const multiview::Pinhole_Intrinsic from(8, 8, 10, 0, 0), to(8, 8, 10, 1.7, 0);
    const RgbImage source(8, 8, {10, 20, 30});
    const RgbImage truncated = dense::resampleRgbImage(source, {pose, from}, {pose, to}, {.fill = {255, 0, 0}});
    // -1.7 truncates to -1, outside the source, so the fill applies, as grey: red's luma is 0.299
    // * 255 = 76. In column 1, -0.7 truncates to 0 and still counts as covered.
    EXPECT_EQ(truncated(4, 0), (multiview::RGBColor{76, 76, 76}));
    EXPECT_EQ(truncated(4, 1), source(4, 0));
    const RgbImage rounded = dense::resampleRgbImage(source, {pose, from}, {pose, to}, {.roundAtBorder = true});
    // Rounding takes -0.7 to -1, so column 1 is now outside and gets the default fill; 0.3 rounds
    // to 0 and column 2 is covered.
    EXPECT_EQ(rounded(4, 1), multiview::RGBColor());
    EXPECT_EQ(rounded(4, 2), source(4, 0));
}

TEST(Resampling, TellsOfItsBlurAndOfEachBandOfRowsAndGivesTheSamePicture) {
    // A photograph of 3600 x 2700 took seconds to blur and redraw before anything counted it.
    const multiview::Pose3 pose;
    const multiview::Pinhole_Intrinsic from(64, 48, 60, 32, 24), to(32, 24, 30, 16, 12);
    RgbImage source(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            source(y, x) = {std::uint8_t(4 * x), std::uint8_t(5 * y), std::uint8_t(x * y)};
    // The callback may be called from several threads at once.
    std::mutex mutex;
    std::vector<int> reports;
    const RgbImage told =
        dense::resampleRgbImage(source, {pose, from}, {pose, to}, {.antialiasing = true}, [&](int parts) {
            const std::lock_guard lock(mutex);
            reports.push_back(parts);
        });
    // Fatal, since front() on an empty vector is undefined. One report comes from the blur, before
    // any band, and one from each band; together they must add up to exactly kResamplingParts.
    ASSERT_EQ(reports.size(), std::size_t(1 + dense::kResamplingBands));
    EXPECT_EQ(reports.front(), dense::kResamplingParts - dense::kResamplingBands) << "the blur";
    EXPECT_EQ(std::reduce(reports.begin(), reports.end()), dense::kResamplingParts);
    EXPECT_TRUE(told == dense::resampleRgbImage(source, {pose, from}, {pose, to}, {.antialiasing = true}));
}

TEST(PlaneDepthProvider, NeedsMotionAndAPlane) {
    const multiview::Pose3 moving(multiview::Mat3::Identity(), Vec3::Zero(), {.velocity = {1, 0, 0}});
    const std::vector<Vec3> plane = {{0, 0, 5}, {1, 0, 6}, {0, 1, 5}},
                            line = {{0, 0, 5}, {1, 0, 5}, {2, 0, 5}, {3, 0, 5}};
    // The points lie on z = 5 + x. Along the ray (0.5, 0.2, 1) the depth d satisfies d = 5 + 0.5
    // d, hence 10.
    EXPECT_NEAR(dense::PlaneDepthProvider::fit(moving, plane).value().depth({0.5, 0.2}), 10, 1e-9);
    EXPECT_FALSE(dense::PlaneDepthProvider::fit({}, plane));
    // Four points are enough in number, but on one line they fix no plane.
    EXPECT_FALSE(dense::PlaneDepthProvider::fit(moving, line));
    EXPECT_FALSE(dense::PlaneDepthProvider::fit(moving, {}));
}

TEST(ImageSplit, IsTheCoarsestThatFitsTheSmallestDevice) {
    sfm::SfM_Data scene;
    for (const multiview::Index id : {0, 1, 2})
        scene.views[id] = std::make_shared<sfm::View>("", id, 0, id, 5472, 3648);
    scene.structure[0].observations = {{0, {}}, {1, {}}};
    const ScopedDeviceList devices(
        {{.totalGlobalMemory = 8ull << 30}, {.totalGlobalMemory = 4ull << 30}, {.totalGlobalMemory = 1 << 20}});
    EXPECT_EQ(dense::selectImageSplit(scene, 0, {0}), (dense::ImageSplit{1, 2}));
    EXPECT_EQ(dense::selectImageSplit(scene, 0, {0, 1}), (dense::ImageSplit{2, 2}));
    EXPECT_EQ(dense::selectImageSplit(scene, 1, {1}), (dense::ImageSplit{1, 1}));
    // Even a ninth of the photograph has 2.2 million pixels, more than 1 MiB has bytes, so 3 x 3
    // is the answer here without fitting, rather than an ever finer split or an error.
    EXPECT_EQ(dense::selectImageSplit(scene, 0, {2}), (dense::ImageSplit{3, 3}));
    // 2579 = 3 * 859 + 2: the remainder goes one pixel each to the first pieces, so the lengths
    // add up to the whole.
    EXPECT_THAT(dense::splitLength(2579, 3), testing::ElementsAre(860, 860, 859));
}

} // namespace
