#include "core/progress/approximator.h"
#include "core/settings/languages.h"
#include "core/tr_exception.h"
#include "ortho/true_ortho/gap_filling.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "ortho/true_ortho/true_orthophoto_cost.h"
#include "scenes.h"

#include <gmock/gmock.h>

#include <future>

namespace {

namespace site = support::site;

QImage plainImage(QRgb color) {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

/// A rectangle with a texture of its own, in `divisions` x `divisions` squares of two triangles; `right` and `up` are
/// its sides.
void addPanel(MorvaneMesh& mesh, const Eigen::Vector3f& corner, const Eigen::Vector3f& right, const Eigen::Vector3f& up,
              const QImage& texture, int divisions = 1) {
    const auto first = std::uint32_t(mesh.size());
    for (int row = 0; row <= divisions; ++row) {
        for (int column = 0; column <= divisions; ++column) {
            const MorvaneMesh::Uv uv{float(column) / float(divisions), float(row) / float(divisions)};
            PointXYZRGBL vertex;
            vertex.setPosition(corner + uv.u * right + uv.v * up);
            mesh.addPoint(vertex, true);
            mesh.uvs().push_back(uv);
        }
    }
    std::vector<std::int64_t> triangles;
    for (int row = 0; row < divisions; ++row) {
        for (int column = 0; column < divisions; ++column) {
            const std::uint32_t below = first + std::uint32_t(row * (divisions + 1) + column);
            const std::uint32_t above = below + std::uint32_t(divisions + 1);
            for (const MorvaneMesh::Triangle& triangle :
                 {MorvaneMesh::Triangle{below, below + 1, above + 1}, {below, above + 1, above}}) {
                triangles.push_back(std::int64_t(mesh.triangleCount()));
                mesh.triangles().push_back(triangle);
            }
        }
    }
    mesh.triangleUvIds() = mesh.triangles();
    mesh.textures().emplace_back(std::make_unique<UncompressedImageContainer>(texture), std::move(triangles));
}

/// The site's colours on level ground.
MorvaneMesh::Ptr paintedGround(int divisions = 1) {
    QImage texture(650, 650, QImage::Format_RGB32);
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            const Eigen::Vector2d offset((x + 0.5) * 0.08 - 26, 26 - (y + 0.5) * 0.08);
            const Eigen::Vector3i color = site::colorAt(site::origin().head<2>() + offset, 0.08).cast<int>();
            texture.setPixel(x, y, qRgb(color[0], color[1], color[2]));
        }
    }
    auto mesh = std::make_shared<MorvaneMesh>();
    mesh->setOrigin(site::origin());
    addPanel(*mesh, {-26, -26, 0}, {52, 0, 0}, {0, 52, 0}, texture, divisions);
    return mesh;
}

/// On a worker thread, as the program does it.
MorvaneDOF::Ptr render(TrueOrthophotoCalculation& calculation, double pixelSize) {
    calculation.setPixelSize(pixelSize);
    EXPECT_TRUE(calculation.createSurface());
    return std::async(std::launch::async, [&] { return calculation.run(); }).get();
}

class TrueOrthophoto : public testing::Test {
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            GTEST_SKIP() << "OpenGL needs a display";
    }
};

TEST_F(TrueOrthophoto, MeshShowsItsMarksAndItsHighestSurfaceInAnyTiling) {
    const auto mesh = paintedGround();
    MeshTrueOrthophotoCalculation flat(*mesh);
    const Picture ground(*render(flat, 0.1));
    EXPECT_EQ(ground.image.size(), QSize(521, 521));
    RecordProperty("worstMarkError", std::to_string(ground.worstMarkError()));
    EXPECT_LT(ground.worstMarkError(), 0.25);

    addPanel(*mesh, {24, 24, 5}, {1, 0, 0}, {0, 1, 0}, plainImage(qRgb(0, 0, 255)));
    addPanel(*mesh, {23, 23, 2}, {3, 0, 0}, {0, 3, 0}, plainImage(qRgb(0, 255, 0)));
    MeshTrueOrthophotoCalculation tiled(*mesh);
    tiled.setMaxTileSize(256);
    const auto orthophoto = render(tiled, 0.1);
    EXPECT_EQ(orthophoto->subimages().size(), 9);
    const Picture picture(*orthophoto);
    EXPECT_LT(picture.worstMarkError(), 0.25);
    EXPECT_GT(qBlue(picture.at(site::origin().head<2>().array() + 24.5)), 230);
    EXPECT_EQ(qAlpha(picture.image.pixel(520, 100)), 0);
    double difference = 0;
    for (int y = 40; y < 520; ++y)
        for (int x = 0; x < 520; ++x)
            difference += std::abs(qGray(picture.image.pixel(x, y)) - qGray(ground.image.pixel(x, y)));
    EXPECT_LT(difference / (480 * 520), 2);
}

TEST_F(TrueOrthophoto, UprightFrameShowsTheFacadeInsideItAcrossRenderingBlocks) {
    MorvaneMesh mesh;
    mesh.setOrigin(site::origin());
    addPanel(mesh, {44, 1, 0}, {5, 0, 0}, {0, 0, 0.25}, plainImage(qRgb(255, 0, 0)));
    addPanel(mesh, {0, -1, 0}, {50, 0, 0}, {0, 0, 0.5}, plainImage(qRgb(0, 255, 0)));
    TrueOrthophotoCalculation::Frame frame = Eigen::Matrix4d::Identity();
    frame.topRows<3>() << Eigen::Vector3d(25, 0, 0), Eigen::Vector3d(0, 0, 0.25), Eigen::Vector3d(0, 2, 0),
        site::origin() + Eigen::Vector3d(25, 0, 0.25);
    MeshTrueOrthophotoCalculation calculation(mesh);
    calculation.setFrame(frame);
    const QImage image = Picture(*render(calculation, 0.01)).image;
    ASSERT_EQ(image.size(), QSize(5001, 51));
    EXPECT_GT(qRed(image.pixel(4600, 40)), 240);
    EXPECT_EQ(qAlpha(image.pixel(4400, 25)), 255);
    EXPECT_EQ(qAlpha(image.pixel(4399, 25)) + qAlpha(image.pixel(4400, 24)), 0);
}

// Atlases come compressed from the texturing; their decoding for the upload must give the image that they hold, with
// its transparency, the right way up, and each block of the drawing must land in its place. Each block draws only the
// triangles of the ground that meet it: none may go missing.
TEST_F(TrueOrthophoto, CompressedAtlasesDrawAsTheirImagesAcrossBlocksOfUnequalSize) {
    const auto reference = paintedGround();
    QImage atlas = reference->textures().front().image->toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            atlas.setPixel(x, y, qRgba(x, 255 - x, y * 6, (x * 7 + y) % 256));
    const auto drawn = [&](const AbstractImageContainer& texture) {
        const auto mesh = paintedGround(25);
        mesh->textures().front().image = texture.clone();
        MeshTrueOrthophotoCalculation calculation(*mesh);
        return Picture(*render(calculation, 0.012));
    };
    for (const QImage& image : {atlas, atlas.convertToFormat(QImage::Format_RGB32)}) {
        const CompressedRgbaImageContainer compressed(image);
        ASSERT_EQ(compressed.hasAlpha(), image.hasAlphaChannel());
        const Picture picture = drawn(compressed);
        // Two columns of blocks and two rows of 2167 and 2168 pixels.
        ASSERT_EQ(picture.image.size(), QSize(4334, 4335));
        // In metres: a quarter of the atlas's texel of 8 cm, as the older code drew it.
        EXPECT_LT(picture.worstMarkError() * 0.012, 0.02);
        // The frame's rounding leaves its outermost rows and columns partly beside the ground.
        std::int64_t uncovered = 0;
        for (int y = 2; y + 2 < picture.image.height(); ++y)
            for (int x = 2; x + 2 < picture.image.width(); ++x)
                uncovered += qAlpha(picture.image.pixel(x, y)) != 255;
        EXPECT_EQ(uncovered, 0);
        EXPECT_TRUE(picture.image == drawn(UncompressedImageContainer(compressed.toImage())).image);
    }
}

TEST_F(TrueOrthophoto, ATallCompressedAtlasDecodedInBandsDrawsAsItsImage) {
    // Tall enough for its colours to be decoded in bands of rows at once, and rough, so that a row out of place shows.
    QImage atlas(96, 4100, QImage::Format_ARGB32);
    for (int y = 0; y < atlas.height(); ++y)
        for (int x = 0; x < atlas.width(); ++x)
            atlas.setPixel(x, y,
                           qRgba((x * x + 7 * y) % 256, (x * y) % 253, (13 * x + y * y) % 256, 128 + (x + y) % 128));
    const auto drawn = [&](const AbstractImageContainer& texture) {
        MorvaneMesh mesh;
        mesh.setOrigin(site::origin());
        addPanel(mesh, {-4, -26, 0}, {8, 0, 0}, {0, 52, 0}, plainImage(qRgb(0, 0, 0)));
        mesh.textures().front().image = texture.clone();
        MeshTrueOrthophotoCalculation calculation(mesh);
        return Picture(*render(calculation, 0.02)).image;
    };
    for (const QImage& image : {atlas, atlas.convertToFormat(QImage::Format_RGB32)}) {
        const CompressedRgbaImageContainer compressed(image);
        ASSERT_EQ(compressed.hasAlpha(), image.hasAlphaChannel());
        EXPECT_TRUE(drawn(compressed) == drawn(UncompressedImageContainer(compressed.toImage())));
    }
}

TEST_F(TrueOrthophoto, AStopWhileTilesAreDrawnAndCompressedEndsTheRun) {
    const auto mesh = paintedGround(25);
    for (const double stopAt : {0.05, 0.3, 0.6}) {
        SCOPED_TRACE(stopAt);
        MeshTrueOrthophotoCalculation calculation(*mesh);
        calculation.setPixelSize(0.05);
        calculation.setMaxTileSize(256);
        ASSERT_TRUE(calculation.createSurface());
        Approximator::Root progress;
        QObject::connect(&progress, &Approximator::Base::progressChanged, [&](double value) {
            if (value > stopAt)
                progress.keys().halter().stop();
        });
        EXPECT_THROW(std::async(std::launch::async, [&] { return calculation.run(&progress); }).get(), StopError);
    }
}

TEST_F(TrueOrthophoto, AFrameBesideTheSourceIsRefusedAndMakesNoOrthophotoOfNothing) {
    MorvaneMesh mesh;
    mesh.setOrigin(site::origin());
    addPanel(mesh, {0, -1, 0}, {50, 0, 0}, {0, 0, 0.5}, plainImage(qRgb(0, 255, 0)));
    const auto cloud = siteCloud(0.5, site::origin());
    TrueOrthophotoCalculation::Frame frame = Eigen::Matrix4d::Identity();
    frame.topRows<3>() << Eigen::Vector3d(2.5, 0, 0), Eigen::Vector3d(0, 0, 2.5), Eigen::Vector3d(0, 5, 0),
        site::origin() + Eigen::Vector3d(25, 2000, 0);
    MeshTrueOrthophotoCalculation onMesh(mesh);
    PointCloudTrueOrthophotoCalculation onCloud(*cloud);
    for (TrueOrthophotoCalculation* calculation :
         std::initializer_list<TrueOrthophotoCalculation*>{&onMesh, &onCloud}) {
        calculation->setFrame(frame);
        try {
            render(*calculation, 0.05);
            ADD_FAILURE() << "an orthophoto of empty space";
        } catch (const tr_exception& error) {
            EXPECT_STREQ(error.key(), "error_no_data_in_frame");
        }
    }
}

// An object narrower than the filling's disc, seen from the side as the custom plane's first box does: a scanned
// statue of 16 cm in a box of 5 m at 1 cm a pixel, near the origin of local coordinates and on the site alike.
TEST_F(TrueOrthophoto, ASmallObjectInALargeFrameIsShownAndNotFilledAway) {
    for (const Eigen::Vector3d& centre : {Eigen::Vector3d(-2.5, -2.4, -2.5), site::origin()}) {
        SCOPED_TRACE(centre.transpose());
        const auto cloud = gridCloud(centre, 0.08, 0.004, [](PointXYZRGBL& point) {
            point.z = point.x * point.y * 10;
            point.setRgb(200, 100, 50);
            return true;
        });
        constexpr double kHalf = 2.5;
        TrueOrthophotoCalculation::Frame frame = Eigen::Matrix4d::Identity();
        frame.topRows<3>() << Eigen::Vector3d(kHalf, 0, 0), Eigen::Vector3d(0, 0, kHalf),
            Eigen::Vector3d(0, 2 * kHalf, 0), centre - Eigen::Vector3d(0, kHalf, 0);
        PointCloudTrueOrthophotoCalculation calculation(*cloud);
        calculation.setFrame(frame);
        const QImage image = Picture(*render(calculation, 0.01)).image;
        ASSERT_EQ(image.size(), QSize(501, 501));
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        // 17 columns, and the rows that the saddle of ±6.4 cm spans at each of them.
        EXPECT_GT(opaque, 17 * 3);
        EXPECT_LT(opaque, 17 * 15);
        const QRgb middle = image.pixel(250, 250);
        EXPECT_EQ(qAlpha(middle), 255);
        EXPECT_GT(qRed(middle), qGreen(middle));
        EXPECT_GT(qGreen(middle), qBlue(middle));
    }
}

TEST_F(TrueOrthophoto, CloudShowsItsMarksForAnyOriginAndLeavesOutHiddenClasses) {
    for (const Eigen::Vector3d& shift : {Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0.037, -0.061, 3)}) {
        const auto cloud = siteCloud(0.071, site::origin() + shift);
        for (PointXYZRGBL& point : *cloud)
            if (point.x > 22 && point.y > 22)
                point.setClassCode(MorvanePointCloud::WATER);
        cloud->addPointClass(MorvanePointCloud::WATER, {.visible = false});
        PointCloudTrueOrthophotoCalculation calculation(*cloud);
        calculation.setMaxTileSize(500);
        const Picture picture(*render(calculation, 0.06));
        RecordProperty("worstMarkError", std::to_string(picture.worstMarkError()));
        // Each pixel shows a point that lies anywhere within it.
        EXPECT_LT(picture.worstMarkError(), 0.5);
        EXPECT_EQ(qAlpha(picture.at(site::origin().head<2>().array() + 24)), 0);
        for (int x = 5; x < picture.image.width() - 5; ++x)
            ASSERT_EQ(qAlpha(picture.image.pixel(x, picture.image.height() / 2)), 255) << x;
    }
}

TEST(TrueOrthophotoSettings, AreCheckedBeforeOpenGlIsTouched) {
    MorvaneMesh mesh;
    MeshTrueOrthophotoCalculation calculation(mesh);
    EXPECT_EQ(calculation.run(), nullptr);
    addPanel(mesh, {0, 0, 0}, {100, 0, 0}, {0, 50, 0}, plainImage(0));
    for (const double pixelSize : {0.0, -1.0, double(NAN), HUGE_VAL, 1e-5, 1e-300}) {
        calculation.setPixelSize(pixelSize);
        EXPECT_THROW(calculation.run(), std::invalid_argument) << pixelSize;
    }
    {
        // Ten million by five million pixels, in the user's language and its grouping of digits (a no-break space),
        // whatever the locale of the process.
        RunningLanguage polish;
        polish.load(":/translations/i18n_pl.qm");
        calculation.setPixelSize(1e-5);
        EXPECT_THAT([&] { calculation.run(); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(
                        "Obraz miałby 10\u00a0000\u00a0001 × 5\u00a0000\u00a0001 pikseli, więcej niż ten komputer "
                        "może pomieścić: wybierz większy rozmiar piksela.")));
    }
    calculation.setPixelSize(1);
    calculation.setMaxTileSize(0);
    EXPECT_THROW(calculation.run(), std::invalid_argument);
    calculation.setMaxTileSize(100);
    EXPECT_THROW(calculation.run(), tr_exception);
    EXPECT_EQ(calculation.createSurface(), qEnvironmentVariableIsSet("DISPLAY"));
}

// The blocks are those that the renderer draws: tiles of at most 16384 pixels, each spread evenly over blocks of at
// most 4096; the amounts are those of the mesh and of the image that a run without a frame makes.
TEST(TrueOrthophotoCost, FollowsTheBlocksTrianglesTexelsAndPixelsOfTheDrawing) {
    for (const auto& [size, blocks] : std::initializer_list<std::pair<QSize, std::int64_t>>{
             {{1, 1}, 1}, {{4096, 4096}, 1}, {{4097, 100}, 2}, {{8971, 12039}, 9}, {{20000, 100}, 6}})
        EXPECT_EQ(trueOrthophotoBlocks(size), blocks) << size.width() << " x " << size.height();

    MorvaneMesh mesh;
    addPanel(mesh, {0, 0, 0}, {100, 0, 0}, {0, 50, 0}, plainImage(0));
    addPanel(mesh, {0, 0, 1}, {10, 0, 0}, {0, 10, 0}, QImage(30, 20, QImage::Format_ARGB32));
    const TrueOrthophotoWork work = trueOrthophotoWork(mesh, 0.5);
    EXPECT_EQ(work.triangles, 4);
    EXPECT_EQ(work.texels, 2 * 2 + 30 * 20);
    EXPECT_EQ(work.image, QSize(201, 101));
    const double seconds = trueOrthophotoSeconds(work);
    EXPECT_GT(seconds, 0);
    TrueOrthophotoWork moreTriangles = work, moreTexels = work, morePixels = work;
    moreTriangles.triangles *= 1000;
    moreTexels.texels *= 1e6;
    morePixels.image *= 100;
    for (const TrueOrthophotoWork& more : {moreTriangles, moreTexels, morePixels})
        EXPECT_GT(trueOrthophotoSeconds(more), seconds);
}

TEST(GapFilling, MixesSquaredColoursAndDropsSpecks) {
    QImage image(100, 41, QImage::Format_ARGB32);
    image.fill(0);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            if (x != 20)
                image.setPixel(x, y, qRgb(x < 20 ? 100 : 200, 0, 0));
    image.setPixel(80, 20, qRgb(1, 2, 3));
    Approximator::Root progress;
    fillHoles(image, 12, progress);
    EXPECT_EQ(image.pixel(20, 20), qRgb(158, 0, 0));
    EXPECT_EQ(image.pixel(21, 20), qRgb(200, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(41, 20)) + qAlpha(image.pixel(80, 20)), 0);
}

// Where everything drawn is narrower than the disc, it is no speck of something larger: it stays, and no gap is filled.
TEST(GapFilling, KeepsADrawingThatIsAllSmallerThanTheDisc) {
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(0);
    for (int y = 25; y < 35; ++y)
        for (int x = 25; x < 35; x += 2)
            image.setPixel(x, y, qRgb(10, 20, 30));
    Approximator::Root progress;
    fillHoles(image, 12, progress);
    EXPECT_EQ(image.pixel(27, 30), qRgb(10, 20, 30));
    EXPECT_EQ(qAlpha(image.pixel(28, 30)), 0);
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
}

} // namespace
