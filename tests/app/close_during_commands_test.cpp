#include "main_road_fixture.h"

#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/tabs/images/images_tab.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QTimer>

using namespace support;

namespace {

/// How the window must be after it was closed during a command.
struct Answer {
    QMessageBox::StandardButton button;
    bool windowStays;
};

constexpr int kCloudReach = 600;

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

    /// Closes the window, as its title bar's button does, once a job of the window is running, and answers the save
    /// question with `answer`.
    void closeWhileRunning(QMessageBox::StandardButton answer) {
        auto* timer = new QTimer(window.get());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, window.get(), [this, timer, answer] {
            const auto dialogs = window->findChildren<MorProgressDialog*>();
            const bool running = std::any_of(dialogs.begin(), dialogs.end(), [](const MorProgressDialog* dialog) {
                return dialog->isVisible() && !dialog->isFinished();
            });
            if (!running)
                return;
            timer->stop();
            timer->deleteLater();
            const auto question = answerSaveQuestion(answer);
            closed = window->close();
            ++closings;
        });
        timer->start();
    }

    void closeDuring(const std::function<void()>& prepare, const std::function<void()>& run);
    void orient();

    bool closed = false;
    int closings = 0;
};

const Answer kAnswers[] = {{QMessageBox::Yes, false}, {QMessageBox::No, false}, {QMessageBox::Cancel, true}};

/// The window closed during a command with each answer: the project on disk then holds everything it held before the
/// command, the window stays only on Cancel, and the command still ends without an error. `prepare` takes the project
/// to what the command needs; it is saved then. `run` starts the command as a user does and returns when it has ended.
void CloseDuringCommands::closeDuring(const std::function<void()>& prepare, const std::function<void()>& run) {
    const Flight flight(smallFlight());
    const QStringList photographs = copyPhotographs(flight, "photos");
    for (const Answer& answer : kAnswers) {
        SCOPED_TRACE("answered " + std::to_string(answer.button));
        startOnSavedPhotographs(photographs);
        prepare();
        triggerAction(*window, "Save");
        const MorvaneProject& before = *window->project();
        const bool oriented = before.imageSet()->hasOrientedImages();
        const std::size_t meshes = before.meshes().size();
        closings = 0;
        closeWhileRunning(answer.button);
        run();
        EXPECT_EQ(closings, 1) << "the command ran no job";
        EXPECT_EQ(closed, !answer.windowStays);
        EXPECT_EQ(window->isVisible(), answer.windowStays);
        EXPECT_EQ(takeJobError(), "");

        const auto reloaded = MorvaneProject::load(site());
        EXPECT_EQ(reloaded->imageSet()->imagePaths().size(), photographs.size());
        EXPECT_EQ(reloaded->imageSet()->hasOrientedImages(), oriented);
        EXPECT_EQ(reloaded->meshes().size(), meshes);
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

TEST_F(CloseDuringCommands, Orientation) {
    closeDuring([] {}, [this] { orient(); });
}

TEST_F(CloseDuringCommands, Save) {
    closeDuring([] {}, [this] { triggerAction(*window, "Save"); });
}

/// The dense cloud, the mesh and the orthophoto, one after the other.
TEST_F(CloseDuringCommands, Reconstruction) {
    closeDuring([this] { orient(); },
                [this] {
                    const auto options = answerWith<ReconstructionOptions>("OK");
                    clickOn(findButton(imagesTab(), "Reconstruction"));
                });
}

} // namespace
