/*
 * Turns the choices made in a modal dialog into one chain of processing steps. batchProcessing
 * lends its own option objects to the dialog, planOf reads the remaining choices from it, and a
 * local function then calls the other command groups in order. Results travel through two local
 * variables: the new cloud can feed the DSM or the mesh, and the surface from either can feed the
 * orthophoto.
 */
#include "app/commands/batch_commands.h"

#include "app/commands/image_processing_commands.h"
#include "app/commands/mesh_commands.h"
#include "app/commands/orthophoto_commands.h"
#include "orientation/georeferencing/target_orientation.h"
#include "view/popups/processing/batch_processing_dialog.h"

#include <QAction>
#include <QDoubleSpinBox>

namespace {

/// What the batch dialog leaves for the run. The placeholder sources of the dialog die with it, so the steps that take
/// an earlier step's result get it here.
struct BatchPlan {
    bool bundleAdjustment = false;
    bool orientation = false;
    bool dense = false;
    bool dsm = false;
    bool mesh = false;
    bool orthophoto = false;
    bool dsmFromPrevious = false;
    bool meshFromPrevious = false;
    bool orthophotoFromPrevious = false;
    /// Of the normals' sample, which the dialog could only take of an empty placeholder.
    double samplePercentage = 0;
    OrthophotoCalculationOptions::Ptr orthophotoOptions;
};

// Must be called while the dialog still exists. Each "from previous" flag is tied to its own step,
// so a choice left on a disabled step has no effect on the run.
BatchPlan planOf(const QvBatchProcessingDialog& dialog) {
    BatchPlan plan{.bundleAdjustment = dialog.isBundleAdjustmentEnabled(),
                   .orientation = dialog.isOrientationEnabled(),
                   .dense = dialog.isDenseReconstructionEnabled(),
                   .dsm = dialog.isDsmEnabled(),
                   .mesh = dialog.isMeshEnabled(),
                   .orthophoto = dialog.isOrthophotoEnabled()};
    plan.dsmFromPrevious = plan.dsm && dialog.isDsmFromPreviousStep();
    plan.meshFromPrevious = plan.mesh && dialog.isMeshFromPreviousStep();
    plan.orthophotoFromPrevious = plan.orthophoto && dialog.isOrthophotoFromPreviousStep();
    // The spin box is found by its object name. If no child has that name, the percentage stays 0
    // without an error, so the name here and in the dialog must change together.
    if (const auto* percentage = dialog.findChild<QDoubleSpinBox*>("samplePercentageSpin"))
        plan.samplePercentage = percentage->value();
    if (plan.orthophoto)
        plan.orthophotoOptions = dialog.orthophotoOptions();
    return plan;
}

// Names for the event log, in the order of the run and untranslated. A plan with only the dense
// and mesh steps gives "pointCloud", "mesh".
QStringList stepNames(const BatchPlan& plan) {
    QStringList names;
    for (const auto& [enabled, name] : {std::pair{plan.bundleAdjustment, "bundleAdjustment"},
                                        {plan.orientation, "orientation"},
                                        {plan.dense, "pointCloud"},
                                        {plan.dsm, "dsm"},
                                        {plan.mesh, "mesh"},
                                        {plan.orthophoto, "orthophoto"}})
        if (enabled)
            names << name;
    return names;
}

// The objects get a bare pointer and no share in the cloud, so the caller must hold the cloud
// until the mesh is calculated.
void useCloudForMesh(MeshFromCloud& objects, const MorvanePointCloud::Ptr& cloud, double samplePercentage) {
    objects.calculation.setPointCloud(cloud.get());
    objects.sampling.setCloud(cloud.get());
    objects.sampling.setPercentage(samplePercentage);
    objects.normals.setCloud(cloud.get());
}

} // namespace

BatchCommands::BatchCommands(WindowHost& host, ImageProcessingCommands& images, MeshCommands& meshes,
                             OrthophotoCommands& orthophotos)
    : CommandGroup(host), m_images(images), m_meshes(meshes), m_orthophotos(orthophotos) {
    batchProcessingAction = makeAction(tr("batch_processing"), [this] { batchProcessing(); },
                                       {.statusTip = tr("batch_processing_tip"), .enabledWhen = [this] {
                                            return !project()->imageSet()->imagePaths().isEmpty();
                                        }});
}

void BatchCommands::batchProcessing() {
    const auto project = this->project();
    const auto images = project->imageSet();
    // The option objects are declared outside the dialog's block because the steps use them after
    // the dialog is gone.
    MorBundleAdjustmentOptions bundleOptions = m_images.bundleAdjustmentOptions();
    DenseReconstructionOptions::Ptr denseOptions;
    const auto dsmOptions = std::make_shared<MorDsmCalculation::Options>();
    MeshFromCloud mesh(images);
    BatchPlan plan;
    {
        QvBatchProcessingDialog dialog(host().csHandler(), project,
                                       {bundleOptions, denseOptions, *dsmOptions, mesh.calculation, mesh.simplification,
                                        mesh.texturizer, mesh.sampling, mesh.normals},
                                       mainWindow());
        // Cancelling ends here, before anything is logged or run.
        if (dialog.exec() != QDialog::Accepted)
            return;
        plan = planOf(dialog);
    }
    logEvent("batchProcessing", {{"steps", stepNames(plan)}});

    // Kept outside the function below, so that it still tells of a successful adjustment when a
    // later step ends the chain early.
    bool adjusted = false;
    const auto run = [&]() -> bool {
        if (plan.bundleAdjustment && !(adjusted = m_images.runBundleAdjustment(bundleOptions)))
            return false;
        if (plan.orientation && !orientWithTargets(!plan.bundleAdjustment))
            return false;
        // Stays null unless the dense step runs. It lives until the function returns, and so
        // outlasts the mesh calculation that points to it.
        MorvanePointCloud::Ptr cloud;
        if (plan.dense && !(cloud = m_images.runDenseReconstruction(denseOptions)))
            return false;
        if (plan.dsmFromPrevious)
            dsmOptions->cloud = cloud;
        if (plan.meshFromPrevious)
            useCloudForMesh(mesh, cloud, plan.samplePercentage);
        MorvaneMesh::Ptr surface;
        if (plan.dsm && !(surface = m_meshes.calculateMeshCloud(dsmOptions)))
            return false;
        // The DSM and the mesh fill the same variable. A plan with both calculates the DSM alone,
        // and that becomes the surface for the orthophoto.
        if (!plan.dsm && plan.mesh && !(surface = m_meshes.calculateMesh(mesh)))
            return false;
        if (!plan.orthophoto)
            return true;
        if (plan.orthophotoFromPrevious)
            plan.orthophotoOptions->mesh = surface;
        // The pointer is set here, because planOf fetches the options whenever the orthophoto is
        // enabled and a plan without it has already returned.
        const OrthophotoCalculationOptions& ortho = *plan.orthophotoOptions;
        return m_orthophotos.calculateDof(ortho) != nullptr;
    };
    // The result is not needed: the warning depends on the adjustment alone, and comes after the
    // last step that ran.
    run();
    if (adjusted)
        m_images.warnIfOveradjusted();
}

bool BatchCommands::orientWithTargets(bool fromAdjustedScene) {
    const auto images = project()->imageSet();
    // The job refers to local variables, so it has to end before this function returns.
    return host().runTask(true, [&](MorOutStream* stream) {
        orientByTargets(images, fromAdjustedScene, stream->begin(tr("batch_process_orientation")));
    });
}
