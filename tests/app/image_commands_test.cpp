#include "core/settings/setting.h"
#include "support/video/video_files.h"
#include "view/popups/images/show_telemetry_dialog.h"
#include "view/popups/images/telemetry_offset_dialog.h"
#include "view/popups/images/video_extractor_dialog.h"
#include "view/widgets/widget_settings.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

using namespace support;

namespace {

class ImageCommands : public WindowFixture {
protected:
    ImageCommands() {
        for (const QString& purpose : QStringList{"project", "images", "video", WidgetSettings::kAnyPurpose})
            WidgetSettings::kLastFolder.arg(purpose).remove();
    }

    /// Where the next file dialog starts; it is cancelled.
    ExpectedDialog expectStartFolder(QString* shown) {
        return expectDialog<QFileDialog>([shown](QFileDialog& dialog) {
            *shown = dialog.directory().absolutePath();
            dialog.reject();
        });
    }
};

TEST_F(ImageCommands, FileDialogsOfANewProjectNeverStartInItsTemporaryFolder) {
    start();
    const QString temporary = QDir::currentPath();
    QString shown;
    for (const QString& action : QStringList{"Open", "Save as...", "Load images"}) {
        SCOPED_TRACE(action.toStdString());
        const auto dialog = expectStartFolder(&shown);
        triggerAction(*window, action);
        EXPECT_EQ(shown, QDir::homePath());
        EXPECT_NE(shown, temporary);
    }
    EXPECT_EQ(QDir::currentPath(), temporary) << "the temporary folder stays the current one";

    WidgetSettings::kLastFolder.arg("project").setValue(folder.path());
    const auto dialog = expectStartFolder(&shown);
    triggerAction(*window, "Open");
    EXPECT_EQ(shown, folder.path());
}

TEST_F(ImageCommands, FramesOfAVideoBecomeTheImagesAtTheAskedInterval) {
    const QString clip = folder.filePath("clip.mp4");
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
                clickOn(*find<QLineEdit>(dialog, "input").parentWidget()->findChild<QPushButton*>());
            }
            chooseEntry(find<QComboBox>(dialog, "mode"), "N-th frame");
            auto& step = find<QSpinBox>(dialog, "nth_frame");
            EXPECT_EQ(step.value(), 15);
            step.selectAll();
            typeText(step, "45");
            screenshot(dialog, "video_frame_dialog_in_window");
            clickButton(dialog, "Ok");
        });
        triggerAction(*window, "Extract images from video");
    }
    const QDir output(folder.filePath("clip"));
    const QStringList written = output.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), (frames + 44) / 45);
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
        const auto question = expectMessage("This will replace current images", QMessageBox::No);
        triggerAction(*window, "Extract images from video");
    }
    EXPECT_EQ(window->project()->imageSet()->imagePaths(), before);
    EXPECT_EQ(output.entryList({"*.jpg"}).size(), 900 / 15) << "two frames a second, which include the earlier ones";
}

TEST_F(ImageCommands, AnUnreadableObservationFileIsReportedAndChangesNothing) {
    start();
    addCameras(*window->project()->imageSet(), {{0, 0, 0}, {10, 0, 0}});
    Bundle& bundle = *window->project()->imageSet()->bundle();
    bundle.ground_control_points_prior[0].name = "A";
    bundle.ground_control_points[0].observations[0].position = {100, 200};
    window->refreshCommands();
    const QString junk = folder.filePath("junk.csv");
    writeBytes(junk, "no observations here\n");
    {
        const auto file = expectFileDialog({junk});
        const auto warning = expectMessage("could be read");
        triggerAction(*window, "Load ground control points observations");
    }
    EXPECT_EQ(bundle.ground_control_points.at(0).observations.at(0).position, Eigen::Vector2d(100, 200));
}

} // namespace
