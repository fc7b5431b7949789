/*
 * Drives the window's commands for images, video, telemetry and orientation through their real
 * dialogs, then checks the project, the files on disk or the logged event. Each test first sets up
 * handlers for the dialogs it expects and then triggers the action, because the dialogs are
 * answered while the action runs. A handler lives as long as its variable, which is why blocks are
 * used to end it. Tests that change the bundle directly refresh the commands before they trigger
 * one. The last fixture works on a copy of a processed project and is skipped where none is named.
 */
#include "app/window/startup_view.h"
#include "core/settings/setting.h"
#include "image/camera/camera_model.h"
#include "support/common/recorded_events.h"
#include "support/gui/menus.h"
#include "support/video/video_files.h"
#include "view/popups/georeferencing/geo_orientation_telemetry_wizard.h"
#include "view/popups/georeferencing/geo_orientation_wizard.h"
#include "view/popups/images/show_telemetry_dialog.h"
#include "view/popups/images/telemetry_offset_dialog.h"
#include "view/popups/images/video_extractor_dialog.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/import/load_telemetry_dialog.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/widgets/jobs/progress_dialog.h"
#include "view/widgets/widget_settings.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

using namespace support;

namespace {

// Base of the tests here, and of the fixture for the beach project, which thereby starts without
// remembered folders too.
class ImageCommands : public WindowFixture {
protected:
    // Clears the folders remembered by earlier runs before a window exists; otherwise the start
    // folder of a dialog would depend on which test ran last.
    ImageCommands() {
        for (const QString& purpose : QStringList{"project", "images", "video", WidgetSettings::kAnyPurpose})
            WidgetSettings::kLastFolder.arg(purpose).remove();
    }

    /// The data of the "bundleAdjustment" event of a rerun whose options `choose` sets before Ok.
    QVariantMap bundleAdjustmentEvent(const std::function<void(QDialog&)>& choose) {
        // The recorder has to be in place before the action is triggered, as the event is logged
        // in the course of it.
        const auto events = RecordedEvents::install();
        {
            // The rerun asks first and shows its options after that. Both handlers are ready
            // beforehand and end with this block.
            const auto rerun = expectDialog<QMessageBox>([](QDialog& box) { clickButton(box, "Continue"); });
            const auto options = expectDialog<QvBundleAdjustmentOptions>([&](QDialog& popup) {
                choose(popup);
                clickButton(popup, "Ok");
            });
            triggerAction(*window, "Bundle Adjustment");
        }
        // The outcome of the adjustment is taken and dropped, since the callers look at the logged
        // options alone.
        takeJobError();
        // Detaches the recorder, so that nothing later is logged into it. The events stay readable
        // through the pointer held here.
        SQLITEEventLogger::instance().install(nullptr);
        // Searches by the first member of each entry, the event's name, and yields the first
        // match.
        const auto logged =
            std::ranges::find(events->events, "bundleAdjustment", &decltype(events->events)::value_type::first);
        EXPECT_NE(logged, events->events.end());
        // A missing event has already failed above; the empty map spares a read past the end and
        // lets the caller's own comparison report as well.
        return logged == events->events.end() ? QVariantMap() : logged->second;
    }

    /// Where the next file dialog starts; it is cancelled.
    ExpectedDialog expectStartFolder(QString* shown) {
        // The folder is read while the dialog is open and written through the pointer, so the
        // string has to outlive the returned object, which the caller keeps until its action has
        // run.
        return expectDialog<QFileDialog>([shown](QFileDialog& dialog) {
            *shown = dialog.directory().absolutePath();
            dialog.reject();
        });
    }
};

TEST_F(ImageCommands, FileDialogsOfANewProjectNeverStartInItsTemporaryFolder) {
    start();
    // A new project's temporary folder is the process's current one, the place where a file dialog
    // without a given folder would start.
    const QString temporary = QDir::currentPath();
    QString shown;
    for (const QString& action : QStringList{"Open", "Save as...", "Load images"}) {
        SCOPED_TRACE(action.toStdString());
        // Made anew in each round, so that every action has to open a dialog of its own.
        const auto dialog = expectStartFolder(&shown);
        triggerAction(*window, action);
        EXPECT_EQ(shown, QDir::homePath());
        EXPECT_NE(shown, temporary);
    }
    EXPECT_EQ(QDir::currentPath(), temporary) << "the temporary folder stays the current one";

    // Now a folder is remembered for projects, and it has to win over the home folder seen in the
    // loop.
    WidgetSettings::kLastFolder.arg("project").setValue(folder.path());
    const auto dialog = expectStartFolder(&shown);
    triggerAction(*window, "Open");
    EXPECT_EQ(shown, folder.path());
}

/// The images tab's Orientate menu holds the georeferencing menu's entries, enabled by its rules, and each of them
/// runs.
TEST_F(ImageCommands, EveryEntryOfTheOrientateMenuRuns) {
    const auto saved = orientedPhotographs();
    // A deep copy, because sharing the bundle would move the camera in the current orientation
    // too, and the reset at the end would have nothing to restore.
    auto firstOrientation = std::make_shared<Bundle>();
    firstOrientation->copyFrom(*saved->imageSet()->bundle());
    // Camera 0 of the backup stands at kSite, the mark by which the restored orientation is
    // recognised after the project has been opened from its file.
    firstOrientation->poses[0] = {Eigen::Matrix3d::Identity(), kSite};
    saved->imageSet()->setBundleBackup(firstOrientation);
    saved->setFilePath(folder.filePath("site.qvx"));
    start({saved->filePath()});
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }));

    QAbstractButton& orientate = findButton(*window, "Orientate");
    const auto choose = [&](const QString& entry) {
        EXPECT_TRUE(chooseFromPoppedMenu(entry, [&] { click(orientate); }));
    };
    // Closes a wizard without using it: it is enough here that the entry opens it.
    const auto leave = [](QDialog& wizard) { dismiss(wizard); };
    {
        // Without ground control points, it first offers to import them.
        const auto wizard = expectDialogAfterItsOwn<QvGeoOrientationWizard>(leave);
        const auto import = expectDialog<LoadGcpDialog>(leave);
        choose("Orientate with GCP data");
    }
    {
        const auto wizard = expectDialog<QvGeoOrientationTelemetryWizard>(leave);
        choose("Orientate with Telemetry data");
    }
    choose("Reset orientation");
    // The centre matches only if the reset put the stored first orientation in place of the one
    // the project was opened with.
    EXPECT_EQ(window->project()->imageSet()->bundle()->poses.at(0).center(), kSite);
}

// The tile is a label and not a button, so it is found by its text and clicked in its middle like
// any surface. The title shows that the click led to the same dialog as the "Load images" command.
TEST_F(ImageCommands, TheNewProjectTileOfTheStartPageLoadsImages) {
    start();
    QvStartupView* page = window->view().startupView();
    ASSERT_TRUE(page);
    QLabel* tile = nullptr;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text().contains("Start new project by loading images"))
            tile = label;
    // Ends the test here if the wording has changed, before the null pointer is used.
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->isVisible());
    QString title;
    {
        const auto dialog = expectDialog<QFileDialog>([&](QFileDialog& shown) {
            title = shown.windowTitle();
            shown.reject();
        });
        click(*tile, QPointF(tile->width() / 2.0, tile->height() / 2.0));
    }
    EXPECT_EQ(title, "Load images");
}

TEST_F(ImageCommands, FramesOfAVideoBecomeTheImagesAtTheAskedInterval) {
    const QString clip = folder.filePath("clip.mp4");
    // A generated test picture of 160 x 120 at 30 frames a second; 900 frames make 30 seconds.
    const auto made =
        runTool("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=30", "-frames:v",
                           "900", "-pix_fmt", "yuv420p", clip});
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    const int frames = probeVideo(clip).frames;
    ASSERT_EQ(frames, 900);
    start();
    {
        const auto extraction = expectDialog<VideoExtractorDialog>([&](VideoExtractorDialog& dialog) {
            {
                const auto video = expectFileDialog({clip});
                // The browse button is reached through the parent that it shares with the input
                // line. Its file dialog is answered inside this block, before the other options
                // are set.
                clickOn(*find<QLineEdit>(dialog, "input").parentWidget()->findChild<QPushButton*>());
            }
            chooseEntry(find<QComboBox>(dialog, "mode"), "N-th frame");
            auto& step = find<QSpinBox>(dialog, "nth_frame");
            EXPECT_EQ(step.value(), 15);
            // Selects the proposed 15, so that typing replaces it and doesn't add digits to it.
            step.selectAll();
            typeText(step, "45");
            screenshot(dialog, "video_frame_dialog_in_window");
            clickButton(dialog, "Ok");
        });
        triggerAction(*window, "Extract images from video");
    }
    const QDir output(folder.filePath("clip"));
    const QStringList written = output.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    // Rounds up, as frame 0 counts: (900 + 44) / 45 is 20 in whole numbers, for the frames 0, 45
    // and so on to 855.
    ASSERT_EQ(written.size(), (frames + 44) / 45);
    // Files bear the frame's number in seven digits, so the second is clip-0000045.jpg and the
    // last clip-0000855.jpg. The padding makes the order by name the order in time.
    for (int i = 0; i < written.size(); ++i)
        EXPECT_EQ(written[i], QString("clip-%1.jpg").arg(i * 45, 7, 10, QChar('0')));
    EXPECT_EQ(window->project()->imageSet()->imagePaths().size(), written.size());
    EXPECT_EQ(probeVideo(output.filePath(written.back())).width, 160) << "a frame is a picture of the video's size";

    // Extracting again into a project with images asks first; No keeps the images and the new frames stay on disk.
    const auto before = window->project()->imageSet()->imagePaths();
    {
        const auto extraction = expectDialog<VideoExtractorDialog>([&](VideoExtractorDialog& dialog) {
            const auto video = expectFileDialog({clip});
            clickOn(*find<QLineEdit>(dialog, "input").parentWidget()->findChild<QPushButton*>());
            chooseEntry(find<QComboBox>(dialog, "mode"), "Fps");
            clickButton(dialog, "Ok");
        });
        // Set up beside the extraction's handler, because the question comes within the same
        // action.
        const auto question = expectMessage("This will replace current images", QMessageBox::No);
        triggerAction(*window, "Extract images from video");
    }
    EXPECT_EQ(window->project()->imageSet()->imagePaths(), before);
    // At 30 frames a second, two a second means every 15th frame, 60 in all. Multiples of 45 are
    // multiples of 15 too, so the 20 earlier files have the same names and add nothing to the
    // count.
    EXPECT_EQ(output.entryList({"*.jpg"}).size(), 900 / 15) << "two frames a second, which include the earlier ones";
}

TEST_F(ImageCommands, AStoppedLoadKeepsTheImagesThatWereThere) {
    QImage picture(16, 16, QImage::Format_RGB888);
    picture.fill(Qt::gray);
    QStringList photographs;
    for (int i = 0; i < 300; ++i) {
        photographs << folder.filePath(QString("new/IMG_%1.jpg").arg(i, 4, 10, QChar('0')));
        // The first picture is encoded and the other 299 are copies of it. The folder is made in
        // the same condition, ahead of the save that needs it.
        if (i == 0)
            ASSERT_TRUE(QDir(folder.path()).mkpath("new") && picture.save(photographs.back()));
        else
            ASSERT_TRUE(QFile::copy(photographs.front(), photographs.back()));
    }
    start();
    // Two cameras with poses are the state that has to survive; their paths, base folder and the
    // current folder are noted before the load begins.
    addCameras(*window->project()->imageSet(), {{0, 0, 0}, {10, 0, 0}});
    const QStringList before = window->project()->imageSet()->imagePaths();
    const QString baseBefore = window->project()->imageSet()->baseDirectory().absolutePath();
    const QString current = QDir::currentPath();
    {
        const auto files = expectFileDialog(photographs);
        // The buttons have to be reached while the load is still running, hence the many files.
        // Stop then brings up the question that the next handler answers with Yes.
        const auto progress = expectDialog<MorProgressDialog>([](MorProgressDialog& dialog) {
            clickButton(dialog, "Pause");
            clickButton(dialog, "Stop");
        });
        const auto confirm = expectMessage("Do you really want to stop?", QMessageBox::Yes);
        triggerAction(*window, "Load images");
    }
    EXPECT_EQ(takeJobError(), "The work was stopped. Nothing was changed.");
    EXPECT_EQ(window->project()->imageSet()->imagePaths(), before);
    EXPECT_EQ(window->project()->imageSet()->baseDirectory().absolutePath(), baseBefore);
    EXPECT_EQ(window->project()->imageSet()->bundle()->poses.size(), 2u) << "the orientation stays";
    EXPECT_EQ(QDir::currentPath(), current);
}

TEST_F(ImageCommands, AnUnreadableObservationFileIsReportedAndChangesNothing) {
    start();
    addCameras(*window->project()->imageSet(), {{0, 0, 0}, {10, 0, 0}});
    Bundle& bundle = *window->project()->imageSet()->bundle();
    bundle.ground_control_points_prior[0].name = "A";
    // One point with a single mark at (100, 200), the value that must still be there after the
    // failed load.
    bundle.ground_control_points[0].observations[0].position = {100, 200};
    // The bundle was changed directly and not through a command, so the window has to be told to
    // work out anew which commands are available.
    window->refreshCommands();
    const QString junk = folder.filePath("junk.csv");
    writeBytes(junk, "no observations here\n");
    {
        const auto file = expectFileDialog({junk});
        const auto warning = expectMessage("could be read");
        triggerAction(*window, "Load ground control points observations");
    }
    // at() throws if the point or its mark is gone, so a cleared list fails the test just as a
    // changed position does.
    EXPECT_EQ(bundle.ground_control_points.at(0).observations.at(0).position, Eigen::Vector2d(100, 200));
}

TEST_F(ImageCommands, TheBundleAdjustmentEventRecordsEveryChosenOption) {
    start();
    addCameras(*window->project()->imageSet(), {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // Three images with one switched off make the two counts differ: images_count is 3 and
    // images_enabled 2.
    window->project()->imageSet()->setImagesEnabled({2}, false);
    window->refreshCommands();
    const QVariantMap logged = bundleAdjustmentEvent([](QDialog& popup) {
        setChecked(find<QRadioButton>(popup, "mode_incremental"), true);
        // Opens the further options before they are typed into, as a user would have to.
        clickButton(popup, "Show more");
        typeText(find<QSpinBox>(popup, "maxCpuWorkersSpin"), "1");
        typeText(find<QSpinBox>(popup, "maxFeaturesSpin"), "30000");
        chooseEntry(find<QComboBox>(popup, "featureLevelCombo"), "Extreme");
        chooseEntry(find<QComboBox>(popup, "pairModeCombo"), "Sequential");
        chooseEntry(find<QComboBox>(popup, "telemetryCombo"), "No");
    });
    // The event holds internal values and not the texts on screen: "Extreme" is logged as "ultra",
    // and "No" for telemetry as 1, which must not be read as a yes. The whole map is compared, so
    // an added or missing key fails too.
    EXPECT_EQ(logged, (QVariantMap{{"mode", "incremental"},
                                   {"max_cpu_workers", 1},
                                   {"max_features", 30000},
                                   {"features_level", "ultra"},
                                   {"orientate_with_telemetry", 1},
                                   {"pair_selector", "sequential"},
                                   {"images_count", 3},
                                   {"images_enabled", 2}}));
}

TEST_F(ImageCommands, TheBundleAdjustmentEventOfTheTelemetrySelectorHasItsFlyHeight) {
    start();
    addCameras(*window->project()->imageSet(), {{0, 0, 0}, {10, 0, 0}});
    window->refreshCommands();
    const QVariantMap logged = bundleAdjustmentEvent([](QDialog& popup) {
        clickButton(popup, "Show more");
        chooseEntry(find<QComboBox>(popup, "pairModeCombo"), "Telemetry");
    });
    EXPECT_EQ(logged.value("pair_selector"), "telemetry");
    ASSERT_TRUE(logged.contains("fly_height"));
    EXPECT_EQ(logged.value("fly_height").toDouble(), 0.0);
}

// Three of `beach`'s photographs halved as an editor leaves them: its EXIF copied whole, 4000 x 2250 included.
TEST_F(ImageCommands, ResizedPhotographsAreTheirOwnSizeAndTheWindowSaysSoOnce) {
    SKIP_WITHOUT_TEST_DATA();
    QStringList photographs;
    QDir().mkpath(folder.filePath("resized"));
    for (const char* name : {"DJI_0018.JPG", "DJI_0019.JPG", "DJI_0020.JPG"}) {
        const QString original = testDataPath(QString("beach/photos/") + name);
        photographs << folder.filePath(QString("resized/") + name);
        ASSERT_TRUE(QImage(original).scaled(2000, 1125).save(photographs.back(), "JPG", 90));
        // Runs after the save, because the scaled picture is written anew by Qt; the tags of the
        // original, with its size of 4000 x 2250, are then laid over a file of 2000 x 1125.
        const auto copied =
            runTool("exiftool", {"-overwrite_original", "-TagsFromFile", original, "-all:all", photographs.back()});
        ASSERT_EQ(copied.exitCode, 0) << copied.errors;
    }
    start();
    {
        const auto files = expectFileDialog(photographs);
        const auto note = expectMessage("Photographs whose size is not what their tags say: 3. The first, "
                                        "DJI_0018.JPG, has 2000 × 1125 pixels where its tags say 4000 × 2250");
        // The load also shows the telemetry table and offers an import. Both have to be answered
        // for the action to return, though nothing is checked in them.
        const auto table = expectDialog<ShowTelemetryDialog>([](ShowTelemetryDialog&) {});
        const auto importer =
            expectDialog<LoadTelemetryDialog>([](LoadTelemetryDialog& dialog) { clickButton(dialog, "Skip"); });
        triggerAction(*window, "Load images");
        EXPECT_TRUE(note.wasAnswered());
    }
    const Bundle& bundle = *window->project()->imageSet()->bundle();
    ASSERT_EQ(bundle.views.size(), 3u);
    for (const auto& [id, camera] : bundle.intrinsics_prior) {
        EXPECT_EQ(camera.image_size, QSize(2000, 1125));
        // The size is held twice, beside the camera model and inside it, and both have to follow
        // the pixels.
        EXPECT_EQ(QSize(camera.camera->width(), camera.camera->height()), QSize(2000, 1125));
    }
}

/// On the processed `beach` project named by TOLLVIK_BEACH_SITE (a folder with its "site.qvx"), which it copies.
class TelemetryOnBeach : public ImageCommands {
protected:
    // A skip or a failed ASSERT in SetUp keeps the test's body from running, so the body may rely
    // on an open project with at least one pose prior. Working on a copy leaves the named project
    // as it was.
    void SetUp() override {
        const QString site = qEnvironmentVariable("TOLLVIK_BEACH_SITE");
        if (site.isEmpty())
            GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no processed beach project";
        ASSERT_TRUE(QFile::copy(QDir(site).filePath("site.qvx"), folder.filePath("site.qvx")));
        start({folder.filePath("site.qvx")});
        window->resize(1400, 900);
        ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }, std::chrono::seconds(120)));
        ASSERT_FALSE(bundle().poses_prior.empty());
    }

    // Looked up afresh at each call, so it follows the project if its bundle is replaced.
    Bundle& bundle() const { return *window->project()->imageSet()->bundle(); }
};

TEST_F(TelemetryOnBeach, TheTableEditsAndTheCameraExportReadsBack) {
    // A copy and not a reference, to be compared with the same entry after the edits.
    const BundlePosePrior first = bundle().poses_prior.begin()->second;
    std::map<std::uint64_t, Eigen::Vector3d> centres;
    for (const auto& [id, prior] : bundle().poses_prior)
        centres[id] = prior.center();
    {
        const auto table = expectDialog<ShowTelemetryDialog>([&](ShowTelemetryDialog& dialog) {
            auto& cells = find<QTableWidget>(dialog, "telemetry");
            EXPECT_EQ(cells.rowCount(), int(bundle().poses_prior.size()));
            screenshot(dialog, "telemetry_table_beach");
            const QRect place = cells.visualItemRect(cells.item(0, ShowTelemetryDialog::HeightAboveGround));
            doubleClick(*cells.viewport(), place.center());
            QLineEdit* editor = nullptr;
            // The cell's editor is created by the double click as a child of the viewport, so it
            // is waited for. A failed ASSERT in here leaves just this handler.
            ASSERT_TRUE(waitUntil([&] { return (editor = cells.viewport()->findChild<QLineEdit*>()) != nullptr; }));
            editor->selectAll();
            typeText(*editor, "75.5");
            hitKey(*editor, Qt::Key_Return);
            // Three decimals show that the entry was taken over and formatted anew, and isn't
            // merely the typed text still in the editor.
            ASSERT_TRUE(
                waitUntil([&] { return cells.item(0, ShowTelemetryDialog::HeightAboveGround)->text() == "75.500"; }));
            {
                // Opened from within the table's handler, so its own handler is nested there and
                // set up before the button is clicked.
                const auto offset = expectDialog<TelemetryOffsetDialog>([](TelemetryOffsetDialog& shown) {
                    for (const auto& [name, text] :
                         {std::pair{"forward", "0.12"}, {"rightward", "-0.05"}, {"downward", "0.3"}}) {
                        auto& box = find<QDoubleSpinBox>(shown, name);
                        box.selectAll();
                        typeText(box, text);
                    }
                    clickButton(shown, "Confirm");
                });
                clickButton(dialog, "GPS/INS to camera offset");
            }
            clickButton(dialog, "Close");
        });
        triggerAction(*window, "Telemetry");
    }
    EXPECT_EQ(bundle().poses_prior.begin()->second.height_above_ground_level, 75.5);
    // The height and the offset are stored apart from the measured position, which has to come
    // through both edits unchanged.
    EXPECT_EQ(bundle().poses_prior.begin()->second.position, first.position);
    double largest = 0;
    for (const auto& [id, prior] : bundle().poses_prior) {
        BundlePosePrior carrier = prior;
        // The same pose with a zero offset. What its centre still lies away from the position is
        // not due to the offset and is subtracted before the length is checked.
        carrier.setRelative(0, 0, 0, prior.yaw_relative, prior.pitch_relative, prior.roll_relative);
        const Eigen::Vector3d expected = carrier.center() - prior.position;
        EXPECT_EQ(prior.position_offset, Eigen::Vector3d(0.12, -0.05, 0.3)) << id;
        largest = std::max(largest, (prior.center() - centres.at(id)).norm());
        // The camera's angles turn the offset but keep its length, so one figure fits each camera:
        // the root of 0.0144 + 0.0025 + 0.09, about 0.327 m.
        EXPECT_NEAR((prior.center() - prior.position - expected).norm(), std::hypot(0.12, 0.05, 0.3), 1e-6) << id;
    }
    EXPECT_NEAR(largest, std::hypot(0.12, 0.05, 0.3), 1e-6) << "every camera moves by the lever arm";

    const QString table = folder.filePath("cameras.csv");
    {
        const auto file = expectFileDialog({table});
        triggerAction(*window, "Export camera parameters");
    }
    // Read by Python's csv module, independently of the program's own code. The first line is
    // skipped as the header, and the first four columns come back parted by spaces.
    const auto read = runPython(R"(
import csv, sys
for row in list(csv.reader(open(sys.argv[1], newline=""), delimiter=";"))[1:]:
    print(row[0], row[1], row[2], row[3])
)",
                                {table});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    std::map<QString, Eigen::Vector3d> written;
    for (const QString& line : read.output.split('\n', Qt::SkipEmptyParts)) {
        // Splitting at spaces requires image paths without any, otherwise the coordinates would
        // shift to later fields.
        const QStringList fields = line.split(' ');
        written[fields[0]] = {fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble()};
    }
    int compared = 0;
    // Views that aren't oriented are passed over, as they have no computed centre to compare with.
    for (const auto& [id, view] : bundle().views)
        if (bundle().isViewOriented(id)) {
            const Eigen::Vector3d centre = bundle().poses.at(view.id_pose).center();
            // Half a unit of the third decimal, what rounding to three places may cost, plus a
            // trace for floating-point error. It applies to the worst of the three coordinates,
            // and at() throws if the image is missing from the table.
            EXPECT_LE((written.at(view.image_path) - centre).cwiseAbs().maxCoeff(), 0.0005 + 1e-9) << id;
            ++compared;
        }
    // Makes sure that the loop compared something and didn't pass for want of oriented views.
    EXPECT_GT(compared, 0);
}

} // namespace
