/*
 * Drives the georeferencing wizards, their pages and the GCP popup with clicks, keys and typed
 * text, and checks what reaches the project's scene. One rendered flight is oriented for the whole
 * suite and loaded into the project of each test. Some tests run a complete dialog, with the
 * answers to its message boxes and imports registered before those can open; others build one page
 * on a job and enter it by hand. The job collects points and marks apart from the scene, so many
 * tests take the scene's numbers before a dialog runs and compare them after it. What a test
 * switches off, removes or marks in the scene has to be in place before the job and its page are
 * made.
 */
#include "core/settings/languages.h"
#include "import_fixture.h"
#include "orientation/georeferencing/orientation.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "oriented_flight.h"
#include "support/flight/flight.h"
#include "support/photo_set/photo_set.h"
#include "view/popups/georeferencing/gcp_configuration.h"
#include "view/popups/georeferencing/gcp_configuration_page.h"
#include "view/popups/georeferencing/gcp_configuration_popup.h"
#include "view/popups/georeferencing/gcp_minimap.h"
#include "view/popups/georeferencing/geo_orientation_telemetry_wizard.h"
#include "view/popups/georeferencing/geo_orientation_wizard.h"
#include "view/popups/georeferencing/orientation_image.h"
#include "view/popups/georeferencing/orientation_locate_page.h"
#include "view/popups/georeferencing/orientation_summary_page.h"
#include "view/popups/georeferencing/orientation_verify_page.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/processing/processing_warnings.h"
#include "view/render2d/markers/orientation_render_area.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_manager.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QDesktopServices>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextBrowser>

#include <ranges>

namespace {

using support::site::MarkKind;

QPointF toQPointF(const Eigen::Vector2d& point) {
    return {point.x(), point.y()};
}

/// Every number of the scene that the wizard may change: poses, camera models, GCPs and their frame.
std::vector<double> sceneNumbers(const Bundle& scene) {
    // The frame flag leads the list, so a change of the frame alone already makes two lists
    // differ. Callers compare whole lists with ==, without a tolerance: a scene that was changed
    // and then computed back to nearly the same values counts as changed.
    std::vector<double> numbers{double(scene.local)};
    for (const auto& [id, pose] : scene.poses) {
        // The two ends of a range come from two separate calls, so rotation() and center() have to
        // return references to stored numbers; with copies the pointers would not belong to one
        // array. Nine numbers are the 3 x 3 rotation, three the centre.
        numbers.insert(numbers.end(), pose.rotation().data(), pose.rotation().data() + 9);
        numbers.insert(numbers.end(), pose.center().data(), pose.center().data() + 3);
    }
    for (const auto& [id, camera] : scene.intrinsics)
        numbers.insert(numbers.end(), camera.camera->parameters().begin(), camera.camera->parameters().end());
    // Of a prior only its position goes in. Its name, role and target size do not, so a test that
    // cares about those has to check them itself.
    for (const auto& [id, prior] : scene.ground_control_points_prior)
        numbers.insert(numbers.end(), prior.position.data(), prior.position.data() + 3);
    // A mark is written with the id of its photograph, so one that moved to another photograph at
    // the same pixel is still noticed. A mark at (10, 20) in view 1 adds 1, 10, 20. Whether it is
    // enabled or automatic is not recorded.
    for (const auto& [id, point] : scene.ground_control_points)
        for (const auto& [viewId, observation] : point.observations)
            numbers.insert(numbers.end(), {double(viewId), observation.position.x(), observation.position.y()});
    return numbers;
}

/// The rendered flight with painted circles, oriented from its photographs with a GPS that is 3 m off.
class GeoreferencingWizard : public ImportDialogTest {
protected:
    // Google Test calls this once before the first test of a suite, so the costly orientation is
    // not repeated for each test. Three strips of three photographs give nine views with the ids 0
    // to 8, which the expected rows below count on. The offset (2, -2, 1) has the length sqrt(4 +
    // 4 + 1) = 3. The language suite at the end inherits this function and so builds a flight of
    // its own.
    static void SetUpTestSuite() {
        s_flight = new OrientedFlight(
            {.width = 800, .height = 600, .strips = 3, .photosPerStrip = 3, .gpsOffset = {2, -2, 1}});
    }
    // Runs after the last test of a suite. The pointer keeps its old value, and the next suite
    // that inherits this pair assigns it anew before its first test reads it.
    static void TearDownTestSuite() { delete s_flight; }

    // Google Test makes a new fixture object for each test, so the flight is loaded again before
    // each test body. The base class is constructed first, which is why `project` can be used here
    // already.
    GeoreferencingWizard() { s_flight->loadInto(*project); }

    const support::Flight& flight() const { return s_flight->flight(); }

    /// Answers the GCP import that opens with the wizard.
    support::ExpectedDialog expectGcpImport() {
        // Register this before the wizard or popup can open the import, and keep the returned
        // object: its wasAnswered() tells when the table of points can be read. The handler uses
        // `this`, so it must not outlive the fixture.
        return support::expectDialog<LoadGcpDialog>(
            [this](LoadGcpDialog& dialog) { support::importCircleGcps(dialog, flight()); });
    }

    /// The points from the sixth on check the georeferencing.
    static void makeValidationPoints(GcpConfiguration& configuration) {
        // With the seven painted circles these are rows 5 and 6, which leaves five points to
        // control the fit. Column 0 of the table has to hold a combo box in each of these rows, as
        // the result of the cast is used unchecked.
        for (int row = 5; row < configuration.table().rowCount(); ++row)
            support::chooseEntry(*qobject_cast<QComboBox*>(configuration.table().cellWidget(row, 0)), "Validation");
    }

    void markByMouse(QvOrientationLocatePage& page, std::uint64_t gcpId, std::uint64_t viewId) const {
        support::markByMouse(page, flight(), gcpId, viewId);
    }

    /// The painted circles, by their names, as a GCP file gives them.
    static std::vector<GroundControlPointInput> circlePoints() {
        // The order matters: tests use a point's index here as its GCP id and as the index of its
        // painted mark. The point named C1 therefore has id 0, and C5 has id 4. No role or target
        // kind is set.
        std::vector<GroundControlPointInput> points;
        for (const auto& mark : support::site::marks(MarkKind::Circle))
            points.push_back({.position = mark.position, .name = QString::fromStdString(mark.name)});
        return points;
    }

    // Tests take the first entries of this list as the photographs to mark in. It can be shorter
    // than a test needs, which is why several of them check its size before they index it.
    std::vector<std::uint64_t> viewsSeeing(std::size_t markIndex) const {
        return support::viewsSeeing(flight(), markIndex);
    }

    /// A job of the project's image set with the painted circles as its points.
    std::shared_ptr<MorOrientation> locatingJob() const {
        // Tests that switch photographs off or remove poses do so before they call this, so that
        // the job meets the image set in that state from its start.
        const auto job = std::make_shared<MorOrientation>(project->imageSet());
        job->setGroundControlPoints(circlePoints(), false);
        return job;
    }

    /// The locating page of `job`, shown and entered as the wizard enters it.
    std::unique_ptr<QvOrientationLocatePage> openLocatePage(const std::shared_ptr<MorOrientation>& job) {
        // QWizard calls initializePage() when it turns to a page. No wizard is involved here, so
        // the call is made by hand; without it the page would be shown but not entered. The size
        // is set before that, so mouse positions are worked out on a viewport that has its final
        // size. The caller owns the page and keeps the job declared before it, so the page is
        // destroyed first.
        auto page = std::make_unique<QvOrientationLocatePage>(host, job);
        page->resize(1200, 700);
        support::show(*page);
        page->initializePage();
        return page;
    }

    /// Exports through the page, as the gear menu does, and reads the file back into a fresh job.
    void expectExportRestoresTheObservations(QvOrientationVerifyPage& page, const MorOrientation& job) {
        const QString path = m_folder.filePath("gcp_detections.csv");
        QTextBrowser fileManager; // which takes the place of the desktop's, through its slot `setSource`
        // The lambda refers to the local browser, so the opener is reset below before this
        // function returns. Nothing between the two calls may leave the function early.
        setFolderOpener([&](const QString& folder) { fileManager.setSource(QUrl::fromLocalFile(folder)); });
        {
            // The answer to the file chooser is registered before the export that opens it, and
            // its scope ends with the export, so it cannot answer a later chooser.
            const auto chooser = support::expectFileDialog({path});
            page.exportObservations();
        }
        setFolderOpener({});
        EXPECT_EQ(fileManager.source(), QUrl::fromLocalFile(m_folder.path())) << "shows the file's folder";

        // The points are handed over in the order in which the job's own container holds them, so
        // that both jobs give the same id to the same point. The comparison below depends on that,
        // as it looks up each mark by the ids of the first job.
        MorOrientation restored(project->imageSet());
        std::vector<GroundControlPointInput> points;
        for (const auto& [gcpId, prior] : job.groundControlPointPriors())
            points.push_back(prior);
        restored.setGroundControlPoints(points, false);
        // A failed ASSERT in a helper ends only the helper; the calling test goes on with its next
        // page.
        ASSERT_TRUE(restored.loadObservations(path));
        for (const auto& [gcpId, point] : job.mergedObservations())
            for (const auto& [viewId, observation] : point.observations) {
                // The at() calls throw when a point or photograph is absent, so a mark that was
                // lost on the way fails the test. The comparison goes one way: a mark that the
                // file had in addition would not be noticed. Rounding to two decimals moves a
                // coordinate by at most 0.005, for instance 123.456 to 123.46 by 0.004, and the
                // 1e-9 allows for the error of binary fractions.
                const auto& back = restored.confirmedObservations().at(gcpId).observations.at(viewId);
                // The file holds two decimals.
                EXPECT_LE((back.position - observation.position).cwiseAbs().maxCoeff(), 0.005 + 1e-9);
                EXPECT_EQ(back.enabled, observation.enabled);
            }
    }

    // Null until SetUpTestSuite() has run, and shared with the derived language suite, as there is
    // one variable for the base class and all that inherit it.
    static inline OrientedFlight* s_flight = nullptr;
};

// Goes the whole way from import to Finish and then measures the result on points that had no part
// in the fit. Before Finish the scene must stay untouched; after it, the validation points must
// lie within a fraction of a ground pixel of their surveyed positions.
TEST_F(GeoreferencingWizard, ImportedAndMarkedByMouseTheValidationPointsLandInPlace) {
    const auto before = sceneNumbers(*project->imageSet()->bundle());
    const auto import = expectGcpImport();
    support::runDialog(
        [&] { return std::make_unique<QvGeoOrientationWizard>(host, project->imageSet()); },
        [&](QDialog& shown) {
            auto& wizard = static_cast<QvGeoOrientationWizard&>(shown);
            wizard.resize(1280, 800); // as the images tab shows it, maximised
            // The import opens by itself on top of the wizard, as the project has no points yet.
            // Waiting keeps the events running until it is answered; the table is empty before
            // that. An ASSERT that fails in this lambda leaves only the lambda.
            ASSERT_TRUE(support::waitUntil([&] { return import.wasAnswered(); }));
            auto& configuration = static_cast<QvGcpConfigurationPage*>(wizard.page(0))->configuration();
            ASSERT_EQ(configuration.table().rowCount(), int(support::site::marks(MarkKind::Circle).size()));
            makeValidationPoints(configuration);
            support::typeText(configuration.generalParameterBox(), "0.80"); // the diameter of the painted circles
            EXPECT_TRUE(project->imageSet()->bundle()->ground_control_points_prior.empty()) << "the job's only";
            support::screenshot(wizard, "georeferencing_configuration");

            support::clickButton(wizard, "Next");
            auto& locate = *static_cast<QvOrientationLocatePage*>(wizard.page(1));
            ASSERT_EQ(wizard.currentId(), 1);
            // Two photographs for each of the first four points, since a point marked in one
            // photograph cannot be used. The indices 0 to 3 also stay clear of the validation
            // points at 5 and 6. The error table then has to list exactly these four.
            for (std::size_t gcp = 0; gcp < 4; ++gcp) {
                const auto views = viewsSeeing(gcp);
                ASSERT_GE(views.size(), 2u) << gcp;
                markByMouse(locate, gcp, views[0]);
                markByMouse(locate, gcp, views[1]);
            }
            EXPECT_TRUE(locate.isComplete());
            EXPECT_EQ(locate.errorTable().rowCount(), 4) << "the GCPs that are located";
            support::screenshot(wizard, "georeferencing_locate");

            support::clickButton(wizard, "Next");
            ASSERT_EQ(wizard.currentId(), 2);
            auto& verify = *static_cast<QvOrientationVerifyPage*>(wizard.page(2));
            EXPECT_TRUE(verify.isComplete());
            // Just eight marks were placed by hand, so more than 20 pictures show that the page
            // also offers marks that the user did not place.
            EXPECT_GT(verify.images().size(), 20);
            // The pictures come in after the page is shown; without the wait the screenshot could
            // show empty tiles.
            ASSERT_TRUE(support::waitUntil([&] { return verify.images().front()->hasPicture(); }));
            support::screenshot(wizard, "georeferencing_verify");
            expectExportRestoresTheObservations(verify, *wizard.orientation());

            support::clickButton(wizard, "Next");
            ASSERT_EQ(wizard.currentId(), 3);
            auto& summary = *static_cast<QvOrientationSummaryPage*>(wizard.page(3));
            EXPECT_TRUE(summary.isComplete()) << summary.errorLabel().text().toStdString();
            support::screenshot(wizard, "georeferencing_summary");
            // The adjustment has run by now, and its result still has to live in the job alone.
            // The lists are compared exactly, so even a pose changed in its last digit would show.
            EXPECT_EQ(sceneNumbers(*project->imageSet()->bundle()), before) << "nothing before Finish";
        },
        "Finish", [] { return 0; });

    const Bundle& after = *project->imageSet()->bundle();
    // The tolerances are fractions of the ground size of a pixel, so they follow the flight's
    // height and camera. With a ground pixel of 0.02, for example, the limits below would be 0.002
    // in plan and 0.006 in height.
    const double pixel = flight().groundPixel();
    int validation = 0;
    for (const auto& [gcpId, prior] : after.ground_control_points_prior) {
        // Surveyed position minus the one computed from the marks. at() throws if a prior has no
        // computed point, so every imported point has to have been found in the photographs.
        const Eigen::Vector3d error = prior.position - after.ground_control_points.at(gcpId).position;
        RecordProperty("plan" + std::to_string(gcpId), std::to_string(error.head<2>().norm() / pixel));
        RecordProperty("height" + std::to_string(gcpId), std::to_string(std::abs(error.z()) / pixel));
        // Despite its name, `control` is true for a validation point, one that checks the fit and
        // does not steer it; the rows set to "Validation" get it. The points skipped here are
        // those that the fit was drawn to, whose small errors would prove little. Their figures
        // are still recorded in the test report above.
        if (!prior.control)
            continue;
        ++validation;
        EXPECT_LT(error.head<2>().norm(), 0.1 * pixel) << prior.name.toStdString();
        EXPECT_LT(std::abs(error.z()), 0.3 * pixel) << prior.name.toStdString();
    }
    // Without this the test would pass if the roles were lost, as the loop would then skip every
    // point and check nothing.
    EXPECT_GE(validation, 2);
}

// The adjustment to the GCPs can take minutes on a large block: it shows its progress, can be paused and stopped,
// and a stop is said as such, not as a failure of the adjustment.
TEST_F(GeoreferencingWizard, TheAdjustmentCanBePausedAndStoppedWithoutAnError) {
    const auto before = sceneNumbers(*project->imageSet()->bundle());
    const auto import = expectGcpImport();
    // The stop is confirmed, and the marks placed are discarded on leaving.
    const auto answer = [](QMessageBox& box) {
        // Both expectations below wait for a QMessageBox at the same time, so one handler serves
        // them both and tells the question from its text. It then does not matter which of the two
        // receives which box.
        support::clickButton(box, box.text().contains("really want to stop") ? "Yes" : "Discard");
    };
    const auto confirmStop = support::expectDialog<QMessageBox>(answer);
    const auto leave = support::expectDialog<QMessageBox>(answer);
    support::runDialog([&] { return std::make_unique<QvGeoOrientationWizard>(host, project->imageSet()); },
                       [&](QDialog& shown) {
                           auto& wizard = static_cast<QvGeoOrientationWizard&>(shown);
                           auto& configuration = static_cast<QvGcpConfigurationPage*>(wizard.page(0))->configuration();
                           ASSERT_TRUE(support::waitUntil([&] { return import.wasAnswered(); }));
                           support::typeText(configuration.generalParameterBox(), "0.80");
                           support::clickButton(wizard, "Next");
                           auto& locate = *static_cast<QvOrientationLocatePage*>(wizard.page(1));
                           for (std::size_t gcp = 0; gcp < 4; ++gcp)
                               for (const std::uint64_t view : {viewsSeeing(gcp)[0], viewsSeeing(gcp)[1]})
                                   markByMouse(locate, gcp, view);
                           support::clickButton(wizard, "Next");
                           ASSERT_EQ(wizard.currentId(), 2);
                           const auto progress =
                               support::expectDialog<MorProgressDialog>([](MorProgressDialog& dialog) {
                                   // Pausing comes first so that a quick adjustment cannot finish
                                   // while the screenshot is taken, which would leave nothing to
                                   // stop.
                                   support::clickButton(dialog, "Pause");
                                   support::screenshot(dialog, "georeferencing_adjustment_paused");
                                   support::clickButton(dialog, "Stop");
                               });
                           // This click starts the adjustment and returns after its progress
                           // dialog has been dealt with, so the answer must already be registered,
                           // and the next line can check it without waiting.
                           support::clickButton(wizard, "Next");
                           EXPECT_TRUE(progress.wasAnswered());
                           EXPECT_EQ(support::takeJobError(), "The work was stopped.");
                           ASSERT_EQ(wizard.currentId(), 3);
                           auto& summary = *static_cast<QvOrientationSummaryPage*>(wizard.page(3));
                           // The wizard does turn to the summary, but the page stays incomplete,
                           // and QWizard keeps Finish disabled on such a page. A stopped
                           // adjustment therefore cannot be taken into the project. The error
                           // label stays hidden because the user's own stop is no failure.
                           EXPECT_FALSE(summary.isComplete());
                           EXPECT_FALSE(summary.errorLabel().isVisible()) << summary.errorLabel().text().toStdString();
                       },
                       "Cancel", [] { return 0; });
    EXPECT_EQ(sceneNumbers(*project->imageSet()->bundle()), before);
}

// Leaves the wizard in turn from each of its four pages and compares the scene with one list taken
// before the first round. As each round must restore nothing and change nothing, the next one
// starts from the same scene.
TEST_F(GeoreferencingWizard, CancelOnAnyPageLeavesTheSceneAsItWas) {
    // The project has GCPs and marks of its own, in the project's frame, which the wizard's import replaces.
    Bundle& scene = *project->imageSet()->bundle();
    // A point and a mark that are already there make the test sharper: in an empty scene, points
    // wiped by mistake would not show.
    scene.ground_control_points_prior[0] = {.position = {1, 2, 3}, .name = "old"};
    scene.ground_control_points[0].observations[1] = {.position = {10, 20}};
    const auto before = sceneNumbers(scene);
    for (int lastPage = 0; lastPage <= 3; ++lastPage) {
        SCOPED_TRACE(lastPage);
        // All three answers are registered anew in each round, before the wizard exists. They are
        // listed in the order in which the dialogs come up: the import, the question whether to
        // replace the old point, and the question on Cancel.
        const auto import = expectGcpImport();
        // The import replaces the old point, which has a mark, after a question; so Cancel asks first too.
        const auto replace =
            support::expectDialog<QMessageBox>([](QMessageBox& box) { support::clickButton(box, "Replace"); });
        const auto question =
            support::expectDialog<QMessageBox>([](QMessageBox& box) { support::clickButton(box, "Discard"); });
        support::runDialog([&] { return std::make_unique<QvGeoOrientationWizard>(host, project->imageSet()); },
                           [&](QDialog& shown) {
                               auto& wizard = static_cast<QvGeoOrientationWizard&>(shown);
                               auto& configuration =
                                   static_cast<QvGcpConfigurationPage*>(wizard.page(0))->configuration();
                               // The project already has a point, so the import is opened here
                               // through its button, unlike in the tests that start without
                               // points.
                               support::clickButton(configuration, "Import GCP data");
                               ASSERT_TRUE(import.wasAnswered());
                               support::typeText(configuration.generalParameterBox(), "0.80");
                               auto& locate = *static_cast<QvOrientationLocatePage*>(wizard.page(1));
                               // With lastPage 0 the loop does not run, and Cancel follows the
                               // import directly. With 2 it presses Next twice and places the
                               // marks after the first press, when the locating page is shown.
                               for (int page = 1; page <= lastPage; ++page) {
                                   support::clickButton(wizard, "Next");
                                   if (page == 1)
                                       for (std::size_t gcp = 0; gcp < 4; ++gcp)
                                           markByMouse(locate, gcp, viewsSeeing(gcp).front());
                               }
                               ASSERT_EQ(wizard.currentId(), lastPage);
                           },
                           "Cancel", [] { return 0; });
        // The numbers hold no names, so the old point's name is checked apart: an imported point
        // that took id 0 at the same position would otherwise pass.
        EXPECT_EQ(sceneNumbers(scene), before);
        EXPECT_FALSE(scene.local);
        EXPECT_EQ(scene.ground_control_points_prior.at(0).name, "old");
    }
}

// Follows one set of marks through three stages: kept in the project on leaving, then offered a
// damaged file and refused, then matched again by name with the whole file. The marks and the
// roles must survive all of it.
TEST_F(GeoreferencingWizard, MarksKeptOnEscapeSurviveAPartlyUnreadableFileAndASecondImportOfTheSame) {
    Bundle& scene = *project->imageSet()->bundle();
    const auto poses = scene.poses;
    const auto openWizard = [&] {
        // Made with new and held by a QPointer, which turns null when the wizard is deleted.
        // Escape may hide or delete it, and pressEscape() accepts either as closed, so it never
        // touches a wizard that is gone.
        auto* wizard = new QvGeoOrientationWizard(host, project->imageSet());
        wizard->resize(1280, 800);
        support::show(*wizard);
        return QPointer<QvGeoOrientationWizard>(wizard);
    };
    const auto pressEscape = [](QPointer<QvGeoOrientationWizard>& wizard) {
        support::hitKey(*wizard, Qt::Key_Escape);
        EXPECT_TRUE(support::waitUntil([&] { return !wizard || !wizard->isVisible(); }));
    };

    // 20 marks placed by mouse, two of the points made validation points, then Escape, answered "Keep".
    {
        const auto import = expectGcpImport();
        auto wizard = openWizard();
        ASSERT_TRUE(support::waitUntil([&] { return import.wasAnswered(); }));
        makeValidationPoints(static_cast<QvGcpConfigurationPage*>(wizard->page(0))->configuration());
        support::clickButton(*wizard, "Next");
        auto& locate = *static_cast<QvOrientationLocatePage*>(wizard->page(1));
        int placed = 0;
        // Goes through the points and their photographs in order and stops at 20 marks. Both
        // conditions are needed: the inner one stops within a point, the outer one keeps further
        // points from being visited. The assertion after it catches a flight with too few views.
        for (std::size_t gcp = 0; gcp < 7 && placed < 20; ++gcp)
            for (const std::uint64_t view : viewsSeeing(gcp))
                if (placed < 20) {
                    markByMouse(locate, gcp, view);
                    ++placed;
                }
        ASSERT_EQ(placed, 20);
        const auto keep = support::expectDialog<QMessageBox>([](QMessageBox& box) {
            EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("Keep them in the project"));
            support::clickButton(box, "Keep");
        });
        pressEscape(wizard);
    }
    // Counts the marks that a user placed and that are in use. Marks found automatically are left
    // out, so they could not make up for a lost one.
    const auto markCount = [&] {
        std::size_t count = 0;
        for (const auto& [gcpId, point] : scene.ground_control_points)
            count += std::ranges::count_if(
                point.observations, [](const auto& entry) { return entry.second.enabled && !entry.second.automatic; });
        return count;
    };
    ASSERT_EQ(scene.ground_control_points_prior.size(), 7u);
    EXPECT_EQ(markCount(), 20u);
    // Id 6 is the last of the seven points, one of the two made validation points above; its role
    // has to be kept with its marks.
    EXPECT_TRUE(scene.ground_control_points_prior.at(6).control);
    EXPECT_EQ(scene.poses, poses) << "kept, not georeferenced";

    // The file again, with two lines that lack their elevation: the user is asked, first whether to take what could
    // be read, then whether to drop the two points and their marks, and says no; then the whole file again.
    const QString whole = flight().cachedFolder() + "/gcps_circle.txt";
    QFile wholeFile(whole);
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    // Empty parts are skipped so that the newline at the end of the file yields no extra line. The
    // index in this list is one less than the line number that messages give.
    QStringList lines = QString::fromUtf8(wholeFile.readAll()).split('\n', Qt::SkipEmptyParts);
    for (const int damaged : {1, 2})
        lines[damaged] = lines[damaged].section(';', 0, 2);
    const QString partial = file(lines.join('\n').toUtf8() + '\n', "gcps_partial.txt");
    auto wizard = openWizard();
    auto& configuration = static_cast<QvGcpConfigurationPage*>(wizard->page(0))->configuration();
    ASSERT_EQ(configuration.table().rowCount(), 7);
    // The steps up to the choice of columns are the same for both files. `answer` runs last,
    // inside the open dialog, and has to press Import itself; otherwise the dialog stays open and
    // the wait below fails.
    const auto importFile = [&](const QString& path, const std::function<void(LoadGcpDialog&)>& answer) {
        const auto import = support::expectDialog<LoadGcpDialog>([&](LoadGcpDialog& dialog) {
            browse(dialog, path);
            support::chooseEntry(dialog.delimiterComboBox(), "Semi-colon [;]");
            chooseSource(dialog, "EPSG:32633");
            support::chooseColumns(dialog, {"Name", "Easting", "Northing", "Elevation"});
            answer(dialog);
        });
        support::clickButton(configuration, "Import GCP data");
        ASSERT_TRUE(support::waitUntil([&] { return import.wasAnswered(); }));
    };
    // Declared out here because the question about lost points comes after the import has been
    // taken, when the lambda that registers its answer has returned. It is filled only after the
    // answer to the first question is registered, as both questions are message boxes.
    std::optional<support::ExpectedDialog> replace;
    importFile(partial, [&](LoadGcpDialog& dialog) {
        const auto readable = support::expectDialog<QMessageBox>([](QMessageBox& box) {
            EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("line 2: there is no column 4 (Elevation)\n"
                                                                     "line 3: there is no column 4 (Elevation)"));
            EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("(5)"));
            support::clickButton(box, "Import");
        });
        replace.emplace(QMessageBox::staticMetaObject, [](QDialog& box) {
            EXPECT_THAT(static_cast<QMessageBox&>(box).text().toStdString(), testing::HasSubstr("C2, C3"));
            support::clickButton(box, "Keep the points as they are");
        });
        support::clickOn(dialog.importPushButton());
    });
    ASSERT_TRUE(support::waitUntil([&] { return replace->wasAnswered(); }));
    // A reference to the job's own records, so jobMarks() counts their present state at each call,
    // not a copy from before the second import.
    const GcpRecords& marks = wizard->orientation()->confirmedObservations();
    const auto jobMarks = [&] {
        std::size_t count = 0;
        for (const auto& [gcpId, point] : marks)
            count += point.observations.size();
        return count;
    };
    EXPECT_EQ(configuration.table().rowCount(), 7) << "nothing changed";
    EXPECT_EQ(jobMarks(), 20u);

    // The whole file drops no point, so no question is expected here and no answer is registered.
    importFile(whole, [](LoadGcpDialog& dialog) { support::clickOn(dialog.importPushButton()); });
    EXPECT_EQ(configuration.table().rowCount(), 7);
    EXPECT_EQ(jobMarks(), 20u) << "the points of the same names kept their marks";
    EXPECT_TRUE(wizard->orientation()->groundControlPointPriors().at(6).control) << "and their roles";
    EXPECT_EQ(qobject_cast<QComboBox*>(configuration.table().cellWidget(6, 0))->currentText(), "Validation");
    support::screenshot(*wizard, "georeferencing_reimported");
    pressEscape(wizard); // nothing changed, so nothing is asked
    EXPECT_EQ(markCount(), 20u);
}

// Two points cannot share one spot in a photograph: the second click is refused and the reason is
// shown. The test then finds the first point's label in the scene and measures its place relative
// to the mark.
TEST_F(GeoreferencingWizard, ASecondGcpOnAMarkIsRefusedWithItsReasonAndLabelsStandBesideTheirMarks) {
    const auto job = std::make_shared<MorOrientation>(project->imageSet());
    std::vector<GroundControlPointInput> points = circlePoints();
    job->setGroundControlPoints(points, false);
    QvOrientationLocatePage page(host, job);
    page.resize(1200, 700);
    support::show(page);
    page.initializePage();
    const std::uint64_t view = viewsSeeing(0).front();
    markByMouse(page, 0, view);
    ASSERT_EQ(job->confirmedObservations().at(0).observations.size(), 1u);
    EXPECT_FALSE(page.markNote().isVisible());

    // C2 clicked where C1 was just marked.
    support::chooseEntry(page.gcpCombo(), "C2");
    // The spot is read back from the job, so the second click aims at the mark as it was stored,
    // not at the true centre of the circle. floor() gives the whole screen pixel that contains the
    // spot.
    const QPointF mark = toQPointF(job->confirmedObservations().at(0).observations.at(view).position);
    const QPointF onScreen = page.renderArea().viewportTransform().map(mark);
    support::click(*page.renderArea().viewport(), QPointF(std::floor(onScreen.x()), std::floor(onScreen.y())));
    // Id 1 is C2. A refused mark must not leave even an empty record for its point.
    EXPECT_FALSE(job->confirmedObservations().contains(1));
    EXPECT_TRUE(page.markNote().isVisible());
    EXPECT_THAT(page.markNote().text().toStdString(), testing::HasSubstr("C1 is marked there already"));
    support::screenshot(page, "georeferencing_locate_place_taken");

    // The label of C1 stands beside its circle, clear of the marked point.
    const QGraphicsSimpleTextItem* label = nullptr;
    // The label has no accessor of its own, so it is searched among the scene's items by its type
    // and text.
    for (const QGraphicsItem* item : page.renderArea().scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item); text && text->text() == "C1")
            label = text;
    ASSERT_TRUE(label);
    // The rectangle is in scene coordinates, as is the mark, so they can be compared directly. For
    // a mark at x = 400 the label has to start between 400 and 440, keep 3 units clear of the mark
    // and have its middle less than its own height above or below it.
    const QRectF box = label->sceneBoundingRect();
    EXPECT_FALSE(box.adjusted(-3, -3, 3, 3).contains(mark));
    EXPECT_GT(box.left(), mark.x());
    EXPECT_LT(box.left() - mark.x(), 40) << "beside it";
    EXPECT_LT(std::abs(box.center().y() - mark.y()), box.height());
}

// A point that the project holds marked in one photograph in use, as a project opened again holds it, marked there
// alone or also in a photograph switched off: the locating lists it with what it needs, though no ray placed it yet.
TEST_F(GeoreferencingWizard, APointStoredWithOneMarkInUseIsListedWithWhatItNeeds) {
    // An id, counted from 0, while the names count from 1: this is the point C5 in the text
    // expected below.
    constexpr std::uint64_t kOnce = 4;
    const std::vector<GroundControlPointInput> points = circlePoints();
    for (const bool secondSwitchedOff : {false, true}) {
        SCOPED_TRACE(secondSwitchedOff ? "and in a photograph switched off" : "alone");
        Bundle& scene = *project->imageSet()->bundle();
        // The second round must not find the marks of the first. The priors need no clearing, as
        // the loop after this overwrites them under the same ids.
        scene.ground_control_points.clear();
        for (std::size_t id = 0; id < points.size(); ++id)
            scene.ground_control_points_prior[id] = points[id];
        for (std::uint64_t gcp = 0; gcp <= kOnce; ++gcp) {
            const auto views = viewsSeeing(gcp);
            ASSERT_GE(views.size(), 2u);
            // The condition reads as (gcp < kOnce || secondSwitchedOff) ? 2 : 1. The points 0 to 3
            // get two marks in both rounds; point 4 gets one in the first round and two in the
            // second, where its second photograph is then switched off. Either way it has one mark
            // that counts.
            for (std::size_t i = 0; i < (gcp < kOnce || secondSwitchedOff ? 2 : 1); ++i)
                scene.ground_control_points[gcp].observations[views[i]].position =
                    flight().cameras()[views[i]].project(points[gcp].position).value();
        }
        const std::uint64_t second = viewsSeeing(kOnce)[1];
        // In the first round this leaves the photograph on, in the second it switches it off. It
        // has to happen before the job is made.
        project->imageSet()->setImagesEnabled({second}, !secondSwitchedOff);
        const auto job = std::make_shared<MorOrientation>(project->imageSet());
        QvOrientationLocatePage page(host, job);
        page.resize(1200, 700);
        support::show(page);
        page.initializePage();
        const QTableWidget& errors = page.errorTable();
        QStringList rows;
        for (int row = 0; row < errors.rowCount(); ++row)
            rows << errors.verticalHeaderItem(row)->text() + ": " + errors.item(row, 0)->text();
        EXPECT_TRUE(rows.contains("C5: Needs a second photograph")) << rows.join(" | ").toStdString();
        project->imageSet()->setImagesEnabled({second}, true);
    }
}

// After the adjustment, a point marked in one photograph in use and one switched off reads as marked once, named with
// the photograph in use, and the root mean square counts the others.
TEST_F(GeoreferencingWizard, TheSummaryNamesAPointWhoseSecondMarkIsOnASwitchedOffPhotographAsMarkedOnce) {
    constexpr std::uint64_t kOnce = 4;
    const std::vector<GroundControlPointInput> points = circlePoints();
    const auto views = viewsSeeing(kOnce);
    ASSERT_GE(views.size(), 2u);
    // Switched off before the job is made. Marks of other points in this photograph count no more
    // either, but those points have further photographs.
    project->imageSet()->setImagesEnabled({views[1]}, false);
    const auto job = std::make_shared<MorOrientation>(project->imageSet());
    job->setGroundControlPoints(points, false);
    // C5 is marked in its first two photographs alone, the second of which is off; the other
    // points are marked wherever they are seen. Just one point is therefore left without the two
    // rays that it needs.
    for (std::size_t gcp = 0; gcp < points.size(); ++gcp)
        for (const std::uint64_t view :
             gcp == kOnce ? std::vector(views.begin(), views.begin() + 2) : viewsSeeing(gcp)) {
            const Eigen::Vector2d pixel = flight().cameras()[view].project(points[gcp].position).value();
            // The marks are set to the projected surveyed positions, not clicked, so no error of a
            // mouse position enters the adjustment.
            job->setObservation(gcp, view, {pixel.x(), pixel.y()});
        }
    QvOrientationSummaryPage page(host, job);
    page.resize(900, 600);
    support::show(page);
    page.initializePage();
    ASSERT_TRUE(page.isComplete()) << page.errorLabel().text().toStdString();
    const QString photograph = QFileInfo(project->imageSet()->bundle()->views.at(views[0]).image_path).fileName();
    EXPECT_EQ(page.table().verticalHeaderItem(int(kOnce))->text(), "C5");
    EXPECT_EQ(page.table().item(int(kOnce), 0)->text(),
              "Marked only in " + photograph + ": a point needs marks in two photographs to be used");
    // C5 is left out of the mean: with seven circles the label has to read (6).
    EXPECT_THAT(page.rmsLabel().text().toStdString(),
                testing::HasSubstr(QString("RMS of the GCPs (%1)").arg(points.size() - 1).toStdString()));
}

// Takes one page through a refused adjustment and then a good one, by replacing the points of the
// same job and entering the page again. The page must show no figure from a refused fit and has to
// recover fully once the positions are right.
TEST_F(GeoreferencingWizard, TheSummaryShowsErrorsOnlyAfterAnAdjustmentWithTheirSignAndRms) {
    const auto job = std::make_shared<MorOrientation>(project->imageSet());
    std::vector<GroundControlPointInput> points = circlePoints();
    // These two become validation points, which leaves five for the fit: the (5) and (2) expected
    // in the labels further down.
    points[5].control = points[6].control = true;
    job->setGroundControlPoints(points, false);
    for (std::size_t gcp = 0; gcp < points.size(); ++gcp)
        for (const std::uint64_t view : viewsSeeing(gcp)) {
            const Eigen::Vector2d pixel = flight().cameras()[view].project(points[gcp].position).value();
            job->setObservation(gcp, view, {pixel.x(), pixel.y()});
        }
    // Axes named as a map projection names them, whose heading of the height is long.
    const CsHandler utm = CsHandler::fromCrs(MorvaneCRS::fromUserInput("EPSG:32633"), CsHandler::metric());
    host.shownHandler = &utm;
    QvOrientationSummaryPage page(host, job);
    page.resize(900, 600);
    support::show(page);

    // The surveyed positions are swapped for two points: refused, with the worst named and nothing but N/A.
    const auto swapped = [&] {
        // Works on a copy, so `points` keeps the right positions for the second half. C1 and C4
        // trade places while their names and marks stay, which no orientation of the block can
        // satisfy.
        auto moved = points;
        std::swap(moved[0].position, moved[3].position);
        return moved;
    };
    // The replacement is worked out from the job's present points and marks, so the marks stay
    // with the points of the same name and need not be set again.
    const GcpReplacement refused =
        replaceGcps(job->groundControlPointPriors(), job->confirmedObservations(), swapped());
    job->replaceGroundControlPoints(refused, false);
    // Entering the page makes the adjustment run on the job's present points, so it has to be
    // called after each replacement.
    page.initializePage();
    EXPECT_FALSE(page.isComplete());
    EXPECT_THAT(page.errorLabel().text().toStdString(), testing::HasSubstr("contradict the others most"));
    // The swap burdens both points alike, so either may come out as the worst.
    EXPECT_THAT(page.errorLabel().text().toStdString(),
                testing::AnyOf(testing::HasSubstr("C1 ("), testing::HasSubstr("C4 (")));
    for (int row = 0; row < page.table().rowCount(); ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(page.table().item(row, column)->text(), "N/A") << row;
    EXPECT_FALSE(page.rmsLabel().isVisible());
    support::screenshot(page, "georeferencing_summary_refused");

    const GcpReplacement right = replaceGcps(job->groundControlPointPriors(), job->confirmedObservations(), points);
    job->replaceGroundControlPoints(right, false);
    page.initializePage();
    ASSERT_TRUE(page.isComplete()) << page.errorLabel().text().toStdString();
    EXPECT_NE(page.table().item(0, 3)->text(), "N/A");
    EXPECT_LT(std::abs(page.table().item(0, 3)->text().toDouble()), 0.5);
    EXPECT_TRUE(page.rmsLabel().isVisible());
    EXPECT_THAT(page.rmsLabel().text().toStdString(), testing::HasSubstr("RMS of the GCPs (5)"));
    EXPECT_THAT(page.rmsLabel().text().toStdString(), testing::HasSubstr("RMS of the validation points (2)"));
    // Lets the pending layout finish, as the next lines measure whether texts fit the widths that
    // they were given.
    support::processEvents();
    EXPECT_EQ(support::cutTextsOnShow(page), QStringList()) << "every heading and line whole";
    EXPECT_EQ(page.markTable().horizontalScrollBar()->maximum(), 0) << "the marks' figures in sight";
    support::screenshot(page, "georeferencing_summary_rms");
    host.shownHandler = nullptr;
}

// Checks the way from a screen position to an image position. The pointer is put on known image
// points at several zooms, and both mouse buttons must report the same point to within half a
// screen pixel.
TEST_F(GeoreferencingWizard, AClickInTheMarkerViewLandsOnThePixelUnderThePointerAtEveryZoom) {
    const auto job = std::make_shared<MorOrientation>(project->imageSet());
    QvOrientationRenderArea area(job);
    area.resize(640, 480);
    support::show(area);
    area.showView(4);
    QSignalSpy clicked(&area, &QvOrientationRenderArea::pointClicked);
    QSignalSpy altClicked(&area, &QvOrientationRenderArea::pointAltClicked);
    const QPointF targets[] = {{100, 200}, {400.3, 299.7}, {640.75, 80.25}};
    // The steps add up, as the zoom is not reset between rounds: after them the wheel stands at 0,
    // -2, 1, 11 and 36 notches from the start. Zooming out, near the first zoom and far in are
    // thus all tried.
    for (const int notches : {0, -2, 3, 10, 25}) {
        for (int notch = 0; notch < std::abs(notches); ++notch)
            support::wheel(*area.viewport(), notches > 0 ? 1 : -1, area.viewport()->rect().center());
        const double zoom = area.transform().m11();
        for (const QPointF& target : targets) {
            area.centerOn(target);
            // Mapped after centerOn(), which cannot bring a point near the edge of the scene to
            // the middle of the view; its true place on the screen has to be asked for. The
            // pointer then takes the whole pixel that contains it. A target at 100.7 gives the
            // pixel 100, whose middle at 100.5 is 0.2 away, and the distance cannot exceed 0.5.
            const QPointF onScreen = area.viewportTransform().map(target);
            const QPointF pointer(std::floor(onScreen.x()), std::floor(onScreen.y()));
            support::click(*area.viewport(), pointer);
            support::click(*area.viewport(), pointer, Qt::RightButton);
            // Exactly one signal for each click. takeFirst() below removes it, so the count starts
            // from zero for the next target.
            ASSERT_EQ(clicked.size(), 1);
            ASSERT_EQ(altClicked.size(), 1);
            const QPointF point = clicked.takeFirst().at(0).toPointF();
            EXPECT_EQ(altClicked.takeFirst().at(0).toPointF(), point);
            // Within half a screen pixel on each axis, which is at most half an image pixel from a zoom of 1 on.
            const double tolerance = 0.5 / zoom + 1e-9;
            EXPECT_LE(std::abs(point.x() - target.x()), tolerance) << zoom;
            EXPECT_LE(std::abs(point.y() - target.y()), tolerance) << zoom;
        }
    }
    EXPECT_GT(area.transform().m11(), 20) << "the wheel zoomed in far";

    // A drag is no click, and neither is a pan with the middle button.
    support::drag(*area.viewport(), {100, 100}, {105, 104});
    support::drag(*area.viewport(), {100, 100}, {300, 250}, Qt::MiddleButton);
    support::drag(*area.viewport(), {100, 100}, {110, 100});
    // The loop emptied the spy, so the one signal left comes from the first of the three drags.
    EXPECT_EQ(clicked.size(), 1) << "5 + 4 pixels away is a click, 10 is not";
}

// An import through the popup writes to the project itself, without a Finish. It has two halves: a
// file without points leaves the old point and its mark alone, and a good file replaces both.
TEST_F(GeoreferencingWizard, ThePopupReplacesTheProjectsGcpsOnlyWithPointsImported) {
    Bundle& scene = *project->imageSet()->bundle();
    // Id 7 lies outside the 0 to 6 that the seven imported points receive, so a leftover of the
    // old point could not be hidden by a new one.
    scene.ground_control_points_prior[7] = {.position = {1, 2, 3}, .name = "old"};
    scene.ground_control_points[7].observations[1] = {.position = {10, 20}};
    const QString empty = file("# nothing here\n", "empty.txt");
    {
        // An accepted file without a usable record keeps what there was, and the popup.
        GcpConfigurationPopup popup(host);
        const auto nothing = support::expectDialog<LoadGcpDialog>([&](LoadGcpDialog& dialog) {
            browse(dialog, empty);
            chooseSource(dialog, "EPSG:32633");
            support::clickOn(dialog.importPushButton());
            // The dialog may stay open when nothing could be imported. It is then closed here, as
            // the popup below it cannot be operated while it is up.
            if (dialog.isVisible())
                dialog.reject();
        });
        support::closeWith(
            popup,
            [&] {
                support::clickButton(popup, "Reimport");
                ASSERT_TRUE(support::waitUntil([&] { return nothing.wasAnswered(); }));
            },
            "Close");
        EXPECT_EQ(scene.ground_control_points_prior.size(), 1u);
        EXPECT_EQ(scene.ground_control_points.count(7), 1u);
    }
    {
        // Axes named as a map projection names them, which makes the table wider than a first window.
        const CsHandler utm = CsHandler::fromCrs(MorvaneCRS::fromUserInput("EPSG:32633"), CsHandler::metric());
        host.shownHandler = &utm;
        // The host holds a pointer to the local handler. The guard clears it on every way out of
        // the block, also when an ASSERT returns early. The popup is declared later and so is
        // destroyed first, while the handler is still set.
        const auto shownBack = qScopeGuard([&] { host.shownHandler = nullptr; });
        GcpConfigurationPopup popup(host);
        const auto import = expectGcpImport();
        const auto replace = support::expectDialog<QMessageBox>([](QMessageBox& box) {
            EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("old"));
            support::clickButton(box, "Replace");
        });
        support::closeWith(
            popup,
            [&] {
                support::clickButton(popup, "Reimport");
                ASSERT_TRUE(support::waitUntil([&] { return import.wasAnswered(); }));
                EXPECT_EQ(popup.configuration().table().rowCount(), 7);
                // Every column in sight, unless the screen is too narrow for them.
                const QTableWidget& table = popup.configuration().table();
                // The widths are summed after the import, when the headings and the points are in
                // the table.
                int columns = 0;
                for (int column = 0; column < table.columnCount(); ++column)
                    columns += table.columnWidth(column);
                const QRect free = popup.screen()->availableGeometry();
                // The popup may take its new width only once further events have run, hence the
                // wait. It passes when the columns fit or when the window is as wide as the free
                // screen area, with one pixel of slack.
                EXPECT_TRUE(support::waitUntil([&] {
                    return columns <= table.viewport()->width() || popup.frameGeometry().width() >= free.width() - 1;
                })) << "columns of "
                    << columns << " px in " << table.viewport()->width() << " px";
                EXPECT_TRUE(free.contains(popup.frameGeometry())) << "off the screen";
                support::screenshot(popup, "gcp_configuration_popup");
            },
            "Close");
        // Seven points that begin at id 0 show that the old point with id 7 is gone and that the
        // new ones were not appended to it.
        ASSERT_EQ(scene.ground_control_points_prior.size(), 7u);
        EXPECT_EQ(scene.ground_control_points_prior.begin()->first, 0u);
        EXPECT_TRUE(scene.ground_control_points.empty()) << "the old marks went with the old points";
        EXPECT_FALSE(scene.local);
        // The cast gives null for a target of another kind, so the assertion also checks that the
        // points came in as circles.
        const auto* circle =
            dynamic_cast<const CircleGCPParameters*>(scene.ground_control_points_prior.at(0).parameters.get());
        ASSERT_TRUE(circle);
        EXPECT_EQ(circle->diameter, CircleGCPParameters::kDefaultDiameter) << "as imported";
    }
}

// The warning about points far from the telemetry informs and does not refuse: once it is closed
// with OK, all seven points are in the project.
TEST_F(GeoreferencingWizard, GcpsFarFromTheTelemetryAreNamedMisaligned) {
    Bundle& scene = *project->imageSet()->bundle();
    // Moves the recorded camera positions by 50 000 along x and leaves the points where they were
    // surveyed, so the two no longer lie in the same area.
    for (auto& [id, prior] : scene.poses_prior)
        prior.position += Eigen::Vector3d(50'000, 0, 0);
    GcpConfigurationPopup popup(host);
    const auto import = expectGcpImport();
    const auto misaligned = support::expectDialog<WarningPriorDataMisaligned>(
        [](WarningPriorDataMisaligned& warning) { support::clickButton(warning, "OK"); });
    support::closeWith(
        popup,
        [&] {
            support::clickButton(popup, "Reimport");
            // The warning follows the import, so waiting for it covers both.
            ASSERT_TRUE(support::waitUntil([&] { return misaligned.wasAnswered(); }));
        },
        "Close");
    EXPECT_EQ(scene.ground_control_points_prior.size(), 7u);
}

// The general type and size above the table describe the rows when it opens and must not write to
// them; only a choice made by the user does that. Two circles of different size show the
// difference, since one size box cannot stand for both.
TEST_F(GeoreferencingWizard, TheGeneralTypeFollowsTheRowsWithoutRewritingTheirSizes) {
    GcpConfiguration::Priors priors;
    priors[0] = {
        .position = {500000, 5094000, 300}, .name = "A", .parameters = std::make_shared<CircleGCPParameters>(0.5)};
    priors[1] = {
        .position = {500010, 5094000, 300}, .name = "B", .parameters = std::make_shared<CircleGCPParameters>(0.7)};
    // The stored type contradicts the rows on purpose. "Circle" in the box can then come from the
    // rows alone, not from the settings.
    settings_store::write("general_target_type", int(AbstractGCPParameters::Kind::AprilTag));
    GcpConfiguration configuration(host, &priors);
    support::show(configuration);
    EXPECT_EQ(configuration.generalTypeCombo().currentText(), "Circle");
    // targetSize() gives an optional, and an empty one is unequal to 0.7, so this also fails if
    // the target lost its size.
    EXPECT_EQ(targetSize(priors.at(1).parameters.get()), 0.7);
    EXPECT_DOUBLE_EQ(configuration.generalParameterBox().value(), 0.5) << "the first size";

    // The user's choices do rewrite them.
    support::typeText(configuration.generalParameterBox(), "0.9");
    EXPECT_DOUBLE_EQ(*targetSize(priors.at(0).parameters.get()), 0.9);
    EXPECT_DOUBLE_EQ(*targetSize(priors.at(1).parameters.get()), 0.9);
    // Changes one row through its own box in column 1. The other row stays a circle, so the column
    // of sizes has to remain: seven columns here, and six once the general type turns both rows to
    // Manual.
    support::chooseEntry(*qobject_cast<QComboBox*>(configuration.table().cellWidget(1, 1)), "AprilTag");
    support::processEvents();
    EXPECT_EQ(priors.at(1).parameters->kind(), AbstractGCPParameters::Kind::AprilTag);
    EXPECT_EQ(configuration.table().columnCount(), 7) << "a circle is left";
    support::chooseEntry(configuration.generalTypeCombo(), "Manual");
    support::processEvents();
    EXPECT_EQ(priors.at(0).parameters->kind(), AbstractGCPParameters::Kind::ManualTag);
    EXPECT_EQ(configuration.table().columnCount(), 6) << "no sizes";
    EXPECT_FALSE(configuration.generalParameterBox().isVisible());
    // The user's choice is stored and replaces the AprilTag written at the start.
    EXPECT_EQ(settings_store::read("general_target_type").toInt(), int(AbstractGCPParameters::Kind::ManualTag));
}

// Cancel runs before Finish on the same project, so the scene is still as it was at the start when
// the second round opens the wizard. In the other order the comparison after Cancel would fail.
TEST_F(GeoreferencingWizard, TheTelemetryWizardShowsTheGpsOffsetAndAppliesOnlyOnFinish) {
    const auto before = sceneNumbers(*project->imageSet()->bundle());
    for (const QString button : {"Cancel", "Finish"}) {
        support::runDialog(
            [&] { return std::make_unique<QvGeoOrientationTelemetryWizard>(host); },
            [&](QDialog& shown) {
                auto& wizard = static_cast<QWizard&>(shown);
                wizard.resize(1100, 700);
                auto& overview = static_cast<QvOrientationTelemetryOverviewPage*>(wizard.page(0))->table();
                ASSERT_EQ(overview.rowCount(), 9);
                // The overview shows the recorded position with two decimals, so the expected text
                // is formatted in the same way before it is compared.
                EXPECT_EQ(overview.item(0, 0)->text(), QString::number(flight().cameras()[0].gpsPosition.x(), 'f', 2));
                support::screenshot(wizard, "telemetry_overview");
                support::clickButton(wizard, "Next >");
                auto& summary = *static_cast<QvOrientationTelemetrySummaryPage*>(wizard.page(1));
                EXPECT_TRUE(summary.isComplete());
                // The telemetry is 3 m off, and the orientation follows it.
                EXPECT_NEAR(summary.table().item(0, 3)->text().toDouble(), 0, 0.5);
                support::screenshot(wizard, "telemetry_summary");
            },
            button, [] { return 0; });
        if (button == "Cancel") {
            EXPECT_EQ(sceneNumbers(*project->imageSet()->bundle()), before);
        }
    }
    // The counterpart of the check after Cancel: without it, a wizard that does nothing at all
    // would pass.
    EXPECT_NE(sceneNumbers(*project->imageSet()->bundle()), before);
}

// A photograph that the user switched off, whose marks count nowhere, is listed grey and skipped as one that the
// orientation lost, and clicked on it marks no unknown target.
TEST_F(GeoreferencingWizard, TheLocatePageSkipsAPhotographThatIsSwitchedOff) {
    project->imageSet()->setImagesEnabled({3}, false);
    const auto job = locatingJob();
    const auto shown = openLocatePage(job);
    QvOrientationLocatePage& page = *shown;
    EXPECT_EQ(page.imageList().item(3)->foreground().color(), QColor(Qt::gray));
    EXPECT_NE(page.imageList().item(2)->foreground().color(), QColor(Qt::gray));
    QList<int> visited;
    // Eight of the nine photographs are in use, so the walk from row 0 is back at 0 after eight
    // steps, and the ninth shows that it goes round again. Row 3 must not turn up.
    for (int step = 0; step < 9; ++step) {
        support::clickButton(page, "Next image");
        visited << page.imageList().currentRow();
    }
    EXPECT_EQ(visited, (QList<int>{1, 2, 4, 5, 6, 7, 8, 0, 1}));
}

// With a point chosen, a click on a grey photograph, switched off or not oriented, whose marks would count nowhere,
// places no mark and says why; a click on a photograph in use then marks as before.
TEST_F(GeoreferencingWizard, AMarkOnAGreyPhotographIsRefusedWithItsReason) {
    const auto views = viewsSeeing(0);
    ASSERT_GE(views.size(), 3u);
    const std::uint64_t off = views[0], lost = views[1], inUse = views[2];
    project->imageSet()->setImagesEnabled({off}, false);
    Bundle& scene = *project->imageSet()->bundle();
    // Without its pose a photograph counts as not oriented; its view stays in the list. Both
    // changes come before the job is made.
    scene.poses.erase(scene.views.at(lost).id_pose);
    const auto job = locatingJob();
    const auto shown = openLocatePage(job);
    QvOrientationLocatePage& page = *shown;
    // Uses find() and not at(), as a point without marks may have no record, which has to count as
    // 0 and not throw.
    const auto marksOfC1 = [&] {
        const auto point = job->confirmedObservations().find(0);
        return point == job->confirmedObservations().end() ? 0u : unsigned(point->second.observations.size());
    };
    for (const auto& [view, reason] : {std::pair(off, "This photograph is switched off, so C1 is not marked in it"),
                                       std::pair(lost, "This photograph is not oriented, so C1 is not marked in it")}) {
        SCOPED_TRACE(reason);
        markByMouse(page, 0, view);
        EXPECT_EQ(marksOfC1(), 0u);
        EXPECT_TRUE(page.markNote().isVisible());
        EXPECT_THAT(page.markNote().text().toStdString(), testing::HasSubstr(reason));
    }
    support::screenshot(page, "georeferencing_locate_grey_photograph");
    // The note from the refused click has to disappear with the next mark that is taken, or it
    // would seem to speak of that one.
    markByMouse(page, 0, inUse);
    EXPECT_EQ(marksOfC1(), 1u);
    EXPECT_FALSE(page.markNote().isVisible());
}

// The locating opens on the first photograph in use, not on a grey one before it.
TEST_F(GeoreferencingWizard, TheLocatePageOpensOnTheFirstPhotographInUse) {
    // Two different reasons for grey stand before the expected row: photograph 0 is switched off,
    // and 1 has lost its pose. A page that knew just one of them would open on 0 or 1.
    project->imageSet()->setImagesEnabled({0}, false);
    Bundle& scene = *project->imageSet()->bundle();
    scene.poses.erase(scene.views.at(1).id_pose);
    const auto job = locatingJob();
    const auto shown = openLocatePage(job);
    QvOrientationLocatePage& page = *shown;
    EXPECT_EQ(page.imageList().currentRow(), 2);
}

// The review shows no mark on a photograph switched off or not oriented, and no point whose marks are all there.
TEST_F(GeoreferencingWizard, TheVerifyPageLeavesOutTheMarksOnGreyPhotographs) {
    const std::vector<GroundControlPointInput> points = circlePoints();
    const auto seeing0 = viewsSeeing(0);
    ASSERT_GE(seeing0.size(), 3u);
    const std::uint64_t off = seeing0[0], lost = seeing0[1];
    Bundle& scene = *project->imageSet()->bundle();
    scene.ground_control_points.clear();
    for (std::size_t id = 0; id < points.size(); ++id)
        scene.ground_control_points_prior[id] = points[id];
    // Counts the marks of the first five points that lie on photographs in use, as the least
    // number of tiles to expect.
    std::size_t shown = 0;
    for (std::uint64_t gcp = 0; gcp < 5; ++gcp)
        for (const std::uint64_t view : viewsSeeing(gcp)) {
            scene.ground_control_points[gcp].observations[view].position =
                flight().cameras()[view].project(points[gcp].position).value();
            shown += view != off && view != lost;
        }
    // The sixth point is marked only on the two grey photographs.
    for (const std::uint64_t view : {off, lost})
        if (const auto pixel = flight().cameras()[view].project(points[5].position))
            scene.ground_control_points[5].observations[view].position = *pixel;
    // The marks were projected with the flight's own cameras, so they exist on both photographs
    // although one is then switched off and the other loses its pose.
    project->imageSet()->setImagesEnabled({off}, false);
    scene.poses.erase(scene.views.at(lost).id_pose);
    const auto job = std::make_shared<MorOrientation>(project->imageSet());
    QvOrientationVerifyPage page(host, job);
    page.resize(1200, 700);
    support::show(page);
    page.initializePage();
    QStringList tiles;
    // The tooltip of a tile holds the path of its photograph, which tells the tiles apart.
    for (const QvOrientationImage* image : page.images())
        tiles << image->toolTip();
    // A lower bound, so tiles beyond the marks set here are allowed. The two checks after it do
    // the excluding: no tile of a grey photograph, and no group without a tile, which is what the
    // sixth point would leave behind.
    EXPECT_GE(std::size_t(tiles.size()), shown);
    for (const std::uint64_t view : {off, lost})
        EXPECT_FALSE(tiles.contains(scene.views.at(view).image_path)) << scene.views.at(view).image_path.toStdString();
    for (const QGroupBox* group : page.findChildren<QGroupBox*>())
        EXPECT_FALSE(group->findChildren<QvOrientationImage*>().isEmpty()) << group->title().toStdString();
    support::screenshot(page, "georeferencing_verify_grey_photographs");
}

// Covers how the parts of the locating page follow each other: the image list and its buttons skip
// a photograph without a pose, and the box of points and the minimap share one selection.
TEST_F(GeoreferencingWizard, TheLocatePageWalksTheOrientedImagesAndSharesOneSelection) {
    // A view that the orientation lost is listed grey and skipped.
    Bundle& scene = *project->imageSet()->bundle();
    scene.poses.erase(scene.views.at(1).id_pose);
    const auto job = std::make_shared<MorOrientation>(project->imageSet());
    std::vector<GroundControlPointInput> points;
    for (const auto& mark : support::site::marks(MarkKind::Circle))
        points.push_back({.position = mark.position, .name = QString::fromStdString(mark.name)});
    job->setGroundControlPoints(points, false);
    QvOrientationLocatePage page(host, job);
    page.resize(1200, 700);
    support::show(page);
    page.initializePage();
    EXPECT_EQ(page.imageList().item(1)->foreground().color(), QColor(Qt::gray));

    const auto rows = [&](const char* button, int count) {
        QList<int> visited;
        for (int step = 0; step < count; ++step) {
            support::clickButton(page, button);
            visited << page.imageList().currentRow();
        }
        return visited;
    };
    // Row 1 is grey, so eight rows remain and the ninth step is at 2 again. The walk back starts
    // from there: 0, then over the start of the list to 8 and 7.
    EXPECT_EQ(rows("Next image", 9), (QList<int>{2, 3, 4, 5, 6, 7, 8, 0, 2}));
    EXPECT_EQ(rows("Previous image", 3), (QList<int>{0, 8, 7}));

    GcpMinimap& minimap = page.minimap();
    QSignalSpy selections(&minimap, &GcpMinimap::selectedChanged);
    // C3 has id 2 but stands at index 3 of the box, whose first entry is the empty one for no
    // selection.
    support::chooseEntry(page.gcpCombo(), "C3");
    EXPECT_EQ(minimap.selectedGcp(), 2u);
    // An id that no point has clears the minimap's own selection without a signal. The box
    // therefore stays on C3, and the spy still holds the one signal from the choice before.
    minimap.selectGcp(99);
    EXPECT_FALSE(minimap.hasSelection());
    EXPECT_EQ(page.gcpCombo().currentIndex(), 3) << "an unknown id is not signalled";
    EXPECT_EQ(selections.size(), 1);
    minimap.selectGcp(4);
    EXPECT_EQ(page.gcpCombo().currentText(), "C5");
    minimap.rebuild();
    EXPECT_EQ(minimap.selectedGcp(), 4u) << "kept through a rebuild";
    support::chooseEntry(page.gcpCombo(), "");
    EXPECT_FALSE(minimap.hasSelection());

    // A right click clears the selection before it marks an unknown target.
    const std::uint64_t view = viewsSeeing(0).back();
    // Row 1 has no pose, and marks on it would be refused, so the rest of the test needs another
    // photograph.
    ASSERT_NE(view, 1u);
    QListWidgetItem* row = page.imageList().item(int(view));
    support::click(*page.imageList().viewport(), page.imageList().visualItemRect(row).center());
    ASSERT_EQ(page.currentViewId(), view);
    // Selected first, so that the right click has something to clear. If the selection stayed, the
    // click could be taken for a mark of C1.
    minimap.selectGcp(0);
    const Eigen::Vector2d pixel = flight().cameras()[view].project(points[0].position).value();
    const QPointF onScreen = page.renderArea().viewportTransform().map(QPointF(pixel.x(), pixel.y()));
    support::click(*page.renderArea().viewport(), onScreen.toPoint(), Qt::RightButton);
    EXPECT_FALSE(minimap.hasSelection());
    EXPECT_EQ(job->unknownMarkPositions(view).size(), 1u);
    support::screenshot(page, "georeferencing_locate_unknown_mark");
    support::clickButton(page, "Clear unknown marks");
    EXPECT_TRUE(job->unknownMarkPositions(view).empty());
}

/// The wizard as the window opens it on a laptop's screen of 1366 x 768 pixels, in the languages whose texts on its
/// pages are longest and in those of its users: each page shows its texts whole. Without a window manager it keeps the
/// size that it took on show. Its pictures are saved to be looked at.
class GeoreferencingWizardLanguages : public GeoreferencingWizard, public testing::WithParamInterface<const char*> {
protected:
    // Loaded in the constructor, before the test body creates a widget, so that the widgets take
    // their texts from this language when they are built. GetParam() can already be used in the
    // constructor of a parameterised fixture.
    GeoreferencingWizardLanguages() { running.load(QString(":/translations/i18n_%1.qm").arg(GetParam())); }

    /// The circles in the project, of no kind yet, the first four marked in two photographs each.
    void markFourCircles() const {
        Bundle& scene = *project->imageSet()->bundle();
        const auto points = circlePoints();
        for (std::size_t id = 0; id < points.size(); ++id)
            scene.ground_control_points_prior[id] = points[id];
        // take(2) gives fewer entries without an error if a point is seen in fewer photographs.
        // The temporary vector is moved into the view and so lives through the loop.
        for (std::size_t gcp = 0; gcp < 4; ++gcp)
            for (const std::uint64_t view : viewsSeeing(gcp) | std::views::take(2)) {
                const Eigen::Vector2d pixel = flight().cameras()[view].project(points[gcp].position).value();
                scene.ground_control_points[gcp].observations[view] = {.position = pixel};
            }
    }

    void look(QWizard& wizard, const QString& name) const {
        // Lets the layout finish before texts are measured. The comparison with an empty list
        // prints the texts that are cut when it fails, and the picture's name carries the page and
        // the language, so runs do not overwrite each other.
        support::processEvents();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(support::cutTextsOnShow(wizard), QStringList());
        support::screenshot(wizard, QString("georeferencing_%1_%2").arg(name, GetParam()));
    }

    RunningLanguage running;
};

TEST_P(GeoreferencingWizardLanguages, EveryPageShowsItsTextsWholeOnALaptop) {
    // Offscreen, without a display, the screen is 800 x 600; on a larger one the wizard is held to a laptop's.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.width() < 1366 || screen.height() < 768)
        GTEST_SKIP() << "the screen is smaller than a laptop's";
    markFourCircles();
    // The kind chosen changed the points: Cancel asks whether to keep them.
    const auto question = support::expectDialog<QMessageBox>([](QMessageBox& box) {
        // The button is found by its translated text, looked up under the same context and key in
        // the language that is loaded; an English caption would not be found.
        support::clickButton(box, QCoreApplication::translate("QvGeoOrientationWizard", "discard_marks"));
    });
    support::runDialog(
        [&] {
            auto wizard = std::make_unique<MaximizedDialog<QvGeoOrientationWizard>>(host, project->imageSet());
            // Limits the window even when it is maximised, so a larger screen does not give the
            // texts more room than a laptop would.
            wizard->setMaximumSize(1366, 768);
            return wizard;
        },
        [&](QDialog& shown) {
            auto& wizard = static_cast<QWizard&>(shown);
            // Maximised under a window manager. Without one the window keeps its size, and a late notice of its state
            // from the X server may take the maximised state back: the wait only lets the maximising happen.
            (void)support::waitUntil([&] { return wizard.isMaximized(); }, std::chrono::seconds(2));
            ASSERT_TRUE(support::waitUntilSteady(wizard));
            // The window took its size from the points of no kind: the circles' size field widens the first row.
            auto& configuration = static_cast<QvGcpConfigurationPage*>(wizard.page(0))->configuration();
            // The entry is found by the kind stored as its data and then chosen by whatever text
            // the language gives it.
            QComboBox& generalType = support::find<QComboBox>(configuration);
            support::chooseEntry(generalType,
                                 generalType.itemText(generalType.findData(int(GcpConfiguration::Kind::Circle))));
            ASSERT_TRUE(configuration.generalParameterBox().isVisible());
            const char* const names[] = {"configuration", "locate", "verify", "summary"};
            for (int page = 0; page < 4; ++page) {
                // Confirms that the last Next did turn the page; otherwise a page that refused to
                // go on would be measured again under the next one's name.
                ASSERT_EQ(wizard.currentId(), page);
                look(wizard, names[page]);
                if (page == 1) {
                    const QListWidget& photographs = static_cast<QvOrientationLocatePage*>(wizard.page(1))->imageList();
                    EXPECT_GE(photographs.viewport()->width(), photographs.sizeHintForColumn(0)) << "names cut";
                }
                // Taken by its role, as its caption differs between languages. On the last page
                // there is no Next, and the loop ends there.
                if (page < 3)
                    support::clickOn(*wizard.button(QWizard::NextButton));
            }
        },
        QCoreApplication::translate("QvGeoOrientationWizard", "cancel"), [] { return 0; });
}

// Each code makes a test of its own and goes into the path of the translation file, so "cs" loads
// :/translations/i18n_cs.qm. A language added here needs a file of that name.
INSTANTIATE_TEST_SUITE_P(Languages, GeoreferencingWizardLanguages,
                         testing::Values("cs", "hu", "de", "ru", "pl", "fr", "gr", "nl", "it"));

} // namespace
