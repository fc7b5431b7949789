/*
 * Drives the window from photographs to orthophotos, then replays the same steps as a script and
 * requires equal digests for the cloud, both meshes and both orthophotos. What the dialogs showed
 * on acceptance is gathered in a Choices, which is written into the script's text, so both roads
 * run with the same values. Both projects are then indexed by the order in which their results
 * were made, and that order differs between them. The remaining tests stop at the orientation and
 * check what the user is told when it succeeds, when the GPS fits badly and when it fails.
 */
#include "main_road_fixture.h"

#include "core/settings/languages.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto.h"
#include "sfm/bundle/bundle_operations.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/gui/screen.h"
#include "support/program/program.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/orthophoto_calc_options_popup.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/popups/processing/surface_reconstruction_widget.h"
#include "view/tabs/images/images_tab.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeView>

using namespace support;

namespace {

/// What the dialogs showed when the user accepted them.
struct Choices {
    // Reaches the script as a reciprocal, as trueResolution does: a factor of 4 becomes "1 / 4".
    float simplificationFactor = 0;
    int textureLevel = 0;
    double trueResolution = 0;
    int fill = 0;
    int smoothing = 0;
    // Never written into the script itself: it serves to work out how many pixels fit a cell of
    // the surface model.
    double resolution = 0;
};

// The arguments fill the markers by number and not by their place in the text, so %9, which stands
// in the second call, is filled last. The numbers with a fraction are written with 17 significant
// digits, enough for a double to be read back unchanged; fewer could shift a result's bits and
// break the comparison of digests.
QString scriptOf(const QString& photos, const MorvaneMeshCloud& dsm, const Choices& choices, bool telemetry) {
    // The script states the resolution as pixels per unit, built from a whole number of pixels per
    // cell. With cells of 0.2 and a resolution of 0.05 this is 4, and the script gets 4 / 0.2,
    // which is 20. Rounding takes away the small error of the division.
    const int pixelsPerCell = int(std::round(dsm.cellSize() / choices.resolution));
    return QString(R"js(
        project.loadImages(%1);
        project.bundleAdjustment({pairSelection: PairSelection.%9});
        const cloud = project.denseReconstruction({level: ReconstructionLevel.High});
        const dsm = project.calculateDigitalSurfaceModel(cloud, {cellSize: %2, smoothing: %3, fill: %4});
        project.calculateTraditionalOrthophoto(dsm, {resolution: %5 / %2});
        const mesh = project.surfaceReconstruction({level: ReconstructionLevel.High, simplificationFactor: 1 / %8});
        mesh.colorize();
        mesh.calculateTexture({level: %6});
        project.calculateTrueOrthophoto(mesh, {resolution: 1 / %7});
    )js")
        .arg(QString("'%1'").arg(photos))
        .arg(double(dsm.cellSize()), 0, 'g', 17)
        .arg(choices.smoothing)
        .arg(choices.fill)
        .arg(pixelsPerCell)
        .arg(choices.textureLevel)
        .arg(choices.trueResolution, 0, 'g', 17)
        .arg(double(choices.simplificationFactor), 0, 'g', 17)
        .arg(telemetry ? "Telemetry" : "Generic");
}

} // namespace

/// The road through the window, and the script's over another copy of the photographs. Prints the wall times.
void MainRoad::driveAndCompare(const QStringList& photos, const QString& scriptPhotos, const QString& name) {
    // The skip returns from this function alone, as a failed ASSERT below does; the calling tests
    // therefore have nothing after the call.
    if (!trueOrthophotoError().isEmpty())
        GTEST_SKIP() << "the platform gives no OpenGL surface for the true orthophoto";
    // The window is started before the clock, so its start-up is not part of the printed time.
    start();
    QElapsedTimer clock;
    clock.start();

    loadPhotographs(photos);
    ASSERT_EQ(window->project()->imageSet()->imagePaths().size(), photos.size());
    QvImagesTab& tab = imagesTab();
    screenshot(*window, name + "_images_tab_loaded");

    {
        // The answer has to be in place before the click that brings up the dialog.
        const auto options = answerWith<QvBundleAdjustmentOptions>("Ok");
        clickOn(findButton(tab, "Bundle Adjustment"));
    }
    ASSERT_TRUE(window->project()->imageSet()->hasOrientedImages());
    screenshot(*window, name + "_images_tab_oriented");
    const qint64 orientation = clock.elapsed();

    Choices choices;
    {
        const auto reconstruction = expectDialog<ReconstructionOptions>([&](ReconstructionOptions& dialog) {
            EXPECT_TRUE(dialog.isPointCloudEnabled() && dialog.isMeshEnabled() && dialog.isOrthophotoEnabled());
            EXPECT_TRUE(dialog.isTextureEnabled());
            choices.textureLevel = dialog.textureDownscaleFactor();
            // The spin box holds the user's figure, not the factor, so it is converted before it
            // is kept.
            choices.simplificationFactor =
                SurfaceReconstructionWidget::simplificationFactor(find<QSpinBox>(dialog, "simplificationSpin").value());
            choices.trueResolution = dialog.desiredResolution();
            clickButton(dialog, "OK");
        });
        clickOn(findButton(tab, "Reconstruction"));
    }
    const auto& gui = *window->project();
    // Exactly one of each here fixes the window's order: the results from the photographs have
    // index 0, and the surface model and the top-down orthophoto follow at index 1.
    ASSERT_EQ(gui.meshes().size(), 1u);
    ASSERT_EQ(gui.dofs().size(), 1u);
    ASSERT_FALSE(window->project()->pointClouds().empty());

    {
        const auto dsm = expectDialog<QvDsmCalcOptionsPopup>([&](QvDsmCalcOptionsPopup& popup) {
            choices.fill = find<QComboBox>(popup, "fillModeCombo").currentData().toInt();
            choices.smoothing = find<QSpinBox>(popup, "smoothingSpin").value();
            clickButton(popup, "Calculate");
        });
        chooseFromMenu("Mesh", "Calculate new regular grid mesh (DSM)");
    }
    // The newest mesh is last. Had no surface model been added, this would be the mesh from the
    // photographs, and the cast guards against taking that for one.
    const auto dsm = std::dynamic_pointer_cast<MorvaneMeshCloud>(window->project()->meshes().back());
    ASSERT_TRUE(dsm);
    QString shownSize;
    {
        const auto orthophoto = expectDialog<QvDofCalcOptionsPopup>([&](QvDofCalcOptionsPopup& popup) {
            auto& sources = find<QComboBox>(popup, "sourceCombo");
            // The entry is looked up by the pointer to the base class, because a variant matches
            // on its type too; one that held the derived pointer would be another type. A missing
            // entry gives -1.
            const int row = sources.findData(QVariant::fromValue(MorvaneMesh::Ptr(dsm)));
            ASSERT_GE(row, 0);
            chooseEntry(sources, sources.itemText(row));
            choices.resolution = popup.resolution();
            const QLabel& size = find<QLabel>(popup, "sizeLabel");
            // The size is not there at once: the label reads "N/A" until it is known, and reading
            // it earlier would compare that text with the result.
            EXPECT_TRUE(waitUntil([&] { return size.text() != "N/A"; }));
            shownSize = size.text();
            clickButton(popup, "Calculate");
        });
        chooseFromMenu("Orthophoto", "Calculate new (top-down)");
    }
    ASSERT_FALSE(window->project()->dofs().empty());
    const QSize made = window->project()->dofs().back()->extent();
    // The numbers are written as the default locale groups them: in US English 1234 by 987 reads
    // "1,234×987".
    EXPECT_EQ(shownSize, QString("%1×%2").arg(QLocale().toString(made.width()), QLocale().toString(made.height())))
        << "the size that the dialog showed";
    const qint64 windowTime = clock.elapsed();
    clock.restart();
    const auto script = runScript(scriptOf(scriptPhotos, *dsm, choices, window->project()->imageSet()->hasTelemetry()));
    std::cout << name.toStdString() << ": window " << windowTime << " ms (orientation " << orientation
              << " ms), script " << clock.elapsed() << " ms" << std::endl;
    printDigests(gui, name + " window");
    printDigests(*script, name + " script");
    // The counts are asserted first, since the comparisons below index into these lists.
    ASSERT_EQ(script->pointClouds().size(), 1u);
    ASSERT_EQ(script->meshes().size(), 2u);
    ASSERT_EQ(script->dofs().size(), 2u);
    EXPECT_EQ(digestOf(*gui.pointClouds()[0]), digestOf(*script->pointClouds()[0]));
    // The script makes the surface model before the mesh and the top-down orthophoto before the
    // true one, the reverse of the window, hence the crossed indices here and below.
    EXPECT_EQ(digestOf(*gui.meshes()[0]), digestOf(*script->meshes()[1])) << "mesh from the photographs";
    EXPECT_EQ(digestOf(*gui.dofs()[0]), digestOf(*script->dofs()[1])) << "true orthophoto";
    EXPECT_EQ(digestOf(*dsm), digestOf(*script->meshes()[0])) << "surface model";
    EXPECT_EQ(digestOf(*gui.dofs()[1]), digestOf(*script->dofs()[0])) << "traditional orthophoto";
}

TEST_F(MainRoad, FromPhotographsToOrthophotoAsAScriptDoes) {
    const Flight flight(smallFlight());
    // The window is given the paths of the photographs, the script the folder that holds its own
    // copies.
    driveAndCompare(copyPhotographs(flight, "window"), QFileInfo(copyPhotographs(flight, "script").front()).path(),
                    "flight");
}

TEST_F(MainRoad, AnOrientationPlacedByTheGpsSaysHowFarItLiesFromIt) {
    FlightOptions options = smallFlight();
    options.gpsNoise = 1.5;
    const Flight flight(options);
    start();
    orient(copyPhotographs(flight, "photos"), true);
    const Bundle& scene = *window->project()->imageSet()->bundle();
    const PriorResiduals residuals = priorResiduals(scene);
    ASSERT_EQ(residuals.views, 12u);
    // Noise in the GPS must leave a residual; one near zero would mean that it had not been
    // measured.
    EXPECT_GT(residuals.planRms, 0.1);
    EXPECT_GE(residuals.planLargest, residuals.planRms);
    const auto metres = [](double value) { return QString::number(value, 'f', 2).toStdString() + " m"; };
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
              "Placed by the GPS of 12 photographs, which it misses by RMS " + metres(residuals.planRms) +
                  " (largest " + metres(residuals.planLargest) + ") in plan and RMS " + metres(residuals.heightRms) +
                  " (largest " + metres(residuals.heightLargest) + ") in height");
}

TEST_F(MainRoad, AnOrientationPlacedByAPoorGpsIsWarnedOf) {
    FlightOptions options = smallFlight();
    options.gpsNoise = 12;
    const Flight flight(options);
    start();
    loadPhotographsWithTelemetry(copyPhotographs(flight, "photos"));
    const auto accept = answerWith<QvBundleAdjustmentOptions>("Ok");
    const auto warning = support::expectMessage("places the scene poorly");
    clickOn(findButton(imagesTab(), "Bundle Adjustment"));
    EXPECT_TRUE(warning.wasAnswered());
    const PriorResiduals residuals = priorResiduals(*window->project()->imageSet()->bundle());
    // A large error in either plan or height is enough for the warning.
    EXPECT_GT(std::max(residuals.planRms, residuals.heightRms), kPoorPlacementRms);
}

TEST_F(MainRoad, AnOrientationThatFailsSaysWhyInTheUsersLanguage) {
    const Flight flight(smallFlight());
    start();
    // Two of the photographs are too few for the global mode, which makes the orientation fail.
    loadPhotographsWithTelemetry(copyPhotographs(flight, "photos").mid(0, 2));
    RunningLanguage running;
    const std::pair<QString, QString> languages[] = {
        {"en", "The global mode could not place the images: too few of them are linked by matches into one consistent "
               "block. Add images that overlap more, or choose the incremental mode."},
        {"es", "El modo global no pudo situar las imágenes: muy pocas de ellas están unidas por correspondencias en un "
               "bloque coherente. Añada imágenes que se solapen más o elija el modo incremental."},
    };
    for (const auto& [language, words] : languages) {
        const auto options = expectDialog<QvBundleAdjustmentOptions>([&](QDialog& popup) {
            setChecked(find<QRadioButton>(popup, "mode_global"), true);
            clickButton(popup, "Ok");
            // The job starts when the dialog has gone; its error is worded in the language running then.
            running.load(":/translations/i18n_" + language + ".qm");
        });
        clickOn(findButton(imagesTab(), "Bundle Adjustment"));
        if (auto* progress = qobject_cast<MorProgressDialog*>(QApplication::activeModalWidget()))
            screenshot(*progress, "orientation_refused_" + language);
        // The sentence around the reason is translated here, while the turn's language is still
        // loaded, so both parts are expected in the same language.
        EXPECT_EQ(takeJobError(), QCoreApplication::translate("QvUtils", "exception").arg(words));
        // The failure leaves the images without orientation, so the next language starts from the
        // same state.
        EXPECT_FALSE(window->project()->imageSet()->hasOrientedImages());
    }
}

/// Takes some minutes: run it with TOLLVIK_TEST_DATA and TOLLVIK_LONG_TESTS=1 set.
TEST_F(MainRoad, OnRealPhotographs) {
    const QString data = qEnvironmentVariable("TOLLVIK_TEST_DATA");
    if (data.isEmpty())
        GTEST_SKIP() << "TOLLVIK_TEST_DATA is not set";
    // Whatever value is set lets the test run, even 0; just an unset or empty variable skips it.
    if (qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS"))
        GTEST_SKIP() << "takes minutes of CPU time; set TOLLVIK_LONG_TESTS=1";
    const QStringList photos = copyBeachPhotographs("window");
    copyBeachPhotographs("script");
    driveAndCompare(photos, folder.filePath("script"), "beach");
}
