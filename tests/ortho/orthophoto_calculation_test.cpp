/*
 * Runs the orthophoto mosaic on simulated photographs of a known site and compares the result with
 * that site. The fixture writes the photographs to a temporary folder and fills the options; a
 * test changes options, surface model or photographs, calls run(), and reads the pixels by world
 * position. Later tests save and reload the project to repaint single polygons. A run that yields
 * a picture also adds it to the project, which several tests count.
 */
#include "core/files/folders.h"
#include "core/progress/approximator.h"
#include "core/settings/languages.h"
#include "crs/cs_handler.h"
#include "ortho/orthophoto_jobs.h"
#include "ortho/project_calculations.h"
#include "project/project.h"
#include "scenes.h"
#include "support/common/environment.h"

#include <gmock/gmock.h>

using support::trueViewId;

namespace {

namespace site = support::site;
using namespace MorDofCalculation;

// The rectangle turns into a closed polygon on return.
QPolygonF squareAround(const Eigen::Vector2d& centre, double halfSide) {
    return QRectF(centre.x() - halfSide, centre.y() - halfSide, 2 * halfSide, 2 * halfSide);
}

/// Two strips of opposite heading, in two folders whose files have the same names.
class DofCalculation : public testing::Test {
protected:
    // Photograph `index` becomes strip(index / 3)/(index % 3).jpg, so number 4 is strip1/1.jpg.
    // The folder must be made first, as a rename does not create it. A constructor cannot use
    // ASSERT, hence EXPECT.
    DofCalculation() {
        QStringList files = flight.copyPhotographsTo(folder.path());
        for (int index = 0; index < files.size(); ++index) {
            const QString moved = folder.filePath(QString("strip%1/%2.jpg").arg(index / 3).arg(index % 3));
            EXPECT_TRUE(QFileInfo(moved).dir().mkpath(".") && QFile::rename(files[index], moved));
            files[index] = moved;
        }
        options = {
            .dsm = siteDsm(0.5), .imageSet = support::trueImageSet(flight, folder.path(), files), .resolution = 6};
    }

    // Returns null, and adds nothing to the project, where no photograph sees the surface model.
    MorvaneDOF::Ptr run() {
        Approximator::Root progress;
        return calculateDOF(project, options, progress);
    }

    // Rewrites a photograph on disk, so it affects runs that read the file afterwards. The format
    // follows from the file name, as none is given to save().
    void changePhotograph(std::size_t camera, const std::function<void(QImage&)>& change) {
        const QString path = options.imageSet->imagePath(trueViewId(camera));
        QImage photograph(path);
        change(photograph);
        ASSERT_TRUE(QFile::remove(path) && photograph.save(path, nullptr, 95));
    }

    const support::Flight flight{
        {.width = 800, .height = 600, .strips = 2, .photosPerStrip = 3, .distortion = {.k1 = -0.05, .p1 = 0.001}}};
    // Declared before the options and the project, so it is destroyed after them and the files
    // outlast both.
    QTemporaryDir folder;
    MorDofCalculationOptions options;
    MorvaneProject project;
};

/// The orthophoto command's choice, on the project's own photographs: a surface model is mosaicked as by hand, and a
/// copy is kept in the results folder; a mesh without texture that is no surface model is refused.
TEST_F(DofCalculation, TheOrthophotoOfASurfaceModelIsTheMosaicAndKeepsACopy) {
    // Assigns only the BundleData part, so the project keeps its own bundle object. The metadata
    // are synchronised last, once the views are in.
    static_cast<BundleData&>(*project.imageSet()->bundle()) = *options.imageSet->bundle();
    project.imageSet()->setBaseDirectory(options.imageSet->baseDirectory());
    project.imageSet()->syncMetadataWithViews();
    const MorvaneDOF::Ptr byHand = run();
    const CsHandler handler = CsHandler::metric();
    // Here the resolution is the size of a pixel in metres, 0.5 / 6, while the mosaic's own
    // options count pixels along a cell, 6.
    const OrthophotoCalculationOptions source{.mesh = options.dsm,
                                              .resolution = options.dsm->cellSize() / options.resolution};
    Approximator::Root progress;
    const MorvaneDOF::Ptr chosen = calculateOrthophoto(project, source, handler, progress);
    // One from run() and one from the command; the refused mesh below must not add a third.
    ASSERT_EQ(project.dofs().size(), 2u);
    EXPECT_EQ(project.dofs()[1], chosen);
    ASSERT_EQ(chosen->subimages().size(), byHand->subimages().size());
    for (std::size_t tile = 0; tile < chosen->subimages().size(); ++tile) {
        EXPECT_EQ(chosen->subimages()[tile].offset, byHand->subimages()[tile].offset);
        EXPECT_TRUE(chosen->subimages()[tile].image->toImage() == byHand->subimages()[tile].image->toImage());
    }
    // A single file, although two orthophotos were made: run() alone keeps no copy.
    EXPECT_EQ(resultsDirectory(folder.path()).entryList({"*.jpg"}, QDir::Files).size(), 1);

    Approximator::Root refused;
    EXPECT_THROW(
        calculateOrthophoto(project, {.mesh = std::make_shared<MorvaneMesh>(), .resolution = 0.1}, handler, refused),
        std::runtime_error);
    EXPECT_EQ(project.dofs().size(), 2u);
}

TEST(DofTiling, SharesBoundaryNodesAndRefusesAbsurdJobs) {
    // The rectangles count nodes, not cells. Neighbours share a column of nodes, as a cell needs
    // both its sides: the first tile ends at node 251, where the second begins. The cells add up
    // to 251 + 3 · 250 = 1001, one fewer than the nodes.
    EXPECT_THAT(splitIntoTiles({1002, 3}, 50), testing::ElementsAre(QRect(0, 0, 252, 3), QRect(251, 0, 251, 3),
                                                                    QRect(501, 0, 251, 3), QRect(751, 0, 251, 3)));
    EXPECT_THROW(splitIntoTiles({10, 10}, 0), std::invalid_argument);
    // A single row of nodes encloses no cell.
    EXPECT_THROW(splitIntoTiles({10, 1}, 5), std::invalid_argument);
    EXPECT_THROW(splitIntoTiles({2, 2}, 2'000'000'000), std::runtime_error);
    EXPECT_THROW(splitIntoTiles({5000, 5000}, 16000), std::runtime_error);
}

TEST(DofTiling, RefusesPixelsACellOutsideTheirLimitsAndNamesThem) {
    auto dsm = std::make_shared<MorvaneMeshCloud>(3, 3);
    dsm->setCellSize(1);
    // An image set without photographs will do, since the resolution is refused before any are
    // needed.
    MorDofCalculationOptions options{.dsm = dsm, .imageSet = std::make_shared<MorvaneImageSet>()};
    for (const int pixels : {0, -3, 16385}) {
        options.resolution = pixels;
        Approximator::Root progress;
        EXPECT_THAT([&] { calculate(options, progress); },
                    testing::ThrowsMessage<FieldRangeError>(testing::HasSubstr("it must lie between 1 and 16384")))
            << pixels;
    }
}

TEST_F(DofCalculation, PutsMarksInTheirPlacesAndKeepsTheColours) {
    options.dsm->setName("site");
    // Node (52, 52) lies in the middle of the site. Without its height the four cells that touch
    // it stay transparent, 0.5 m to each side: a point 0.45 m away is in the gap, one 0.55 m away
    // is not.
    options.dsm->grid()(52, 52) = MorvaneMeshCloud::kNoData;
    const auto orthophoto = run();
    ASSERT_THAT(project.dofs(), testing::ElementsAre(orthophoto));
    EXPECT_THAT(orthophoto->name().toStdString(),
                testing::MatchesRegex("Orthophoto_[0-9_]{10}-[0-9_]{8}_cellSize0\\.5_resolution6"));
    // The scratch folder must be gone after the run.
    EXPECT_FALSE(QDir(folder.filePath("Qvproject/temp/dof")).exists());

    const Picture picture(*orthophoto);
    RecordProperty("worstMarkError", std::to_string(picture.worstMarkError()));
    EXPECT_LT(picture.worstMarkError(), 0.3);
    const Eigen::Vector2d middle = site::origin().head<2>();
    EXPECT_EQ(qAlpha(picture.at(middle + Eigen::Vector2d(-0.45, 0.45))), 0);
    EXPECT_EQ(qAlpha(picture.at(middle + Eigen::Vector2d(-0.55, 0.45))), 255);
    // Sums a 200th of each difference, so the result is the mean deviation along a 40 m line.
    // Single pixels may differ either way; a general shift in brightness may not.
    double excess = 0;
    for (int step = -100; step < 100; ++step) {
        const Eigen::Vector2d position = middle + Eigen::Vector2d(step * 0.2, 2);
        excess += (qGreen(picture.at(position)) - site::colorAt(position, 0.08)[1]) / 200;
    }
    EXPECT_NEAR(excess, 0, 4);
}

TEST_F(DofCalculation, JoinsTilesOfADsmThatSitsHalfACellOff) {
    // A strip through a mark, long enough for two tiles, which meet at the mark.
    const site::Mark mark = site::marks(site::MarkKind::Paint)[4];
    // 3000 cells of 0.25 m are 750 m, so taking off 375 m and 1.25 m puts the mark in the middle
    // of the strip.
    options.dsm = std::make_shared<MorvaneMeshCloud>(11, 3001);
    options.dsm->setCellSize(0.25);
    Eigen::Vector3d origin = mark.position - Eigen::Vector3d(375, 1.25, 0);
    // Rounds down to a multiple of the cell size, then moves by half a cell.
    origin.x() = std::floor(origin.x() * 4) / 4 - 0.125;
    options.dsm->setOrigin(origin);
    // Only columns 1494 to 1506 get heights, 12 cells on both sides of column 1500, where the
    // tiles meet. The orthophoto is cut to them: 12 · 6 by 10 · 6 pixels, with the second tile 6
    // cells in.
    options.dsm->grid().middleCols(1494, 13).setZero();
    const auto orthophoto = run();
    ASSERT_EQ(orthophoto->subimages().size(), 2);
    EXPECT_EQ(orthophoto->extent(), QSize(12 * 6, 10 * 6));
    EXPECT_EQ(orthophoto->subimages()[1].offset, QPoint(6 * 6, 0));
    const Picture picture(*orthophoto);
    // Looks at the mark on either side of the seam.
    for (const double side : {-0.3, 0.3}) {
        const QRgb color = picture.at(mark.position.head<2>() + Eigen::Vector2d(side * mark.size, 0));
        EXPECT_GT(qRed(color) - qGreen(color), 150);
    }
}

/// The size found beforehand, as the orthophoto dialog shows it, is that of the orthophoto made, whose border the
/// photographs do not see: on a surface model wider than the flight, with a photograph left out, over two tiles, and
/// where nothing is seen.
TEST_F(DofCalculation, TheSizeFoundBeforehandIsTheSizeMade) {
    // A square of 200 cells, 100 m wide, that follows the true surface. Its heights are relative
    // to the origin, whose z is therefore taken off.
    const auto wide = [](const Eigen::Vector3d& origin) {
        constexpr int kNodes = 201;
        auto dsm = std::make_shared<MorvaneMeshCloud>(kNodes, kNodes);
        dsm->setCellSize(0.5);
        dsm->setOrigin(origin);
        for (int row = 0; row < kNodes; ++row)
            for (int column = 0; column < kNodes; ++column)
                dsm->grid()(row, column) =
                    site::surfaceHeight(origin.head<2>() + 0.5 * Eigen::Vector2d(column, row)) - origin.z();
        return dsm;
    };
    // Puts the site off centre: the model reaches 45 m to the west and 55 m to the south of it.
    const Eigen::Vector3d southWest = site::origin() - Eigen::Vector3d(45, 55, 0);
    struct Case {
        std::string name;
        std::function<void()> prepare;
        int resolution;
        std::size_t tiles; ///< 0 where nothing is seen.
    };
    // The cases run in order on the same options, and changes stay: the photograph switched off in
    // the second case is also off in the later ones.
    const std::vector<Case> cases{
        {"wider than the flight", [&] { options.dsm = wide(southWest); }, 3, 1},
        {"a photograph left out",
         [&] {
             options.dsm = wide(southWest);
             options.imageSet->metadata(trueViewId(0))->setEnabled(false);
         },
         3, 1},
        {"over two tiles",
         [&] {
             options.dsm = std::make_shared<MorvaneMeshCloud>(11, 3001);
             options.dsm->setCellSize(0.25);
             options.dsm->setOrigin(site::origin() - Eigen::Vector3d(375, 1.25, 0));
             // 21 columns of nodes, thus 20 cells or 120 pixels, out of a strip of 18000 pixels.
             options.dsm->grid().middleCols(1490, 21).setZero();
         },
         6, 2},
        {"away from the flight", [&] { options.dsm = wide(southWest + Eigen::Vector3d(500, 0, 0)); }, 3, 0},
    };
    for (const Case& each : cases) {
        each.prepare();
        options.resolution = each.resolution;
        // Asked before the run, with the same options, so that the size cannot come from a
        // finished picture.
        const QSize found = imageSize(options);
        const MorvaneDOF::Ptr made = run();
        if (each.tiles == 0) {
            EXPECT_EQ(made, nullptr) << each.name;
            EXPECT_TRUE(found.isEmpty()) << each.name;
            continue;
        }
        ASSERT_NE(made, nullptr) << each.name;
        EXPECT_EQ(found, made->extent()) << each.name;
        EXPECT_EQ(made->subimages().size(), each.tiles) << each.name;
        // The size if all cells were seen, for example 200 · 3 = 600 pixels. The width must be
        // smaller, but the height may be equal, as the narrow strip can be seen over its full
        // height.
        const QSize whole =
            QSize(int(options.dsm->grid().cols()) - 1, int(options.dsm->grid().rows()) - 1) * each.resolution;
        EXPECT_TRUE(found.width() < whole.width() && found.height() <= whole.height())
            << each.name << ": the border is seen";
    }
    // Four cases, but the one away from the flight adds nothing.
    EXPECT_EQ(project.dofs().size(), 3u);
}

TEST_F(DofCalculation, BrightensADarkPhotographInAllChannels) {
    const auto before = Picture(*run());
    // Takes all channels down to three quarters. A gain of 4 / 3 would undo that fully; the test
    // only asks for more than 1.08.
    changePhotograph(1, [](QImage& photograph) {
        std::for_each_n(photograph.bits(), photograph.sizeInBytes(), [](uchar& level) { level = level * 3 / 4; });
    });
    const auto orthophoto = run();
    const double gain = orthophoto->tileData()->gains.at(trueViewId(1));
    EXPECT_GT(gain, 1.08);
    const Eigen::Vector2d nadir = flight.cameras()[1].centre.head<2>();
    // The shifts pick blue, green and red. All three must follow the same gain, or the photograph
    // would change its hue: a level of 120 with a gain of 1.1 should give 120 · 0.75 · 1.1 = 99.
    for (const int shift : {0, 8, 16})
        EXPECT_NEAR(Picture(*orthophoto).at(nadir) >> shift & 255, (before.at(nadir) >> shift & 255) * 0.75 * gain, 6);
}

TEST_F(DofCalculation, RepaintsOnlyThePolygonAndOneCellAroundAfterLoading) {
    const auto first = run();
    const Picture before(*first);
    project.saveAs(folder.filePath("site.qvx"));
    // Noted here and put back before the ASSERTs below, which could leave the test early.
    const QString startFolder = QDir::currentPath();
    const auto loaded = MorvaneProject::load(folder.filePath("site.qvx"));
    const MorvaneDOF::Ptr orthophoto = loaded->dofs().at(0);
    // Blue marks what is painted anew: the orthophoto was made from the old photograph, and only
    // repainted cells read this one.
    changePhotograph(4, [](QImage& photograph) { photograph.fill(Qt::blue); });

    const Eigen::Vector2d centre = site::origin().head<2>() + Eigen::Vector2d(3.25, -6.25);
    const QPolygonF polygon = squareAround(centre, 2);
    Approximator::Root ranking, progress;
    EXPECT_THAT(rankImagesInPolygon({orthophoto, first}, polygon, ranking),
                testing::Contains(testing::Pair(trueViewId(4), 32)));
    // The grids must be prepared before images are assigned to them, and are passed on in the
    // order of their orthophotos.
    CorrectionGrids grids;
    prepareCorrections(*orthophoto, grids);
    assignImageInPolygon(*orthophoto, grids, polygon, trueViewId(4));
    // An assignment that must change nothing: the loop below reaches into the southern part of
    // this square and expects the old greys there.
    assignImageInPolygon(*orthophoto, grids, squareAround(site::origin().head<2>(), 2), 77);
    // Repaints the loaded orthophoto in place, so it is read again below.
    recalculateOrthophotos(*loaded, {orthophoto}, {grids}, progress);
    QDir::setCurrent(startFolder);

    const Picture after(*orthophoto);
    ASSERT_EQ(after.image.size(), before.image.size());
    EXPECT_EQ(after.worldInfo, before.worldInfo);
    for (int row = -30; row <= 30; ++row) {
        for (int column = -30; column <= 30; ++column) {
            // The chosen cells lie north-east of the chosen nodes.
            const Eigen::Vector2d offset(column * 0.2, row * 0.2), position = centre.array() + 0.25 + offset.array();
            // The polygon holds 8 x 8 nodes, whose cells reach 2 m from their middle; one more
            // cell around makes 2.5 m. Up to 1.3 m the new photograph must show plainly, beyond
            // 2.7 m nothing may have changed, and the zone between is left unchecked.
            if (offset.cwiseAbs().maxCoeff() < 1.3) {
                ASSERT_GT(qBlue(after.at(position)) - qRed(after.at(position)), 220);
            } else if (offset.cwiseAbs().maxCoeff() > 2.7) {
                ASSERT_NEAR(qGray(after.at(position)), qGray(before.at(position)), 8);
            }
        }
    }
}

// A project file whose stored calculation data of a tile do not cover the tile's picture, as a damaged file gives.
TEST_F(DofCalculation, ARecalculationOfADamagedTileNamesTheOrthophotoAndTheFileInTheUsersLanguage) {
    const auto first = run();
    ASSERT_EQ(first->subimages().size(), 1u);
    // The stored data now claim three columns more than the picture has. The project is saved
    // afterwards, so the mismatch comes back on loading.
    first->subimages()[0].data->maxCorner += QPoint(3, 0);
    const QString file = folder.filePath("site.qvx");
    project.saveAs(file);
    const QString startFolder = QDir::currentPath();
    const auto loaded = MorvaneProject::load(file);
    const MorvaneDOF::Ptr orthophoto = loaded->dofs().at(0);
    const Picture before(*orthophoto);
    CorrectionGrids grids;
    prepareCorrections(*orthophoto, grids);
    // Gives the recalculation something to repaint in the damaged tile.
    assignImageInPolygon(*orthophoto, grids, squareAround(site::origin().head<2>(), 2), trueViewId(4));

    RunningLanguage polish;
    polish.load(":/translations/i18n_pl.qm");
    Approximator::Root progress;
    // The whole sentence is compared, with the orthophoto's name, the tile counted from 1 and the
    // path in the platform's spelling.
    EXPECT_THAT([&] { recalculateOrthophotos(*loaded, {orthophoto}, {grids}, progress); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                    QString("Nie można przeliczyć ortofotomapy „%1”: dane obliczeniowe zapisane dla jej kafla 1 nie "
                            "pasują do obrazu kafla, więc plik projektu %2 jest uszkodzony. Oblicz ortofotomapę od "
                            "nowa.")
                        .arg(orthophoto->name(), QDir::toNativeSeparators(file))
                        .toStdString())));
    QDir::setCurrent(startFolder);
    // The failure must come before any pixel is replaced.
    EXPECT_EQ(Picture(*orthophoto).image, before.image) << "the orthophoto stays as it was";
}

TEST_F(DofCalculation, TakesGreyPhotographsAndNamesAnUnreadableOne) {
    changePhotograph(2, [](QImage& photograph) { photograph.convertTo(QImage::Format_Grayscale8); });
    // Photograph 4 is strip1/1.jpg. The message must include the folder, as the other strip has a
    // 1.jpg too.
    ASSERT_TRUE(QFile::remove(options.imageSet->imagePath(trueViewId(4))));
    EXPECT_THAT([&] { run(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("strip1/1.jpg")));
    EXPECT_FALSE(QDir(folder.filePath("Qvproject/temp/dof")).exists());

    // With no photograph enabled the result is null and not an exception. The project is still
    // empty, so the failed run added nothing either.
    options.imageSet->setAllImagesEnabled(false);
    EXPECT_EQ(run(), nullptr);
    EXPECT_THAT(project.dofs(), testing::IsEmpty());
    // Only the grey photograph takes part now; the deleted one is disabled and no longer stops the
    // run.
    options.imageSet->setImagesEnabled({trueViewId(2)}, true);
    EXPECT_NE(run(), nullptr);
}

TEST_F(DofCalculation, SuggestsAPixelSizeFromTheImagesWithTiePoints) {
    // Without tie points there is no ground sample distance to go by, and the answer is NaN.
    EXPECT_TRUE(std::isnan(suggestPixelSize(*options.imageSet, options)));
    // One tie point in the middle of the site, seen by a photograph from each strip.
    options.imageSet->bundle()->landmarks[0] = {.position = site::origin(),
                                                .observations = {{trueViewId(1), {}}, {trueViewId(4), {}}}};
    EXPECT_NEAR(meanGroundSampleDistance(*options.imageSet), flight.groundPixel(), 0.004);
    // The suggestion divides a cell into whole pixels: six in 0.5 m, about 0.083 m each.
    EXPECT_FLOAT_EQ(suggestPixelSize(*options.imageSet, options), 0.5 / 6);
    // A cell finer than the photographs' ground pixel still gets one pixel, so the suggestion is
    // the cell size itself.
    options.dsm->setCellSize(0.01f);
    EXPECT_FLOAT_EQ(suggestPixelSize(*options.imageSet, options), 0.01);
}

} // namespace
