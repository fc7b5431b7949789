// The long jobs on the beach's real photographs, as a user follows them in the window: each names its stage within the
// first second, its bar never stands for more than 2 s, and every remaining time shown lies within a factor of two of
// the time that really remained. The walks that mark ground control also check what the adjustment makes of the marks.
// Each takes minutes: run them with TOLLVIK_TEST_DATA, TOLLVIK_BEACH_SITE and TOLLVIK_LONG_TESTS=1 set.
#include "main_road_fixture.h"
#include "support/gui/progress_watch.h"
#include "support/view/gcp_marking.h"
#include "view/popups/georeferencing/gcp_configuration_popup.h"
#include "view/popups/georeferencing/geo_orientation_wizard.h"
#include "view/popups/georeferencing/orientation_summary_page.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/tabs/images/images_tab.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>

using namespace support;
using namespace std::chrono_literals;

namespace {

class LongJobsOnTheBeach : public MainRoad {
protected:
    /// The figures of the longest job that showed, printed for the record with those of the others.
    static ProgressFigures figuresOfLongestJob(const ProgressWatch& watch) {
        ProgressFigures longest;
        for (const WatchedJob& job : watch.jobs()) {
            const ProgressFigures figures = figuresOf(job);
            std::cout << figures.summary(job.title) << '\n'
                      << timelineOf(job) << figures.stageShares() << "The stages' first seconds:\n"
                      << startsOf(job, 15s) << "The last seconds:\n"
                      << endOf(job, 40s) << std::endl;
            if (figures.duration >= longest.duration)
                longest = figures;
        }
        return longest;
    }

    static void expectSoundProgress(const ProgressFigures& figures) {
        ASSERT_TRUE(figures.stageNamed) << "only the dialog's waiting text";
        EXPECT_LE(*figures.stageNamed, 1s);
        EXPECT_LE(figures.longestStill, 2s)
            << "from " << figures.stillFrom.count() << " ms, during \"" << figures.stillDuring.toStdString() << '"';
        EXPECT_LE(figures.worstEstimate, 2.0) << "at " << figures.worstEstimateAt.count() << " ms";
    }

    /// A reconstruction with the cloud, the textured mesh and the true orthophoto, at `level` or else at the dialog's
    /// level, whose progress must be sound.
    void reconstructWatched(const QString& level = {}) {
        const std::size_t meshes = window->project()->meshes().size();
        const std::size_t orthophotos = window->project()->dofs().size();
        ProgressWatch watch;
        const auto reconstruction = expectDialog<ReconstructionOptions>([&](ReconstructionOptions& dialog) {
            if (!level.isEmpty())
                chooseEntry(find<QComboBox>(dialog, "levelCombo"), level);
            EXPECT_TRUE(dialog.isPointCloudEnabled() && dialog.isMeshEnabled() && dialog.isOrthophotoEnabled());
            EXPECT_TRUE(dialog.isTextureEnabled());
            clickButton(dialog, "OK");
        });
        clickOn(findButton(imagesTab(), "Reconstruction"));
        ASSERT_TRUE(reconstruction.wasAnswered());
        const ProgressFigures figures = figuresOfLongestJob(watch);
        EXPECT_EQ(window->project()->meshes().size(), meshes + 1);
        EXPECT_EQ(window->project()->dofs().size(), orthophotos + 1);
        expectSoundProgress(figures);
    }

    static bool longTestsWanted() { return !qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS"); }

    /// Landmarks of the surveyed scene that serve as control points: the one farthest in each of four directions
    /// and the one nearest the middle, among those seen in four photographs or more.
    std::vector<std::uint64_t> controlLandmarks() const {
        return support::controlLandmarks(*window->project()->imageSet()->bundle(),
                                         {Eigen::Vector2d(1, 1), {1, -1}, {-1, 1}, {-1, -1}});
    }

    /// A file of the points, "name;x;y;z" in EPSG:32615, with a few centimetres of error as a field survey has.
    QString writeControlFile(const std::vector<std::uint64_t>& landmarks) const {
        const Bundle& scene = *window->project()->imageSet()->bundle();
        QString lines;
        for (std::size_t index = 0; index < landmarks.size(); ++index) {
            const Eigen::Vector3d position =
                scene.landmarks.at(landmarks[index]).position + 0.02 * Eigen::Vector3d(index % 2, index % 3, 1);
            lines += QString("GCP%1;%2;%3;%4\n")
                         .arg(index + 1)
                         .arg(position.x(), 0, 'f', 3)
                         .arg(position.y(), 0, 'f', 3)
                         .arg(position.z(), 0, 'f', 3);
        }
        const QString path = folder.filePath("gcps.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(lines.toUtf8()) == lines.toUtf8().size());
        return path;
    }

    /// Each GCP's distance from its surveyed position, in metres, as the summary's table shows it.
    static std::vector<double> residuals(const QvOrientationSummaryPage& summary) {
        constexpr int kResidualColumn = 3;
        std::vector<double> values;
        for (int row = 0; row < summary.table().rowCount(); ++row) {
            const QString text = summary.table().item(row, kResidualColumn)->text();
            std::cout << summary.table().verticalHeaderItem(row)->text().toStdString() << ": " << text.toStdString()
                      << " m" << std::endl;
            values.push_back(QLocale().toDouble(text));
        }
        return values;
    }

    /// Imports five landmarks as control points and marks each in the first two photographs that observe it, zoomed in
    /// on the laptop's screen or where the wizard first shows the photograph; `check` sees the summary before Finish.
    void georeferenceByMouse(bool zoomedIn, const std::function<void(QvOrientationSummaryPage&)>& check) {
        ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }, 120s));
        window->resize(1366, 768);
        const std::vector<std::uint64_t> landmarks = controlLandmarks();
        importControlFile(writeControlFile(landmarks));
        const Bundle& scene = *window->project()->imageSet()->bundle();
        const auto wizard = expectDialog<QvGeoOrientationWizard>([&](QvGeoOrientationWizard& shown) {
            if (zoomedIn)
                shown.resize(window->size());
            clickButton(shown, "Next");
            auto& locate = *static_cast<QvOrientationLocatePage*>(shown.page(1));
            for (std::size_t index = 0; index < landmarks.size(); ++index) {
                const auto& observations = scene.landmarks.at(landmarks[index]).observations;
                const QString name = QString("GCP%1").arg(index + 1);
                int marked = 0;
                for (auto observation = observations.begin(); observation != observations.end() && marked < 2;
                     ++observation, ++marked)
                    (zoomedIn ? markZoomedIn : markAtPixel)(locate, name, observation->first,
                                                            observation->second.position);
            }
            clickButton(shown, "Next");
            clickButton(shown, "Next");
            auto& summary = *static_cast<QvOrientationSummaryPage*>(shown.page(3));
            EXPECT_TRUE(summary.isComplete()) << summary.errorLabel().text().toStdString();
            check(summary);
            screenshot(shown, zoomedIn ? "beach_gcp_summary" : "beach_gcp_summary_unzoomed");
            clickButton(shown, "Finish");
        });
        chooseFromMenu("Georeferencing", "Georeference with GCPs");
        ASSERT_TRUE(wizard.wasAnswered());
    }

    void importControlFile(const QString& file) {
        const auto import = expectDialog<LoadGcpDialog>([&](LoadGcpDialog& dialog) {
            browse(dialog, file);
            chooseEntry(dialog.delimiterComboBox(), "Semi-colon [;]");
            chooseSource(dialog, "EPSG:32615");
            chooseColumns(dialog, {"Name", "Easting", "Northing", "Elevation"});
            clickOn(dialog.importPushButton());
        });
        const auto popup = expectDialogAfterItsOwn<GcpConfigurationPopup>(
            [](GcpConfigurationPopup& dialog) { clickButton(dialog, "Close"); });
        chooseFromMenu("Georeferencing", "Import ground control points");
        ASSERT_TRUE(import.wasAnswered());
    }
};

TEST_F(LongJobsOnTheBeach, OrientationWithItsTelemetry) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_TEST_DATA") || !longTestsWanted())
        GTEST_SKIP() << "takes minutes; set TOLLVIK_TEST_DATA and TOLLVIK_LONG_TESTS=1";
    const QStringList photos = copyBeachPhotographs("photos");
    start();
    window->resize(1366, 768);
    ProgressWatch watch;
    orient(photos, true);
    expectSoundProgress(figuresOfLongestJob(watch));
}

TEST_F(LongJobsOnTheBeach, ReconstructionWithMeshTextureAndTrueOrthophoto) {
    if (!longTestsWanted() || !startOnCopyOf(qEnvironmentVariable("TOLLVIK_BEACH_SITE")))
        GTEST_SKIP() << "takes many minutes; set TOLLVIK_BEACH_SITE and TOLLVIK_LONG_TESTS=1";
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }, 120s));
    window->resize(1366, 768);
    reconstructWatched();
}

/// A fixed-wing flight of 168 photographs in eight long strips: on a set of this size the steps whose work grows
/// faster than the count of photographs must move the bar too, and the estimates must hold.
class LongJobsOnALargeFlight : public LongJobsOnTheBeach {
protected:
    static FlightOptions largeFlight() { return {.strips = 8, .photosPerStrip = 21}; }

    void reconstructAtMedium() {
        const auto reconstruction = expectDialog<ReconstructionOptions>([&](ReconstructionOptions& dialog) {
            chooseEntry(find<QComboBox>(dialog, "levelCombo"), "Medium");
            EXPECT_TRUE(dialog.isPointCloudEnabled() && dialog.isMeshEnabled() && dialog.isTextureEnabled());
            clickButton(dialog, "OK");
        });
        clickOn(findButton(imagesTab(), "Reconstruction"));
        ASSERT_TRUE(reconstruction.wasAnswered());
    }
};

TEST_F(LongJobsOnALargeFlight, OrientationAndReconstructionWithMeshAndTexture) {
    if (!longTestsWanted())
        GTEST_SKIP() << "takes an hour of eight cores; set TOLLVIK_LONG_TESTS=1";
    const QStringList photos = copyPhotographs(Flight(largeFlight()), "photos");
    start();
    window->resize(1366, 768);
    {
        ProgressWatch watch;
        orient(photos, true);
        expectSoundProgress(figuresOfLongestJob(watch));
    }
    const std::size_t meshes = window->project()->meshes().size();
    ProgressWatch watch;
    reconstructAtMedium();
    const ProgressFigures figures = figuresOfLongestJob(watch);
    ASSERT_EQ(window->project()->meshes().size(), meshes + 1);
    expectSoundProgress(figures);
}

/// The long jobs at the sizes that users bring: `ranch`'s 75 real photographs of a compact camera, and a rendered
/// fixed-wing flight of 168 photographs of 3600 x 2700. Each set is oriented, then reconstructed at Low and at Medium
/// with its mesh, texture and true orthophoto, as a user who looks at a quick result before the finer one.
class LongJobsOfASurvey : public LongJobsOnTheBeach {
protected:
    static FlightOptions flightOfLargePhotographs() {
        return {.width = 3600, .height = 2700, .strips = 8, .photosPerStrip = 21};
    }

    /// Copies `ranch`'s photographs of TOLLVIK_TEST_DATA into the fixture's folder, and returns their paths.
    QStringList copyRanchPhotographs() const {
        runTool("cp", {"-r", qEnvironmentVariable("TOLLVIK_TEST_DATA") + "/ranch/photos", folder.filePath("ranch")});
        QStringList paths;
        for (const QFileInfo& file : QDir(folder.filePath("ranch")).entryInfoList({"*.JPG", "*.jpg"}, QDir::Files))
            paths << file.absoluteFilePath();
        return paths;
    }

    /// Starts the window on `ranch`'s photographs and orients them.
    void orientRanch() {
        const QStringList photos = copyRanchPhotographs();
        start();
        window->resize(1366, 768);
        // Its GPS misses the oriented cameras by about 15 m, which the window warns of after the job.
        orientWatched(photos, "places the scene poorly");
    }

    /// Loads the photographs with their telemetry and orients them at the dialog's defaults; `warning`, when given, is
    /// the message that the window shows after the orientation.
    void orientWatched(const QStringList& photos, const QString& warning = {}) {
        ProgressWatch watch;
        loadPhotographsWithTelemetry(photos);
        ASSERT_EQ(window->project()->imageSet()->imagePaths().size(), photos.size());
        const auto options = answerWith<QvBundleAdjustmentOptions>("Ok");
        // An expectation cannot be moved: it is made where it stays.
        std::unique_ptr<ExpectedDialog> message;
        if (!warning.isEmpty())
            message.reset(new ExpectedDialog(expectMessage(warning)));
        clickOn(findButton(imagesTab(), "Bundle Adjustment"));
        EXPECT_TRUE(!message || message->wasAnswered()) << warning.toStdString();
        ASSERT_TRUE(window->project()->imageSet()->hasOrientedImages());
        expectSoundProgress(figuresOfLongestJob(watch));
    }
};

using LongJobsOnRanch = LongJobsOfASurvey;
using LongJobsOnALargeFlightOfLargePhotographs = LongJobsOfASurvey;

TEST_F(LongJobsOnRanch, OrientationAndReconstructionAtLowAndAtMedium) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_TEST_DATA") || !longTestsWanted())
        GTEST_SKIP() << "takes many minutes; set TOLLVIK_TEST_DATA and TOLLVIK_LONG_TESTS=1";
    orientRanch();
    if (HasFatalFailure())
        return;
    reconstructWatched("Low");
    reconstructWatched("Medium");
}

// The orientation alone, for a walk of a few minutes rather than of twenty.
TEST_F(LongJobsOnRanch, Orientation) {
    if (qEnvironmentVariableIsEmpty("TOLLVIK_TEST_DATA") || !longTestsWanted())
        GTEST_SKIP() << "takes a minute; set TOLLVIK_TEST_DATA and TOLLVIK_LONG_TESTS=1";
    orientRanch();
}

TEST_F(LongJobsOnALargeFlightOfLargePhotographs, OrientationAndReconstructionAtLowAndAtMedium) {
    if (!longTestsWanted())
        GTEST_SKIP() << "takes hours of eight cores; set TOLLVIK_LONG_TESTS=1";
    const QStringList photos = copyPhotographs(Flight(flightOfLargePhotographs()), "photos");
    start();
    window->resize(1366, 768);
    orientWatched(photos);
    if (HasFatalFailure())
        return;
    reconstructWatched("Low");
    reconstructWatched("Medium");
}

// The flight's orientation alone, for a walk of minutes rather than of an hour and a half.
TEST_F(LongJobsOnALargeFlightOfLargePhotographs, Orientation) {
    if (!longTestsWanted())
        GTEST_SKIP() << "takes minutes of eight cores; set TOLLVIK_LONG_TESTS=1";
    const QStringList photos = copyPhotographs(Flight(flightOfLargePhotographs()), "photos");
    start();
    window->resize(1366, 768);
    orientWatched(photos);
}

// The points are imported from their file and each is marked in two photographs with the mouse, as a user does: in the
// wizard maximised on the laptop's screen, zoomed in with the wheel until the photograph's pixels can be told apart.
TEST_F(LongJobsOnTheBeach, AdjustmentToGroundControlPoints) {
    if (!longTestsWanted() || !startOnCopyOf(qEnvironmentVariable("TOLLVIK_BEACH_SITE")))
        GTEST_SKIP() << "takes minutes; set TOLLVIK_BEACH_SITE and TOLLVIK_LONG_TESTS=1";
    ProgressWatch watch;
    georeferenceByMouse(true, [](QvOrientationSummaryPage& summary) {
        const std::vector<double> found = residuals(summary);
        ASSERT_FALSE(found.empty()) << "no point was adjusted";
        EXPECT_LT(std::ranges::max(found), 0.1);
        EXPECT_FALSE(summary.warningLabel().isVisible()) << summary.warningLabel().text().toStdString();
    });
    expectSoundProgress(figuresOfLongestJob(watch));
}

// The same points on natural ground, each clicked where the wizard first shows the photograph, small in its own window:
// a click falls up to a screen pixel, some 20 of the photograph's, off the point. The circle target that the list gives
// them by default is looked for, and dark stones and shadows near the clicks are not taken for it.
TEST_F(LongJobsOnTheBeach, MarksClickedAtTheWizardsOwnScaleStayOnTheGround) {
    if (!longTestsWanted() || !startOnCopyOf(qEnvironmentVariable("TOLLVIK_BEACH_SITE")))
        GTEST_SKIP() << "takes minutes; set TOLLVIK_BEACH_SITE and TOLLVIK_LONG_TESTS=1";
    georeferenceByMouse(false, [](QvOrientationSummaryPage& summary) {
        for (const double residual : residuals(summary))
            EXPECT_LT(residual, 0.5);
    });
}

} // namespace
