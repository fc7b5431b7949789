#include "main_road_fixture.h"

#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/dof.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/gui/screen.h"
#include "view/popups/processing/batch_processing_dialog.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

using namespace support;

namespace {

/// The jobs of a batch with all steps, each behind its own progress dialog.
enum Step { BundleAdjustment, Orientation, Dense, SurfaceModel, Orthophoto, kSteps };

/// Pauses, resumes and then stops the job of one step, as a user does in its progress dialog.
class Interrupter : public QObject {
public:
    explicit Interrupter(int step) : m_step(step) { m_timer.start(); startTimer(20); }

    bool stopped() const { return m_state == State::Stopped; }
    bool sawPause() const { return m_sawPause; }

protected:
    void timerEvent(QTimerEvent* /*event*/) override {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<MorProgressDialog*>(widget); dialog && dialog->isVisible() &&
                                                                       !m_seen.contains(dialog)) {
                m_seen << dialog;
                if (int(m_seen.size()) - 1 == m_step) {
                    m_current = dialog;
                    m_state = State::Running;
                    m_timer.restart();
                }
            }
        if (!m_current || m_current->isFinished())
            return;
        act();
    }

private:
    enum class State { Waiting, Running, Paused, Resumed, Stopped };

    void act() {
        const auto button = [this](const char* text) -> QAbstractButton& { return findButton(*m_current, text); };
        if (m_state == State::Running && m_timer.elapsed() > 300) {
            clickOn(button("Pause"));
            m_state = State::Paused;
            m_timer.restart();
        } else if (m_state == State::Paused && m_timer.elapsed() > 300) {
            m_sawPause = m_current->message().contains("Paused") || !m_current->isFinished();
            clickOn(button("Resume"));
            m_state = State::Resumed;
            m_timer.restart();
        } else if (m_state == State::Resumed && m_timer.elapsed() > 200) {
            m_state = State::Stopped;
            clickOn(button("Stop"));
        }
    }

    int m_step;
    QList<QObject*> m_seen;
    QPointer<MorProgressDialog> m_current;
    State m_state = State::Waiting;
    QElapsedTimer m_timer;
    bool m_sawPause = false;
};

class Batch : public MainRoad {
protected:
    /// Runs the batch with what its dialog proposes.
    void runBatch() {
        const auto dialog = expectDialog<QvBatchProcessingDialog>([](QvBatchProcessingDialog& batch) {
            screenshot(batch, "batch_dialog");
            EXPECT_EQ(batch.problem(), QvBatchProcessingDialog::Problem::None);
            clickButton(batch, "Run");
        });
        chooseFromMenu("Project", "Batch processing");
    }

    void saveAs(const QString& path) {
        const auto file = expectFileDialog({path});
        chooseFromMenu("Project", "Save as...");
    }

    bool hasAllResults() const {
        const MorvaneProject& project = *window->project();
        return project.imageSet()->hasOrientedImages() && !project.pointClouds().empty() &&
               !project.meshes().empty() && std::dynamic_pointer_cast<MorvaneMeshCloud>(project.meshes().back()) &&
               !project.dofs().empty();
    }
};

TEST_F(Batch, RunsEveryStepWithoutStallingTheWindow) {
    const Flight flight(smallFlight());
    start();
    loadPhotographs(copyPhotographs(flight, "photos"));
    const StallProbe probe;
    QElapsedTimer clock;
    clock.start();
    runBatch();
    std::cout << "batch " << clock.elapsed() << " ms, longest stall " << probe.longestStall().count() << " ms"
              << std::endl;
    EXPECT_TRUE(hasAllResults());
    EXPECT_LT(probe.longestStall(), std::chrono::milliseconds(100));
}

TEST_F(Batch, PausesResumesAndStopsInEachStepAndFinishesOnTheNextRun) {
    const Flight flight({.width = 480, .height = 360, .strips = 2, .photosPerStrip = 3});
    for (int step = BundleAdjustment; step < kSteps; ++step) {
        SCOPED_TRACE(step);
        const QString path = folder.filePath(QString("stopped%1.qvx").arg(step));
        start();
        loadPhotographs(copyPhotographs(flight, QString("photos%1").arg(step)));
        {
            const Interrupter interrupter(step);
            const auto confirm = expectMessage("Do you really want to stop?", QMessageBox::Yes);
            runBatch();
            EXPECT_TRUE(interrupter.stopped());
            EXPECT_TRUE(interrupter.sawPause());
        }
        EXPECT_TRUE(takeJobError().contains("stopped by user"));
        EXPECT_FALSE(hasAllResults());
        saveAs(path);
        window.reset();

        start({path});
        ASSERT_EQ(window->project()->filePath(), path);
        runBatch();
        EXPECT_TRUE(hasAllResults());
        window.reset();
    }
}

} // namespace
