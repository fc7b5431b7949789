#include "main_road_fixture.h"

#include "io/object_files.h"
#include "project/mesh/mesh.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/video/video_files.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/popups/processing/batch_processing_dialog.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/popups/recorder/recorder.h"
#include "view/popups/recorder/recorder_settings.h"
#include "view/tabs/images/images_tab.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <span>

using namespace support;

namespace {

/// How the window must be after it was closed during a command.
struct Answer {
    QMessageBox::StandardButton button;
    bool windowStays;
};

const Answer kAnswers[] = {{QMessageBox::Yes, false}, {QMessageBox::No, false}, {QMessageBox::Cancel, true}};

constexpr int kCloudReach = 600;
/// Few frames: each draws the whole cloud.
constexpr int kVideoFrameRate = 5;

/// A long command as a user starts it. `prepare` takes the project to what the command needs, and is saved then;
/// `run` starts the command and returns when it has ended; `isRunning` tells when the window is to be closed, which
/// is while a job of the window runs unless said otherwise.
struct Command {
    std::function<void()> prepare = [] {};
    std::function<void()> run;
    std::function<bool()> isRunning = {};
    /// A command that changes nothing in the project and runs no job of the window, which then closes without a
    /// question.
    bool asksNothing = false;
    /// The error that the command's job ends with; none unless said otherwise.
    std::function<QString()> error = [] { return QString(); };
};

class CloseDuringCommands : public MainRoad {
protected:
    /// The photographs of the small flight, not yet oriented, and a cloud large enough that saving it takes a while,
    /// in a project saved to `site.qvx`.
    void startOnSavedPhotographs(const QStringList& photographs) {
        start();
        loadPhotographs(photographs);
        window->project()->addPointCloud(gridCloud(kCloudReach));
        const auto saveTo = expectFileDialog({site()});
        triggerAction(*window, "Save as...");
        ASSERT_EQ(window->project()->filePath(), site());
    }

    QString site() const { return folder.filePath("site.qvx"); }

    static bool jobRunning() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<MorProgressDialog*>(widget);
                dialog && dialog->isVisible() && !dialog->isFinished())
                return true;
        return false;
    }

    /// Closes the window, as its title bar's button does, once the command runs, and answers the save question with
    /// `answer`, or expects none for `QMessageBox::NoButton`.
    void closeWhileRunning(QMessageBox::StandardButton answer, const std::function<bool()>& isRunning) {
        auto* timer = new QTimer(window.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, window.get(), [this, timer, answer, isRunning] {
            if (!isRunning())
                return;
            timer->stop();
            timer->deleteLater();
            if (answer == QMessageBox::NoButton) {
                closed = window->close();
            } else {
                const auto question = answerSaveQuestion(answer);
                closed = window->close();
            }
            ++closings;
        });
        timer->start();
    }

    /// Closes the dialog of a job that failed as the user does, once its error is on show, and keeps the error in
    /// `jobError`: a command that had made results before the failure waits for that before it saves them.
    void answerJobErrors() {
        auto* timer = new QTimer(window.get());
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, window.get(), [this] {
            if (const QString error = takeJobError(); !error.isEmpty())
                jobError = error;
        });
        timer->start();
    }

    void closeDuring(const Command& command);
    void orient();
    QvRenderAreaRecorder& openRecorderWithAPath();

    bool closed = false;
    int closings = 0;
    QString jobError;
};

/// The window closed during a command with each answer: the project on disk then holds everything it held before the
/// command, the window stays only on Cancel, and the command still ends as it would have, without an error unless the
/// command says otherwise.
void CloseDuringCommands::closeDuring(const Command& command) {
    const Flight flight(smallFlight());
    const QStringList photographs = copyPhotographs(flight, "photos");
    const Answer noQuestion[] = {{QMessageBox::NoButton, false}};
    for (const Answer& answer : command.asksNothing ? std::span<const Answer>(noQuestion) : std::span(kAnswers)) {
        SCOPED_TRACE("answered " + std::to_string(answer.button));
        startOnSavedPhotographs(photographs);
        command.prepare();
        triggerAction(*window, "Save");
        const MorvaneProject& before = *window->project();
        const bool oriented = before.imageSet()->hasOrientedImages();
        const std::size_t clouds = before.pointClouds().size();
        const std::size_t meshes = before.meshes().size();
        const std::size_t orthophotos = before.dofs().size();
        const std::size_t paths = before.cameraPaths().size();
        closings = 0;
        jobError.clear();
        closeWhileRunning(answer.button, command.isRunning ? command.isRunning : jobRunning);
        answerJobErrors();
        command.run();
        EXPECT_EQ(closings, 1) << "the command never ran";
        EXPECT_EQ(closed, !answer.windowStays);
        EXPECT_EQ(window->isVisible(), answer.windowStays);
        EXPECT_EQ(jobError + takeJobError(), command.error());

        const auto reloaded = MorvaneProject::load(site());
        EXPECT_EQ(reloaded->imageSet()->imagePaths().size(), photographs.size());
        EXPECT_EQ(reloaded->imageSet()->hasOrientedImages(), oriented);
        EXPECT_EQ(reloaded->pointClouds().size(), clouds);
        EXPECT_EQ(reloaded->meshes().size(), meshes);
        EXPECT_EQ(reloaded->dofs().size(), orthophotos);
        EXPECT_EQ(reloaded->cameraPaths().size(), paths);
        ASSERT_FALSE(reloaded->pointClouds().empty());
        EXPECT_EQ(reloaded->pointClouds()[0]->size(), gridCloud(kCloudReach)->size());
        if (answer.windowStays) {
            EXPECT_EQ(window->project()->filePath(), site());
        }
        window.reset();
        QFile::remove(site());
    }
}

void CloseDuringCommands::orient() {
    const auto options = answerWith<QvBundleAdjustmentOptions>("Ok");
    clickOn(findButton(imagesTab(), "Bundle Adjustment"));
}

/// The 3D view on the project's cloud and its recorder, with a path of two key frames.
QvRenderAreaRecorder& CloseDuringCommands::openRecorderWithAPath() {
    showTab(*window->findChild<QTabWidget*>("tabs"), "Point clouds");
    QvRenderArea& view = *window->renderArea();
    settle(view);
    clickButton(view, "Recorder");
    auto& recorder = *window->findChild<QvRenderAreaRecorder*>();
    EXPECT_TRUE(waitUntil([&] { return recorder.isVisible(); }));
    clickButton(recorder, "Add");
    wheel(view, 5);
    clickButton(recorder, "Add");
    typeText(*recorder.findChild<QSpinBox*>(), "2");
    return recorder;
}

TEST_F(CloseDuringCommands, Orientation) {
    closeDuring({.run = [this] { orient(); }});
}

TEST_F(CloseDuringCommands, Save) {
    closeDuring({.run = [this] { triggerAction(*window, "Save"); }});
}

/// The dense cloud, the mesh and the orthophoto, one after the other.
TEST_F(CloseDuringCommands, Reconstruction) {
    closeDuring({.prepare = [this] { orient(); },
                 .run =
                     [this] {
                         const auto options = answerWith<ReconstructionOptions>("OK");
                         clickOn(findButton(imagesTab(), "Reconstruction"));
                     },
                 .error = trueOrthophotoError});
}

TEST_F(CloseDuringCommands, SurfaceModel) {
    closeDuring({.run = [this] {
        const auto options = answerWith<QvDsmCalcOptionsPopup>("Calculate");
        triggerAction(*window, "Calculate new regular grid mesh (DSM)");
    }});
}

/// Every step from the orientation to the orthophoto.
TEST_F(CloseDuringCommands, Batch) {
    closeDuring({.run = [this] {
        const auto dialog = answerWith<QvBatchProcessingDialog>("Run");
        triggerAction(*window, "Batch processing");
    }});
}

TEST_F(CloseDuringCommands, Import) {
    const QString cloudFile = folder.filePath("imported.las");
    closeDuring({.prepare =
                     [&] {
                         if (QFile::exists(cloudFile))
                             return;
                         Approximator::Root progress;
                         saveWithFormat(*pointCloudFormatForExtension(cloudFile), *gridCloud(kCloudReach), cloudFile,
                                        progress, window->csHandler());
                     },
                 .run =
                     [&] {
                         const auto file = expectFileDialog({cloudFile});
                         triggerAction(*window, "Load Point Cloud");
                     }});
}

/// The exported file is whole, whatever the answer.
TEST_F(CloseDuringCommands, Export) {
    const QString cloudFile = folder.filePath("exported.las");
    closeDuring({.run = [&] {
        QFile::remove(cloudFile);
        const auto file = expectFileDialog({cloudFile});
        const auto options = answerWith<LoadSaveDialog>("OK");
        triggerAction(*window, "Save point cloud as...");
        Approximator::Root progress;
        const auto exported =
            loadPointCloud(*pointCloudFormatForExtension(cloudFile), cloudFile, progress, window->csHandler());
        EXPECT_EQ(exported->size(), gridCloud(kCloudReach)->size());
    }});
}

/// The video is made to its end, whatever the answer: the window's view lives until the window goes.
TEST_F(CloseDuringCommands, VideoRecording) {
    SKIP_WITHOUT_OPEN_GL();
    const QString video = folder.filePath("flight.mp4");
    QPointer<QvRenderAreaRecorder> recorder;
    const auto progressText = [&] { return recorder ? recorder->findChild<QProgressBar*>()->text() : QString(); };
    const auto progressValue = [&] { return recorder ? recorder->findChild<QProgressBar*>()->value() : -1; };
    closeDuring({.prepare = [&] { recorder = &openRecorderWithAPath(); },
                 .run =
                     [&] {
                         QFile::remove(video);
                         const auto settings = expectDialog<QvRenderAreaRecorderSettings>([&](QDialog& dialog) {
                             const auto file = expectFileDialog({video});
                             clickButton(dialog, "Browse");
                             typeText(find<QSpinBox>(dialog), QString::number(kVideoFrameRate));
                             clickButton(dialog, "Confirm");
                         });
                         clickButton(*recorder, "Record");
                         ASSERT_TRUE(waitUntilWhileAdvancing([&] { return progressText() == "Completed"; },
                                                             [&] { return progressValue(); }))
                             << progressText().toStdString() << " at " << progressValue();
                         EXPECT_EQ(probeVideo(video).frames, 2 * kVideoFrameRate);
                     },
                 .isRunning = [&] { return progressText() == "Recording..."; },
                 .asksNothing = true});
}

} // namespace
