#include "main_road_fixture.h"

#include "orientation/georeferencing/target_orientation.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/gui/screen.h"
#include "support/program/program.h"
#include "support/view/gcp_marking.h"
#include "view/popups/georeferencing/gcp_configuration.h"
#include "view/popups/georeferencing/gcp_configuration_popup.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/processing/batch_processing_dialog.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>

using namespace support;

namespace {

/// The titles of the progress dialogs of the batch's long steps, in their order. On this flight the georeferencing
/// (without ground control points) and the surface model are over before a user could reach their buttons.
const QStringList kStepTitles{"Bundle Adjustment", "Reconstruction", "Calculating Orthophoto"};

/// Pauses, resumes and then stops the job of one step, as a user does in its progress dialog. Every step's job is
/// paused as its dialog appears, before its worker starts, so that no step can end on its own however fast it is or
/// however slow the machine; the steps before the chosen one are resumed as soon as their titles show.
class Interrupter : public QObject {
public:
    explicit Interrupter(QString title) : m_title(std::move(title)) {
        qApp->installEventFilter(this);
        startTimer(1, Qt::PreciseTimer);
    }

    bool stopped() const { return m_stopped; }
    bool sawPause() const { return m_sawPause; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<MorProgressDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && !m_stopped &&
            std::none_of(m_held.begin(), m_held.end(), [dialog](const auto& held) { return held.first == dialog; })) {
            clickOn(findButton(*dialog, "Pause"));
            m_held.append({dialog, dialog->windowTitle()});
        }
        return false;
    }

    void timerEvent(QTimerEvent* /*event*/) override {
        // A job names itself once its worker has begun; until then the dialog has the title it opened with.
        for (const auto& [dialog, openingTitle] : std::as_const(m_held))
            if (dialog && !dialog->isFinished() && dialog->windowTitle() != openingTitle &&
                !m_handled.contains(dialog)) {
                m_handled.append(dialog);
                if (dialog->windowTitle().startsWith(m_title) && !m_stopped)
                    interrupt(*dialog);
                else
                    clickOn(findButton(*dialog, "Resume"));
            }
    }

private:
    /// The chosen step is held: the dialog offers to go on; it goes on, is paused again and stopped while held.
    void interrupt(MorProgressDialog& dialog) {
        m_sawPause = findButton(dialog, "Resume").isVisible();
        clickOn(findButton(dialog, "Resume"));
        clickOn(findButton(dialog, "Pause"));
        m_stopped = true;
        clickOn(findButton(dialog, "Stop"));
    }

    QString m_title;
    QList<std::pair<QPointer<MorProgressDialog>, QString>> m_held;
    QList<QPointer<MorProgressDialog>> m_handled;
    bool m_stopped = false;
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
        return project.imageSet()->hasOrientedImages() && !project.pointClouds().empty() && !project.meshes().empty() &&
               std::dynamic_pointer_cast<MorvaneMeshCloud>(project.meshes().back()) && !project.dofs().empty();
    }
};

/// The steps run beside the window: its event loop keeps turning through each long step. How long the window was held
/// at most is printed; it is a figure of an idle machine (the long trial on real photographs checks it), since on a
/// loaded one the GUI thread also waits for the graphics driver's threads and for workers kept from a processor.
TEST_F(Batch, RunsEveryStepWithoutStallingTheWindow) {
    const Flight flight(smallFlight());
    start();
    loadPhotographs(copyPhotographs(flight, "photos"));
    const StallProbe probe;
    QElapsedTimer clock;
    clock.start();
    runBatch();
    std::cout << "batch " << clock.elapsed() << " ms, longest stall " << probe.longestStall().count() << " ms ("
              << probe.longestWallStall().count() << " ms with the waits for a processor, "
              << probe.longestWork().count() << " ms of it the window's own work)" << std::endl;
    EXPECT_TRUE(hasAllResults());
    for (const QString& step : kStepTitles)
        EXPECT_GT(probe.turnsDuring(step), 0) << step.toStdString();
}

TEST_F(Batch, PausesResumesAndStopsInEachStepAndFinishesOnTheNextRun) {
    const Flight flight({.width = 480, .height = 360, .strips = 2, .photosPerStrip = 3});
    for (int step = 0; step < kStepTitles.size(); ++step) {
        SCOPED_TRACE(kStepTitles[step].toStdString());
        const QString path = folder.filePath(QString("stopped%1.qvx").arg(step));
        start();
        loadPhotographs(copyPhotographs(flight, QString("photos%1").arg(step)));
        {
            const Interrupter interrupter(kStepTitles[step]);
            const auto confirm = expectMessage("Do you really want to stop?", QMessageBox::Yes);
            runBatch();
            EXPECT_TRUE(interrupter.stopped());
            EXPECT_TRUE(interrupter.sawPause());
        }
        EXPECT_TRUE(takeJobError().startsWith("The work was stopped."));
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

/// The georeferencing step alone, on a flight placed by GPS that is 3 m off, after the circles were imported: it
/// finds them where the telemetry puts them, and its scene is the engine's from the adjusted scene.
TEST_F(Batch, ItsGeoreferencingByTargetsIsTheEngines) {
    FlightOptions options = smallFlight();
    options.gpsOffset = {2, -2, 1};
    const Flight flight(options);
    start();
    orient(copyPhotographs(flight, "photos"), true);
    {
        const auto import = expectDialog<LoadGcpDialog>([&](LoadGcpDialog& shown) { importCircleGcps(shown, flight); });
        const auto popup = expectDialogAfterItsOwn<GcpConfigurationPopup>([](GcpConfigurationPopup& dialog) {
            typeText(dialog.configuration().generalParameterBox(), "0.80");
            clickButton(dialog, "Close");
        });
        chooseFromMenu("Georeferencing", "Import ground control points");
        ASSERT_TRUE(import.wasAnswered());
    }
    const MorvaneImageSet::Ptr images = window->project()->imageSet();
    ASSERT_EQ(images->bundle()->ground_control_points_prior.size(), site::marks(site::MarkKind::Circle).size());
    const QByteArray adjusted = digestOf(*images->bundle());
    {
        const auto dialog = expectDialog<QvBatchProcessingDialog>([](QvBatchProcessingDialog& batch) {
            auto& steps = find<QListWidget>(batch);
            for (int row = 0; row < steps.count(); ++row)
                setChecked(*steps.itemWidget(steps.item(row))->findChild<QCheckBox*>(), row == 1);
            EXPECT_TRUE(batch.isOrientationEnabled());
            EXPECT_EQ(batch.problem(), QvBatchProcessingDialog::Problem::None);
            clickButton(batch, "Run");
        });
        chooseFromMenu("Project", "Batch processing");
    }
    const QByteArray inTheWindow = digestOf(*images->bundle());
    EXPECT_NE(inTheWindow, adjusted) << "the targets did not place the scene";
    std::cout << "digest batch georeferencing " << inTheWindow.toStdString() << std::endl;

    Approximator::Root progress;
    ASSERT_TRUE(orientByTargets(images, true, progress));
    EXPECT_EQ(digestOf(*images->bundle()), inTheWindow);
}

} // namespace

namespace {

/// Takes some minutes: run it with TOLLVIK_TEST_DATA and TOLLVIK_LONG_TESTS=1 set. Compares the batch with the same
/// steps in a script, in wall time and in its results.
TEST_F(Batch, OnRealPhotographs) {
    const QString data = qEnvironmentVariable("TOLLVIK_TEST_DATA");
    if (data.isEmpty())
        GTEST_SKIP() << "TOLLVIK_TEST_DATA is not set";
    if (qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS"))
        GTEST_SKIP() << "takes minutes of CPU time; set TOLLVIK_LONG_TESTS=1";
    for (const char* name : {"window", "script"})
        runTool("cp", {"-r", data + "/beach/photos", folder.filePath(name)});
    QStringList photos;
    for (const QFileInfo& file : QDir(folder.filePath("window")).entryInfoList({"*.JPG", "*.jpg"}, QDir::Files))
        photos << file.absoluteFilePath();
    start();
    loadPhotographs(photos);

    int fill = 0;
    int smoothing = 0;
    double resolution = 0;
    const StallProbe probe;
    QElapsedTimer clock;
    clock.start();
    {
        const auto dialog = expectDialog<QvBatchProcessingDialog>([&](QvBatchProcessingDialog& batch) {
            screenshot(batch, "beach_batch_dialog");
            fill = find<QComboBox>(batch, "fillModeCombo").currentData().toInt();
            smoothing = find<QSpinBox>(batch, "smoothingSpin").value();
            resolution = batch.orthophotoOptions()->resolution;
            clickButton(batch, "Run");
        });
        chooseFromMenu("Project", "Batch processing");
    }
    const qint64 batchTime = clock.elapsed();
    ASSERT_TRUE(hasAllResults());
    const MorvaneProject& gui = *window->project();
    const auto& dsm = static_cast<const MorvaneMeshCloud&>(*gui.meshes().back());

    clock.restart();
    const auto script = runScript(QString(R"js(
        project.loadImages('%1');
        project.bundleAdjustment({pairSelection: PairSelection.%2});
        const cloud = project.denseReconstruction({level: ReconstructionLevel.High});
        const dsm = project.calculateDigitalSurfaceModel(cloud, {cellSize: %3, smoothing: %4, fill: %5});
        project.calculateTraditionalOrthophoto(dsm, {resolution: %6 / %3});
    )js")
                                      .arg(folder.filePath("script"))
                                      .arg(gui.imageSet()->hasTelemetry() ? "Telemetry" : "Generic")
                                      .arg(double(dsm.cellSize()), 0, 'g', 17)
                                      .arg(smoothing)
                                      .arg(fill)
                                      .arg(int(std::round(dsm.cellSize() / resolution))));
    std::cout << "beach: batch " << batchTime << " ms, longest stall " << probe.longestStall().count() << " ms ("
              << probe.longestWork().count() << " ms of the window's own work); script " << clock.elapsed() << " ms"
              << std::endl;
    EXPECT_LT(probe.longestWork(), std::chrono::milliseconds(100));
    ASSERT_EQ(script->pointClouds().size(), 1u);
    EXPECT_EQ(digestOf(*gui.pointClouds()[0]), digestOf(*script->pointClouds()[0]));
    EXPECT_EQ(digestOf(dsm), digestOf(*script->meshes()[0]));
    EXPECT_EQ(digestOf(*gui.dofs()[0]), digestOf(*script->dofs()[0]));
}

} // namespace
