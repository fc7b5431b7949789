/*
 * Checks the batch processing dialog: which combinations of steps it refuses, what it preselects
 * from the project, how the Tab key moves through it, and that running leaves the stored settings
 * alone. A fixture turns a short description of a project into a real one and opens the dialog on
 * it with the records of the steps. Most of the rules are covered by a table, in which each entry
 * names a project state, a change made by the user, and the problem and message that should
 * follow. Each test prepares the fixture before opening the dialog, which looks at the project to
 * choose its initial steps.
 */
#include "core/settings/application_settings.h"
#include "core/settings/setting.h"
#include "dense/dense_reconstruction_options.h"
#include "image/camera/pinhole.h"
#include "mesh/mesh_calculation.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "option_cases.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"
#include "support/host/fake_host.h"
#include "view/popups/processing/batch_processing_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

using namespace support;

namespace {

using Problem = QvBatchProcessingDialog::Problem;
// Positions of the steps in the dialog's list, which have to match its order. The enum is unscoped
// so that its values convert to the int rows taken by rowBox() and by the lists of rows to untick.
enum Row { BundleAdjustmentRow, OrientationRow, DenseRow, MeshRow, OrthophotoRow };

/// The project as the dialog finds it.
struct ProjectState {
    // Gives the bundle a solved pose, after which the dialog opens with bundle adjustment and
    // orientation unticked. The cases set fields by designated initialisers, which must follow the
    // order of declaration here.
    bool oriented = false;
    // Marks the bundle as being in a local frame, where orientation depends on the number of
    // targets.
    bool local = false;
    /// AprilTag targets that take part in the adjustment.
    int aprilTags = 0;
    // A cloud already in the project, which lets the surface model run with dense reconstruction
    // switched off.
    bool withCloud = false;
    /// A mesh of the project without a texture, of which no orthophoto can be made.
    bool withUntexturedMesh = false;
};

// The smallest scene that counts as oriented: one view, pose and intrinsic, all under id 0 so that
// the view's references resolve.
void orient(Bundle& bundle) {
    bundle.views[0] = View{.image_path = "a.jpg", .id_view = 0, .id_pose = 0, .id_intrinsic = 0};
    bundle.poses[0] = multiview::Pose3(Eigen::Matrix3d::Identity(), Eigen::Vector3d(0, 0, 50));
    bundle.intrinsics[0].camera = std::make_shared<Pinhole>(100, 80, 90, 50, 40);
}

/// A project in a given state, and the records of the batch's steps.
struct BatchFixture {
    // Call once, before open().
    void prepare(const ProjectState& state) {
        Bundle& bundle = *host.currentProject->imageSet()->bundle();
        if (state.oriented)
            orient(bundle);
        bundle.local = state.local;
        // Runs one round more than the number asked for, and the extra target is the validation
        // point. With aprilTags = 2, targets 0 and 1 take part and target 2 does not. A dialog
        // counting all three would wrongly accept the case that has to fail, as three
        // participating targets are enough.
        for (int target = 0; target < state.aprilTags + 1; ++target) {
            BundleGroundControlPointPrior prior;
            prior.parameters = std::make_shared<AprilTagGCPParameters>();
            prior.control = target == state.aprilTags; // one validation point, which does not count
            bundle.ground_control_points_prior[std::uint64_t(target)] = prior;
        }
        if (state.withCloud)
            addToProject(*host.currentProject, {makeCloud("cloud", true)});
        if (state.withUntexturedMesh)
            addToProject(*host.currentProject, {}, {makeMesh("bare", true)});
    }

    // The dialog works on the project and records of this fixture, so tests declare the fixture
    // first and the dialog is destroyed before it.
    std::unique_ptr<QvBatchProcessingDialog> open() {
        auto dialog = std::make_unique<QvBatchProcessingDialog>(
            host.csHandler(), host.currentProject,
            BatchRecords{bundleAdjustment, dense, dsm, mesh, simplification, texturing, sampling, normals});
        show(*dialog);
        return dialog;
    }

    // The tick box is not part of the list item but sits in the widget placed on that row, so the
    // row must exist and have such a widget.
    static QCheckBox& rowBox(QvBatchProcessingDialog& dialog, int row) {
        return find<QCheckBox>(*dialog.stepList()->itemWidget(dialog.stepList()->item(row)));
    }

    FakeHost host;
    MorBundleAdjustmentOptions bundleAdjustment;
    DenseReconstructionOptions::Ptr dense;
    MorDsmCalculation::Options dsm;
    MeshCalculation mesh{QDir::temp()};
    MeshSimplification simplification;
    std::shared_ptr<MeshTexturizer> texturing = std::make_shared<MeshTexturizer>();
    PointCloudRandomSampling sampling;
    CloudNormalsCalculator normals;
};

// One entry of the rule table. The message is only a part of the expected text, so the dialog may
// say more around it.
struct RuleCase {
    const char* name;
    ProjectState state;
    /// What the user changes, with real events.
    std::function<void(QvBatchProcessingDialog&)> change;
    Problem problem;
    const char* message;
};

TEST(BatchDialog, ChecksItsStepsInTheOrderOfTheRules) {
    const auto untick = [](std::vector<int> rows) {
        // Captures the rows by value, because the returned function runs long after the parameter
        // is gone.
        return [rows](QvBatchProcessingDialog& dialog) {
            for (const int row : rows)
                setChecked(BatchFixture::rowBox(dialog, row), false);
        };
    };
    const auto fullMesh = [](QvBatchProcessingDialog& dialog) {
        QListWidget& steps = *dialog.stepList();
        // The step has to be selected first, as its options come on show with it. The item's
        // rectangle is in viewport coordinates, which is why the viewport receives the click.
        click(*steps.viewport(), QRectF(steps.visualItemRect(steps.item(MeshRow))).center());
        clickButton(dialog, "Full 3D mesh");
    };
    // Several entries differ in a single point to separate neighbouring rules. Unticking dense
    // reconstruction is an error without a cloud and fine with one. Unticking the mesh step
    // reports a missing source in a project without a mesh, but an error in the orthophoto options
    // when an untextured mesh exists.
    const std::vector<RuleCase> cases{
        {"NoSteps", {}, untick({0, 1, 2, 3, 4}), Problem::NoSteps, "No processing steps enabled"},
        {"OrientationWithoutScene",
         {},
         untick({BundleAdjustmentRow}),
         Problem::OrientationWithoutScene,
         "Cannot run orientation if bundle adjustment"},
        {"OrientationInLocalFrame",
         {.oriented = true, .local = true, .aprilTags = 2},
         [](QvBatchProcessingDialog& dialog) { setChecked(BatchFixture::rowBox(dialog, OrientationRow), true); },
         Problem::OrientationInLocalFrame,
         "GCP data is in local coordinate system"},
        {"DenseWithoutScene",
         {},
         untick({BundleAdjustmentRow, OrientationRow}),
         Problem::DenseWithoutScene,
         "Cannot run dense reconstruction if bundle adjustment"},
        {"DsmWithoutCloud",
         {.oriented = true},
         untick({DenseRow}),
         Problem::DsmWithoutCloud,
         "Cannot run regular grid mesh calculation"},
        {"MeshWithoutCloud",
         {.oriented = true},
         [&](QvBatchProcessingDialog& dialog) {
             // With the full mesh chosen, the missing cloud is reported by the mesh rule. The
             // default surface model would give DsmWithoutCloud for the same unticked step.
             fullMesh(dialog);
             setChecked(BatchFixture::rowBox(dialog, DenseRow), false);
         },
         Problem::MeshWithoutCloud,
         "Cannot run full 3D mesh calculation"},
        {"OrthophotoWithoutSource",
         {.oriented = true},
         untick({MeshRow}),
         Problem::OrthophotoWithoutSource,
         "out of a mesh from mesh calculation step because it is not enabled"},
        {"OrthophotoOfUntexturedMesh",
         {.oriented = true},
         [&](QvBatchProcessingDialog& dialog) {
             // The texture box belongs to the options of the full mesh, so that kind is chosen
             // before the box is unticked.
             fullMesh(dialog);
             setChecked(find<QCheckBox>(find<QWidget>(dialog, "cloudMeshOptions"), "textureCheck"), false);
         },
         Problem::OrthophotoOfUntexturedMesh,
         "it will produce a mesh without texture"},
        {"OrthophotoOptions",
         {.oriented = true, .withUntexturedMesh = true},
         untick({MeshRow}),
         Problem::OrthophotoOptions,
         "Orthophoto calculation step has an error"},
        {"LocalFrameWithThreeTargetsIsFine",
         {.oriented = true, .local = true, .aprilTags = 3},
         [](QvBatchProcessingDialog& dialog) { setChecked(BatchFixture::rowBox(dialog, OrientationRow), true); },
         Problem::None,
         ""},
        {"AValidChain", {.oriented = true}, [](QvBatchProcessingDialog&) {}, Problem::None, ""},
        {"ACloudOfTheProjectServesTheSurfaceModel",
         {.oriented = true, .withCloud = true},
         untick({DenseRow}),
         Problem::None,
         ""},
    };
    for (const RuleCase& rule : cases) {
        SCOPED_TRACE(rule.name);
        // A new project and dialog for each rule, so no change carries over to the next.
        BatchFixture fixture;
        fixture.prepare(rule.state);
        const auto dialog = fixture.open();
        try {
            rule.change(*dialog);
        } catch (const std::exception& error) {
            // An exception from the simulated input would otherwise end the test and hide the
            // remaining rules. It is recorded as a failure of this rule alone.
            ADD_FAILURE() << error.what();
            continue;
        }
        // The problem, the Run button and the error label have to agree: the button is enabled
        // exactly when there is no problem, and the label is visible exactly when there is one.
        EXPECT_EQ(dialog->problem(), rule.problem);
        EXPECT_EQ(dialog->runButton()->isEnabled(), rule.problem == Problem::None);
        const auto& error = find<QLabel>(*dialog, "error");
        EXPECT_EQ(error.isVisible(), rule.problem != Problem::None);
        EXPECT_TRUE(error.text().contains(rule.message)) << error.text().toStdString();
    }
}

TEST(BatchDialog, StartsFromWhatTheProjectHasAndAsksBeforeOrientingAgain) {
    BatchFixture fixture;
    fixture.prepare({.oriented = true, .local = true, .aprilTags = 3});
    const auto dialog = fixture.open();
    EXPECT_FALSE(BatchFixture::rowBox(*dialog, BundleAdjustmentRow).isChecked());
    EXPECT_FALSE(BatchFixture::rowBox(*dialog, OrientationRow).isChecked());
    // With the scene already oriented, the dialog starts at the first step that still has work to
    // do.
    EXPECT_EQ(dialog->stepList()->currentRow(), DenseRow);
    {
        // The answer is arranged before the box is ticked, because the question appears while that
        // click is being handled.
        const auto question = expectDialog<QMessageBox>([](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains("Are you sure you want to rerun bundle adjustment"));
            clickButton(box, "Cancel");
        });
        setChecked(BatchFixture::rowBox(*dialog, BundleAdjustmentRow), true);
    }
    // Cancelling the question takes the tick back, so the existing orientation is not recomputed.
    EXPECT_FALSE(BatchFixture::rowBox(*dialog, BundleAdjustmentRow).isChecked());
    // By default the mesh step makes a surface model and not a full mesh, and both it and the
    // orthophoto take their input from the step before.
    EXPECT_TRUE(dialog->isDsmEnabled() && !dialog->isMeshEnabled());
    EXPECT_TRUE(dialog->isDsmFromPreviousStep() && dialog->isOrthophotoFromPreviousStep());
}

// The Tab key went from the list of steps to the options of the step on show and then back to the steps' boxes,
// which the list took after the options. It goes down the steps and their boxes first, then the options, whichever step
// is on show.
TEST(BatchDialog, TheTabKeyGoesThroughTheStepsBeforeTheirOptions) {
    BatchFixture fixture;
    fixture.prepare({});
    const auto dialog = fixture.open();
    // The first, a middle and the last step, each with its own options on show.
    for (const int row : {BundleAdjustmentRow, DenseRow, OrthophotoRow}) {
        SCOPED_TRACE(row);
        click(*dialog->stepList()->viewport(),
              QRectF(dialog->stepList()->visualItemRect(dialog->stepList()->item(row))).center());
        ASSERT_EQ(dialog->stepList()->currentRow(), row);
        // One step back is accepted. A second one fails the check, and the steps found are printed
        // as the message.
        const QStringList back = tabStepsBack(*dialog);
        EXPECT_LE(back.size(), 1) << back.join("\n").toStdString();
    }
}

TEST(BatchDialog, RunningChangesNoSetting) {
    BatchFixture fixture;
    fixture.prepare({.oriented = true});
    // The program reads its settings at the start, which gives it a client id once; the dialog adds nothing to that.
    ApplicationSettings().load();
    // Keys and values are copied before the dialog exists, so that changes made by opening it are
    // noticed as well as those made by running.
    QSettings settings;
    const QStringList before = settings.allKeys();
    std::map<QString, QVariant> values;
    for (const QString& key : before)
        values[key] = settings.value(key);
    auto dialog = fixture.open();
    // Presses Run without touching anything, so any setting that differs afterwards was written by
    // the dialog itself.
    closeWith(
        *dialog, [] {}, "Run");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    QSettings after;
    // Comparing the key lists finds settings added or removed, and the loop below finds values
    // that changed under the same key.
    EXPECT_EQ(after.allKeys(), before);
    for (const QString& key : before)
        EXPECT_EQ(after.value(key), values[key]) << key.toStdString();
}

} // namespace
