/*
 * Turns one dialog into a reconstruction job and adds its results to the project. The enabled
 * devices choose the kind of dense options, and the type of those options then chooses the path:
 * the dense command of the images commands, or the full job. On the full path the dialog's answers
 * become a plan, and callbacks called from the job add each result as it arrives. A flag shared
 * with those callbacks tells, once the job has ended, whether there is something to autosave.
 */
#include "app/commands/reconstruction_commands.h"

#include "app/commands/image_processing_commands.h"
#include "compute/device_list.h"
#include "core/settings/application_settings.h"
#include "dense/reconstruction.h"
#include "io/result_copies.h"
#include "project/project.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/widgets/jobs/job_runner.h"

namespace {

class ImagesTabTexts {
    Q_DECLARE_TR_FUNCTIONS(QvImagesTab)
};

/// The dense options at the high level: on the host within the application's limits without an enabled device, else
/// on the devices.
DenseReconstructionOptions::Ptr denseOptionsFor(const std::vector<int>& devices) {
    if (devices.empty()) {
        auto host = std::make_shared<DenseReconstructionOptionsMVE>(DenseReconstructionOptions::High);
        applyApplicationLimits(*host, ApplicationSettings::instance());
        return host;
    }
    auto stereo = std::make_shared<DenseReconstructionOptionsStereo>(DenseReconstructionOptions::High);
    stereo->deviceIds = devices;
    return stereo;
}

/// What the dialog asks for. The mesh takes the dialog's fusion options, its triangle limit, colours, and the texture
/// when ticked.
ReconstructionPlan planOf(const ReconstructionOptions& dialog, const DenseReconstructionOptions::Ptr& dense,
                          const SurfaceReconstructionOptions& surface) {
    // A product that was not ticked leaves its optional field unset, which is how the plan says to
    // skip it. With the mesh ticked and the texture not, `mesh` is set with colours and its
    // `textureLevel` stays as it was built.
    ReconstructionPlan plan{.dense = dense, .cloud = dialog.isPointCloudEnabled()};
    if (dialog.isMeshEnabled()) {
        plan.mesh = MeshFromImagesOptions{
            .surface = surface, .maxTriangles = std::uint64_t(dialog.maxTriangles()), .colours = true};
        // Read inside the mesh branch, so a texture ticked without a mesh has no effect.
        if (dialog.isTextureEnabled())
            plan.mesh->textureLevel = std::uint64_t(dialog.textureDownscaleFactor());
    }
    // Independent of the mesh tick: an orthophoto can be planned without a mesh in the plan.
    if (dialog.isOrthophotoEnabled())
        plan.orthophotoResolution = dialog.desiredResolution();
    return plan;
}

} // namespace

ReconstructionCommands::ReconstructionCommands(WindowHost& host, ImageProcessingCommands& images)
    : CommandGroup(host), m_images(images) {}

void ReconstructionCommands::reconstruction() {
    const auto images = project()->imageSet();
    const std::vector<int> devices = enabledGpuDevices();
    // The same device list goes into the dense and the surface options, so the stages of one job
    // run on the same devices.
    DenseReconstructionOptions::Ptr dense = denseOptionsFor(devices);
    SurfaceReconstructionOptions surface;
    surface.deviceIds = devices;
    ReconstructionOptions dialog(host(), dense, surface);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The cast fails for the host options, made when no device is enabled. The dialog's mesh and
    // orthophoto answers are then not read.
    if (!std::dynamic_pointer_cast<DenseReconstructionOptionsStereo>(dense)) {
        logEvent("denseReconstruction", {{"level", dense->level}, {"use_gpu", false}});
        m_images.runDenseReconstruction(dense);
        return;
    }
    logEvent("reconstruction", {{"image_count", int(images->bundle()->views.size())}});
    reconstruct(planOf(dialog, dense, surface));
}

bool ReconstructionCommands::reconstruct(const ReconstructionPlan& plan) {
    // Held in a local, so that the job and its callbacks work on one project throughout.
    const auto project = this->project();
    const CsHandler& handler = host().csHandler();
    // Each callback sets this before its add call, so a result whose adding fails part way still
    // leads to an autosave.
    bool added = false;
    // The callbacks capture locals by reference, so they must not be kept beyond this call.
    const ReconstructionResults results{.cloud =
                                            [&](const MorvanePointCloud::Ptr& cloud, Approximator::Proxy& copy) {
                                                added = true;
                                                addPointCloudWithCopy(*project, cloud, handler, &copy);
                                            },
                                        .mesh =
                                            [&](const MorvaneMesh::Ptr& mesh, Approximator::Proxy& copy) {
                                                added = true;
                                                addMeshWithCopy(*project, mesh, handler, &copy);
                                            },
                                        .orthophoto =
                                            [&](const MorvaneDOF::Ptr& orthophoto) {
                                                added = true;
                                                project->addDOF(orthophoto);
                                            }};
    const bool done = host().runTask(true, [&](MorOutStream* stream) {
        reconstructFromImages(project->imageSet(), plan, results,
                              stream->begin(ImagesTabTexts::tr("running_reconstruction")));
    });
    // Results survive a job that ended badly: if the cloud was added and the mesh then failed,
    // `added` is true and `done` false, so the message is awaited and the cloud is saved. A job
    // that failed before its first result saves nothing.
    if (added) {
        // The autosave's progress would show beside the error or the stop that ended the job.
        if (!done)
            waitUntilErrorsAnswered();
        host().autosave();
    }
    // Done after a failed job too, since that may have added objects on which commands depend.
    host().refreshCommands();
    return done;
}
