/*
 * Checks orthophoto merging, its scratch layer files and the camera overlap map against values
 * known beforehand. The merge tests paint plain two-tile pictures, so that each sampled pixel
 * tells which input it came from and how strongly it was blended. The overlap test counts the
 * cameras again from the simulated flight and compares pixel by pixel.
 */
#include "core/files/working_folder.h"
#include "core/progress/approximator.h"
#include "core/settings/languages.h"
#include "ortho/mosaic/layer_blending.h"
#include "ortho/orthophoto_merge.h"
#include "ortho/overlap_calculation.h"
#include "scenes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

namespace site = support::site;
// The north-west corner: world y grows northwards while image rows run down, hence the negative
// vertical pixel size below.
const QPointF kCorner(500000, 5000100);

/// 128 x 64 pixels in two tiles.
MorvaneDOF::Ptr plainOrthophoto(QRgb left, QRgb right, double pixelSize = 1) {
    MorvaneDOF::Subimages tiles;
    for (const QRgb color : {left, right}) {
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(color);
        // The offset is worked out before the tile is added: 0 for the first, 64 for the second.
        tiles.emplace_back(image, QPoint(64 * int(tiles.size()), 0));
    }
    return MorvaneDOF::create(std::move(tiles), makeWorldInfo(pixelSize, -pixelSize, kCorner));
}

TEST(DofMerge, FadesOutAroundThePolygonAlsoIntoTheNextTile) {
    constexpr QRgb kBlack = qRgb(0, 0, 0), kGrey = qRgb(200, 200, 200);
    // The polygon is a band from x = 30.5 to 60.5, far taller than the picture, so only the
    // distance sideways counts. Pixels 20 and 70 have their centres 10 pixels outside it, which
    // gives 200 · (1 - 10 / 25) = 120; pixel 70 lies in the second tile, which starts at 64.
    DofManipulation::MergeOptions options{
        .base = plainOrthophoto(kBlack, kBlack),
        .inputs = {plainOrthophoto(kGrey, kGrey), plainOrthophoto(kBlack, kBlack)},
        .polygons = {QRectF(kCorner + QPointF(30.5, 1e6), kCorner + QPointF(60.5, -1e6)), {}},
        .blendWidth = 25};
    Approximator::Root progress;
    const QImage image = Picture(*DofManipulation::merge(options, progress)).image;
    for (const auto& [x, level] : std::map<int, int>{{2, 0}, {20, 120}, {45, 200}, {70, 120}, {90, 0}})
        EXPECT_NEAR(qGreen(image.pixel(x, 32)), level, 2) << x;
}

TEST(DofMerge, PreparesInputsOnTheFinestGridAndPastesWholePixels) {
    constexpr QRgb kWhite = qRgb(255, 255, 255);
    // The coarse white picture comes first and the fine one is pasted over it: red covers the
    // white at x = 30, while at x = 100 the transparent tile lets it show.
    DofManipulation::MergeOptions options{
        .selected = {plainOrthophoto(kWhite, kWhite, 2), plainOrthophoto(qRgb(255, 0, 0), qRgba(9, 9, 9, 0))},
        .region = QRectF(kCorner + QPointF(10, -10), QSizeF(100, -40))};
    DofManipulation::prepareMerge(options);
    ASSERT_FALSE(options.failed);
    for (const MorvaneDOF::Ptr& input : options.inputs)
        DofManipulation::paste(*options.base, *input);
    const Picture picture(*options.base);
    EXPECT_EQ(picture.worldInfo.scaleX, 1);
    EXPECT_LT(qGreen(picture.at({kCorner.x() + 30, kCorner.y() - 30})), 5);
    EXPECT_GT(qGreen(picture.at({kCorner.x() + 100, kCorner.y() - 30})), 250);
}

// The scratch layers of a merge live in the working folder: one that cannot be written or read back is reported in the
// user's language, with the file and the cause.
TEST(LayerFiles, AFailureNamesTheFileInTheUsersLanguage) {
    const QTemporaryDir folder;
    // The folder "missing" does not exist, so opening the file for writing fails with ENOENT.
    const QString unwritable = folder.filePath("missing/layer.png");
    const QString unreadable = folder.filePath("layer.png");
    RunningLanguage running;
    running.load(":/translations/i18n_pl.qm");
    try {
        DofManipulation::writeLayerFile(unwritable, cv::Mat(4, 4, CV_8UC3, cv::Scalar(1, 2, 3)));
        ADD_FAILURE() << "written";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), writeFailureText(unwritable, ENOENT).toStdString());
    }
    // One absent file stands for all three images, so the message is the same whichever is read
    // first.
    const DofManipulation::Layer layer{
        .imageFile = unreadable, .visibleMaskFile = unreadable, .relevantMaskFile = unreadable, .area = {0, 0, 4, 4}};
    Approximator::Root progress;
    try {
        DofManipulation::blend(std::span(&layer, 1), {0, 0, 4, 4}, 2, true, progress);
        ADD_FAILURE() << "blended";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), readFailureText(unreadable, 0).toStdString());
    }
}

TEST(Overlap, CountsTheCamerasThatSeeEachPixelCentre) {
    const support::Flight flight({.strips = 3, .photosPerStrip = 4});
    const auto images = support::trueImageSet(flight);
    const auto dsm = siteDsm(0.25);
    OrthophotoOverlapCalculation calculation;
    calculation.setBundle(images->bundle().get());
    calculation.setMesh(dsm.get());
    // A run before the pixel size is set must be refused.
    EXPECT_THROW(calculation.run(), std::invalid_argument);
    calculation.setPixelSize(1);
    std::vector<int> greys;
    // The grey is 25 times the number of cameras, so dividing by 25 gives the count back. The list
    // ends at 10, and higher counts take its last colour.
    for (int count = 0; count <= 10; ++count)
        greys.push_back(int(qRgb(25 * count, 25 * count, 25 * count)));
    calculation.setColors(greys);
    const Picture picture(*calculation.run());

    int wrong = 0;
    // 52 x 52 pixels around the middle of the site, sampled at their centres.
    for (int row = -26; row < 26; ++row) {
        for (int column = -26; column < 26; ++column) {
            const Eigen::Vector2d position = site::origin().head<2>() + Eigen::Vector2d(column + 0.5, row + 0.5);
            const Eigen::Vector3d point(position.x(), position.y(), site::surfaceHeight(position));
            const auto count =
                std::ranges::count_if(flight.cameras(), [&](auto& camera) { return camera.sees(point); });
            wrong += std::lround(qGray(picture.at(position)) / 25.0) != std::min<long>(count, 10);
        }
    }
    // The grid's walls lean by a cell, which moves the edges of the building's shadows.
    EXPECT_LT(wrong, 20);
}

} // namespace
