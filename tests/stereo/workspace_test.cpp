/*
 * Checks how a workspace ranks source views and finds depth ranges and bounds, how views project a
 * point, and how maps pass through files. Views built by hand keep the expected ranks and
 * quantiles small enough to work out, while the projection test takes posed views from a rendered
 * scene. The map tests share a fixture with a temporary folder, where they compare exact bytes and
 * feed the readers damaged files.
 */
#include "stereo/workspace/workspace.h"

#include "stereo/workspace/map_files.h"
#include "stereo/workspace/pixel_footprint.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/stereo/rendered_scene.h"

#include <gmock/gmock.h>

namespace stereo {
namespace {

using Eigen::Vector3f;
using testing::ElementsAre;

WorkspaceView viewAt(const Vector3f& center) {
    return {.imagePath = "a.png", .width = 3, .height = 2, .C = center};
}

TEST(Workspace, RanksSourcesByTheirAnglesAndBreaksTiesById) {
    Workspace workspace;
    for (const Vector3f& center : {Vector3f(0, 0, -5), Vector3f(1, 0, -5), Vector3f(0, 0, 5), Vector3f(5, 0, 0),
                                   Vector3f(3, 0, -5), Vector3f(9, 9, 9)})
        workspace.views.push_back(viewAt(center));
    workspace.points.resize(1);
    // Views 0 to 4 see the one point and view 5 does not, so selectSources has nothing to rank for
    // view 5 and returns false.
    for (int view = 0; view < 5; ++view)
        workspace.points[0].observations[view] = {0, 0};

    std::vector<int> sources;
    EXPECT_TRUE(workspace.selectSources(0, sources));
    // At the origin, views 2, 3, 4 and 1 stand 180, 90, 31 and 11 degrees from view 0, so the
    // widest angle comes first.
    EXPECT_THAT(sources, ElementsAre(2, 3, 4, 1));
    EXPECT_FALSE(workspace.selectSources(5, sources));

    // Sources set beforehand survive initialize, while an empty list is filled.
    workspace.views[1].sources = {4};
    workspace.initialize();
    EXPECT_THAT(workspace.views[0].sources, ElementsAre(2, 3, 4, 1));
    EXPECT_THAT(workspace.views[1].sources, ElementsAre(4));
    EXPECT_FLOAT_EQ(workspace.views[0].depthMax, 6);
}

TEST(Workspace, TakesDepthRangeAndBoundsFromQuantiles) {
    Workspace workspace{{viewAt({0, 0, 0}), viewAt({0, 0, 0})}};
    Vector3f low, high;
    EXPECT_FALSE(computeWorkspaceBounds(workspace, low, high));
    for (int z = 0; z < 1000; ++z)
        workspace.points.push_back({Vector3f(z > 100 ? -0.5f * float(z) : 0, 0, float(z)), {{0, {0, 0}}}});

    float min = 0, max = 0;
    ASSERT_TRUE(workspace.computeDepthRange(0, min, max));
    EXPECT_FLOAT_EQ(min, 0.1f);
    // The far end is 1.2 times 100: points past z = 100, at x / z = -0.5, do not count although
    // they list view 0 as well.
    EXPECT_FLOAT_EQ(max, 120);
    EXPECT_FALSE(workspace.computeDepthRange(1, min, max));
    workspace.views[0].depthMin = 2;
    workspace.views[0].depthMax = 50;
    EXPECT_TRUE(workspace.computeDepthRange(0, min, max) && min == 2 && max == 50);

    ASSERT_TRUE(computeWorkspaceBounds(workspace, low, high));
    // Here the far points do count: ends of 1 and 999 span 998, and one percent of that, 9.98,
    // widens both sides.
    EXPECT_NEAR(low.z(), -8.98, 1e-3);
    EXPECT_NEAR(high.z(), 1008.98, 1e-3);
}

TEST(View, AgreesBetweenTheWorldAndAReferenceCamera) {
    const auto views = support::RenderedScene().workspace->views;
    const auto absolute = makeSrcView(views[5]);
    const auto relative = makeRelativeSrcView(views[2], views[5]);
    const Vector3f point(1, -2, 0.5f);
    // The one point is given in the world for absolute, in camera 2 for relative and in camera 5
    // for the reference view, and must land on one pixel.
    const Vector3f inReference = views[2].R * (point - views[2].C);
    const Vector3f inCamera = views[5].R * (point - views[5].C);

    const Eigen::Vector2f pixel = makeRefView(views[5])->project(inCamera);
    EXPECT_TRUE(absolute->project(point).isApprox(pixel, 1e-5f));
    EXPECT_TRUE(relative->project(inReference).isApprox(pixel, 1e-5f));
    EXPECT_TRUE(relative->unproject(pixel, relative->depthOf(inReference)).isApprox(inReference, 1e-5f));
    EXPECT_TRUE(absolute->rotateNormal(point - views[5].C).isApprox(pixelRay(*absolute, pixel), 1e-5f));

    const Vector3f ray = pixelRay(*absolute, pixel);
    // A normal turned 60 degrees from the line back to the camera stretches the footprint by 1 /
    // cos 60 = 2. The depth passed is z, but the expected size follows the distance along the ray.
    const Vector3f tilted = Eigen::AngleAxisf(M_PI / 3, ray.unitOrthogonal()) * -ray;
    EXPECT_NEAR(pixelFootprint(*absolute, pixel, tilted, inCamera.z()), 2 * inCamera.norm() / 160, 1e-5);
}

struct MapFilesTest : testing::Test {
    std::string path(const QString& name) const { return folder.filePath(name).toStdString(); }

    QTemporaryDir folder;
};

TEST_F(MapFilesTest, AreNamedLaidOutAndMaskedAsOtherStagesExpect) {
    Workspace workspace{{viewAt({0, 0, 0})}, {}, "", folder.path().toStdString()};
    // The backslash separates folders and only the last suffix is dropped, which leaves IMG_0042.x
    // behind the view's number.
    workspace.views[0].imagePath = "day 1\\IMG_0042.x.JPG";
    EXPECT_EQ(workspace.depthMapPath(0, true, true), path("0_IMG_0042.x_depth_filtered_geometric.bin"));

    RefView ref(3, 2);
    ref.depth = Image<float>(3, 2, 2);
    ref.normal = Image<Vector3f>(3, 2, Vector3f::UnitZ());
    ref.normal(0, 1) = Vector3f::UnitX();
    ref.normal(0, 2) = {0, -1, 0};
    ASSERT_TRUE(workspace.save(0, true, true, false, ref));
    EXPECT_EQ(support::fileBytes(folder.filePath("0_IMG_0042.x_depth_photometric.bin")),
              "3;2;4;" + QByteArray::fromHex("00000040").repeated(6));
    EXPECT_EQ(support::fileBytes(folder.filePath("0_IMG_0042.x_normal_photometric.bin")).left(18),
              "3;2;4;" + QByteArray::fromHex("00000080 a0550080 0000a055"));

    RefView loaded(3, 2);
    EXPECT_FALSE(workspace.load(0, false, {.mask = true, .depth = true}, loaded));
    // The length is given because the data holds zero bytes. The space and the newline are pixels
    // too, so a reader that skipped white space after the header would lose them. Zeros clear the
    // depth, the other bytes keep it.
    support::writeBytes(folder.filePath("0_IMG_0042.x_mask_photometric.bin"), QByteArray("3;2;1; \0\n\1\0\xff", 12));
    ASSERT_TRUE(workspace.load(0, false, {.mask = true, .depth = true, .normal = true}, loaded));
    EXPECT_THAT(loaded.depth.pixels(), ElementsAre(2, 0, 2, 2, 0, 2));
    EXPECT_TRUE(loaded.normal(0, 2).isApprox(-Vector3f::UnitY()));
}

TEST_F(MapFilesTest, AreRefusedUnlessHeaderAndLengthAreAsExpected) {
    // A 3 by 2 map of four-byte pixels needs 24 bytes, no fewer and no more. The 2 by 3 map has
    // that length, so only its header gives it away. An unreadable header is refused without a
    // message.
    const std::pair<QByteArray, const char*> cases[] = {{"3;2;4;" + QByteArray(23, 0), "bytes: 23 != 24\n"},
                                                        {"3;2;4;" + QByteArray(25, 0), "bytes: 25 != 24\n"},
                                                        {"2;3;4;" + QByteArray(24, 0), "width: 2 != 3\n"},
                                                        {"3;2;1;" + QByteArray(24, 0), "depth: 1 != 4\n"},
                                                        {"3;two;", ""}};
    for (const auto& [bytes, message] : cases) {
        support::writeBytes(folder.filePath("map.bin"), bytes);
        Image<float> image;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(readGreyFloat(path("map.bin"), image, 3, 2));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
    }
}

TEST_F(MapFilesTest, HaveTheExpectedSizeWheneverDamageIsAccepted) {
    ASSERT_TRUE(writeMap(path("map.bin"), Image<float>(3, 2, 1)));
    // Damage to the values alone can pass, but the size must still be 6. One file serves both
    // readers, as floats and packed normals take four bytes each.
    support::forEachMutatedFile(folder.filePath("map.bin"), 200, [](const QString& damaged) {
        Image<float> depths;
        if (readGreyFloat(damaged.toStdString(), depths, 3, 2)) {
            EXPECT_EQ(depths.pixels().size(), 6u);
        }
        Image<PackedNormal> normals;
        if (readPackedNormals(damaged.toStdString(), normals, 3, 2)) {
            EXPECT_EQ(decodeNormals(normals).pixels().size(), 6u);
        }
    });
}

TEST_F(MapFilesTest, ReadGreyAndColourPicturesOnOneScale) {
    ASSERT_TRUE(writeMap(path("grey.png"), Image<unsigned char>(3, 2, 51)));
    ASSERT_TRUE(writeMap(path("colour.png"), Image<RGBColor>(3, 2, {255, 0, 51})));
    Image<float> image;
    ASSERT_TRUE(readGreyFloat(path("grey.png"), image, 3, 2));
    EXPECT_FLOAT_EQ(image(1, 2), 0.2f);
    ASSERT_TRUE(readGreyFloat(path("colour.png"), image, 3, 2));
    // Full red gives 0.3 and blue 0.11 * 51 / 255 = 0.022.
    EXPECT_FLOAT_EQ(image(1, 2), 0.322f);
    EXPECT_FALSE(readGreyFloat(path("colour.png"), image, 4, 2));

    // Values outside 0 to 10 clamp, NaN becomes 0, and 5 gives 127.5, which rounds up to 128.
    std::ranges::copy(std::array{-1.f, 0.f, 5.f, 10.f, 11.f, NAN}, image.data());
    writeNormalized(image, path("plot.png"), 0, 10);
    Image<unsigned char> bytes;
    ASSERT_TRUE(readGreyByte(path("plot.png"), bytes, 3, 2));
    EXPECT_THAT(bytes.pixels(), ElementsAre(0, 0, 128, 255, 255, 0));
}

TEST(PackedNormal, IsGoodToATenthOfADegree) {
    for (int i = 0; i < 5000; ++i) {
        const Vector3f normal = Vector3f::Random().normalized();
        EXPECT_LT((unpackNormal(packNormal(normal)) - normal).norm(), 0.1 * M_PI / 180);
    }
}

} // namespace
} // namespace stereo
