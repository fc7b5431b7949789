// The window's processing commands give, to the bit, what their engine functions give when called with the same
// options on the same oriented photographs.
#include "compute/device_list.h"
#include "dense/cloud/dense_cloud.h"
#include "dense/reconstruction.h"
#include "main_road_fixture.h"
#include "ortho/orthophoto_jobs.h"
#include "pointcloud/meshing/mesh_from_cloud.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/mesh_calc_options_popup.h"
#include "view/popups/processing/orthophoto_calc_options_popup.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/popups/processing/surface_reconstruction_widget.h"
#include "view/tabs/images/images_tab.h"
#include "view/widgets/controls/collapsible_group.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <optional>

using namespace support;

namespace {

class ProcessingPipelines : public MainRoad {
protected:
    void SetUp() override {
        MainRoad::SetUp();
        start();
        orient(copyPhotographs(Flight(smallFlight()), "photos"));
    }

    MorvaneProject& project() const { return *window->project(); }
    const MorvaneImageSet::Ptr& images() const { return project().imageSet(); }

    /// The dense options that the reconstruction dialog starts from, on the enabled devices.
    static DenseReconstructionOptionsStereo::Ptr highLevel() {
        auto options = std::make_shared<DenseReconstructionOptionsStereo>(DenseReconstructionOptions::High);
        options->deviceIds = enabledGpuDevices();
        return options;
    }

    /// Answers the reconstruction dialog with its own values, but without a mesh.
    static void chooseTheCloudAlone(ReconstructionOptions& options) {
        setChecked(*find<CollapsibleGroup>(options, "meshSection")
                        .findChild<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly),
                   false);
        clickButton(options, "OK");
    }

    /// Runs the one-step reconstruction from the images tab with the dialog's own values, and returns what they are.
    ReconstructionPlan reconstructInTheWindow() {
        ReconstructionPlan plan{.dense = highLevel()};
        const auto dialog = expectDialog<ReconstructionOptions>([&](ReconstructionOptions& options) {
            EXPECT_TRUE(options.isPointCloudEnabled() && options.isMeshEnabled() && options.isOrthophotoEnabled());
            EXPECT_TRUE(options.isTextureEnabled());
            plan.mesh = MeshFromImagesOptions{.maxTriangles = std::uint64_t(options.maxTriangles()),
                                              .colours = true,
                                              .textureLevel = std::uint64_t(options.textureDownscaleFactor())};
            plan.mesh->surface.deviceIds = enabledGpuDevices();
            plan.mesh->surface.simplificationFactor = SurfaceReconstructionWidget::simplificationFactor(
                find<QSpinBox>(options, "simplificationSpin").value());
            plan.orthophotoResolution = options.desiredResolution();
            clickButton(options, "OK");
        });
        clickOn(findButton(imagesTab(), "Reconstruction"));
        EXPECT_TRUE(dialog.wasAnswered());
        return plan;
    }
};

TEST_F(ProcessingPipelines, TheOneStepReconstructionIsTheEngines) {
    // Both end with the true orthophoto.
    if (!trueOrthophotoError().isEmpty())
        GTEST_SKIP() << "the platform gives no OpenGL surface for the true orthophoto";
    const ReconstructionPlan plan = reconstructInTheWindow();
    ASSERT_EQ(project().pointClouds().size(), 1u);
    ASSERT_EQ(project().meshes().size(), 1u);
    ASSERT_EQ(project().dofs().size(), 1u);

    MorvanePointCloud::Ptr cloud;
    MorvaneMesh::Ptr mesh;
    MorvaneDOF::Ptr orthophoto;
    Approximator::Root progress;
    reconstructFromImages(images(), plan,
                          {.cloud = [&](const MorvanePointCloud::Ptr& made, Approximator::Proxy&) { cloud = made; },
                           .mesh =
                               [&](const MorvaneMesh::Ptr& made, Approximator::Proxy& copy) {
                                   mesh = made;
                                   copy.finish();
                               },
                           .orthophoto = [&](const MorvaneDOF::Ptr& made) { orthophoto = made; }},
                          progress);
    ASSERT_TRUE(cloud && mesh && orthophoto);
    EXPECT_EQ(digestOf(*project().pointClouds()[0]), digestOf(*cloud));
    EXPECT_EQ(digestOf(*project().meshes()[0]), digestOf(*mesh));
    EXPECT_FALSE(mesh->textures().empty());
    EXPECT_EQ(digestOf(*project().dofs()[0]), digestOf(*orthophoto));
}

/// Stopped after its cloud, the reconstruction keeps the cloud in the autosave, whose progress shows only once the
/// stop's message has been answered: never beside it.
TEST_F(ProcessingPipelines, TheAutosaveOfAStoppedReconstructionWaitsForItsMessage) {
    const QString site = folder.filePath("site.qvx");
    {
        const auto saveTo = expectFileDialog({site});
        triggerAction(*window, "Save as...");
    }
    ASSERT_EQ(project().filePath(), site);
    const auto progressOnShow = [] {
        std::vector<MorProgressDialog*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<MorProgressDialog*>(widget); dialog && dialog->isVisible())
                shown.push_back(dialog);
        return shown;
    };
    // The user reads the message for a while, and then closes it.
    std::size_t mostBesideTheMessage = 0;
    QString message;
    bool shownAsError = false;
    int ticksOnShow = 0;
    QTimer reader;
    reader.setInterval(5);
    reader.callOnTimeout([&] {
        const std::vector<MorProgressDialog*> shown = progressOnShow();
        const auto finished = std::ranges::find_if(shown, &MorProgressDialog::isFinished);
        if (finished == shown.end())
            return;
        mostBesideTheMessage = std::max(mostBesideTheMessage, shown.size() - 1);
        if (++ticksOnShow == 40) {
            shownAsError = (*finished)->showsError();
            message = takeJobError();
        }
    });
    reader.start();
    const auto stopAfterTheCloud = expectDialog<MorProgressDialog>([&](MorProgressDialog& dialog) {
        EXPECT_TRUE(waitUntil([&] { return project().pointClouds().size() == 1; }, std::chrono::minutes(10)));
        const auto confirm = expectMessage("really want to stop", QMessageBox::Yes);
        clickButton(dialog, "Stop");
    });
    const auto options = answerWith<ReconstructionOptions>("OK");
    clickOn(findButton(imagesTab(), "Reconstruction"));
    reader.stop();
    ASSERT_EQ(project().pointClouds().size(), 1u);
    EXPECT_EQ(message, "The work was stopped. What was complete before the stop was kept: " +
                           project().pointClouds()[0]->name());
    EXPECT_FALSE(shownAsError);
    EXPECT_EQ(mostBesideTheMessage, 0u) << "another progress beside the message";
    const QString autosaved = folder.filePath("autosave.qvx");
    ASSERT_TRUE(QFile::exists(autosaved));
    EXPECT_EQ(MorvaneProject::load(autosaved)->pointClouds().size(), 1u);
}

/// Watches the bar of every progress dialog that shows: each report that the dialog receives, and whether the bar moved
/// with it. The longest time that the bar stood still is only for information: it depends on the machine's speed.
class BarWatch : public QObject {
public:
    /// A report that advances the work by at least `step` must move the bar.
    explicit BarWatch(double step) : m_step(step) { qApp->installEventFilter(this); }

    int moves() const { return m_moves; }
    int reports() const { return m_reports; }
    /// The reports that advanced the work by a step or more and left the bar where it was, as "from -> to".
    const QStringList& unmoved() const { return m_unmoved; }
    std::chrono::milliseconds longestStill() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_longestStill);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* dialog = qobject_cast<MorProgressDialog*>(watched); dialog && event->type() == QEvent::Show)
            watch(*dialog);
        return false;
    }

private:
    using Clock = std::chrono::steady_clock;

    void watch(MorProgressDialog& dialog) {
        if (std::ranges::find(m_watched, &dialog) != m_watched.end())
            return;
        m_watched.push_back(&dialog);
        auto& bar = find<QProgressBar>(dialog);
        QObject::connect(&dialog, &MorProgressDialog::progressReported, this,
                         [this, &bar](double progress) { onReport(progress, bar.value()); });
    }

    void onReport(double progress, int value) {
        const Clock::time_point now = Clock::now();
        ++m_reports;
        if (value != m_lastValue) {
            ++m_moves;
            m_lastValue = value;
            if (m_lastMove)
                m_longestStill = std::max(m_longestStill, now - *m_lastMove);
            m_lastMove = now;
        } else if (progress - m_lastReport >= m_step) {
            m_unmoved << QString("%1 -> %2").arg(m_lastReport).arg(progress);
        }
        m_lastReport = progress;
    }

    double m_step;
    std::vector<const MorProgressDialog*> m_watched;
    int m_reports = 0;
    int m_moves = 0;
    int m_lastValue = -1;
    double m_lastReport = 0;
    std::optional<Clock::time_point> m_lastMove;
    Clock::duration m_longestStill{};
    QStringList m_unmoved;
};

/// The cloud at the dialog's own level: its bar moves with the work, at every image prepared and every depth map,
/// however long each of them takes on this machine.
TEST_F(ProcessingPipelines, TheBarOfACloudMovesWithEveryDepthMap) {
    const auto photographs = int(images()->imagePaths().size());
    ASSERT_GT(photographs, 0);
    // Every pass of the cloud over the photographs gives each of them more than a hundredth of its share of the whole
    // work: a report that advances the work by that much has at least an image prepared or a depth map behind it.
    BarWatch watch(1.0 / (100.0 * photographs));
    const auto dialog = expectDialog<ReconstructionOptions>(&ProcessingPipelines::chooseTheCloudAlone);
    clickOn(findButton(imagesTab(), "Reconstruction"));
    ASSERT_EQ(project().pointClouds().size(), 1u);
    EXPECT_TRUE(watch.unmoved().isEmpty())
        << "reports that left the bar where it was: " << watch.unmoved().join(", ").toStdString();
    EXPECT_GE(watch.moves(), photographs) << "the depth maps one by one";
    std::cout << "the bar moved " << watch.moves() << " times for " << watch.reports()
              << " reports, and stood still for at most " << watch.longestStill().count() << " ms\n";
}

/// From the cloud of a reconstruction without a mesh: the surface model, its orthophoto and the mesh of the cloud.
TEST_F(ProcessingPipelines, TheOrthophotoAndTheMeshOfACloudAreTheEngines) {
    {
        const auto dialog = expectDialog<ReconstructionOptions>(&ProcessingPipelines::chooseTheCloudAlone);
        clickOn(findButton(imagesTab(), "Reconstruction"));
    }
    ASSERT_EQ(project().pointClouds().size(), 1u);
    const MorvanePointCloud::Ptr cloud = project().pointClouds()[0];
    Approximator::Root denseProgress;
    EXPECT_EQ(digestOf(*cloud), digestOf(*reconstructDenseCloud(images(), highLevel(), denseProgress)));
    {
        const auto dsm = answerWith<QvDsmCalcOptionsPopup>("Calculate");
        chooseFromMenu("Mesh", "Calculate new regular grid mesh (DSM)");
    }
    ASSERT_EQ(project().meshes().size(), 1u);
    const auto dsm = std::dynamic_pointer_cast<MorvaneMeshCloud>(project().meshes()[0]);
    ASSERT_TRUE(dsm);

    OrthophotoCalculationOptions orthophoto{.mesh = dsm};
    {
        const auto popup = expectDialog<QvDofCalcOptionsPopup>([&](QvDofCalcOptionsPopup& dialog) {
            auto& sources = find<QComboBox>(dialog, "sourceCombo");
            chooseEntry(sources, sources.findData(QVariant::fromValue(MorvaneMesh::Ptr(dsm))));
            orthophoto.resolution = dialog.resolution();
            clickButton(dialog, "Calculate");
        });
        chooseFromMenu("Orthophoto", "Calculate new (top-down)");
    }
    ASSERT_EQ(project().dofs().size(), 1u);
    Approximator::Root orthophotoProgress;
    const MorvaneDOF::Ptr direct = calculateOrthophoto(project(), orthophoto, window->csHandler(), orthophotoProgress);
    ASSERT_EQ(project().dofs().size(), 2u);
    EXPECT_EQ(digestOf(*project().dofs()[0]), digestOf(*direct));

    const auto fromTheCloud = [&](QvMeshCalcOptionsPopup& dialog) {
        auto& source = find<QComboBox>(dialog, "sourceCombo");
        chooseEntry(source, source.findText(cloud->name(), Qt::MatchContains));
        ASSERT_FALSE(dialog.isFromImages());
        clickButton(dialog, "Calculate");
    };
    {
        const auto popup = expectDialog<QvMeshCalcOptionsPopup>(fromTheCloud);
        chooseFromMenu("Mesh", "Calculate new full 3D mesh");
    }
    // The same dialog, at the values that it remembered, fills records of the test's own.
    MeshFromCloud objects(images());
    {
        QvMeshCalcOptionsPopup popup(*window, objects.calculation, objects.simplification, objects.texturizer,
                                     objects.sampling, objects.normals, nullptr);
        const auto answer = expectDialog<QvMeshCalcOptionsPopup>(fromTheCloud);
        ASSERT_EQ(popup.exec(), QDialog::Accepted);
    }
    ASSERT_EQ(project().meshes().size(), 2u);
    ASSERT_TRUE(cloud->hasNormals()) << "else the normals' sample is random";
    Approximator::Root meshProgress;
    EXPECT_EQ(digestOf(*project().meshes()[1]), digestOf(*meshFromCloud(objects, meshProgress)));
}

TEST_F(ProcessingPipelines, TheMeshFromThePhotographsIsTheEngines) {
    MeshFromImagesOptions options{.colours = true};
    {
        const auto popup = expectDialog<QvMeshCalcOptionsPopup>([&](QvMeshCalcOptionsPopup& dialog) {
            auto& source = find<QComboBox>(dialog, "sourceCombo");
            chooseEntry(source, source.findText("From images", Qt::MatchContains));
            ASSERT_TRUE(dialog.isFromImages());
            options.depthMaps = std::make_shared<DenseReconstructionOptionsStereo>(dialog.level());
            options.maxTriangles = std::uint64_t(dialog.maxTriangles());
            options.surface.simplificationFactor =
                SurfaceReconstructionWidget::simplificationFactor(find<QSpinBox>(dialog, "simplificationSpin").value());
            if (dialog.isTextureEnabled())
                options.textureLevel = std::uint64_t(dialog.textureDownscaleFactor());
            clickButton(dialog, "Calculate");
        });
        chooseFromMenu("Mesh", "Calculate new full 3D mesh");
    }
    ASSERT_EQ(project().meshes().size(), 1u);
    options.depthMaps->deviceIds = enabledGpuDevices();
    options.surface.deviceIds = enabledGpuDevices();
    Approximator::Root progress;
    EXPECT_EQ(digestOf(*project().meshes()[0]), digestOf(*meshFromImages(images(), options, progress)));
    EXPECT_TRUE(QFile::exists(images()->baseDirectory().filePath("Qvproject/results")));
}

} // namespace
