#include "app/commands/reconstruction_commands.h"

#include "app/commands/image_processing_commands.h"
#include "app/commands/mesh_commands.h"
#include "app/commands/orthophoto_commands.h"
#include "compute/device_list.h"
#include "core/settings/application_settings.h"
#include "dense/cloud/dense_reconstruction_stereo.h"
#include "dense/depthmaps/depthmap_calculation_algorithm.h"
#include "io/result_copies.h"
#include "project/project.h"
#include "view/popups/processing/reconstruction_options.h"

#include <QScopeGuard>

namespace {

class ImagesTabTexts {
    Q_DECLARE_TR_FUNCTIONS(QvImagesTab)
};

/// The depth maps that the cloud and the mesh share: computed by the first step that needs them.
class SharedDepthMaps {
public:
    SharedDepthMaps(const MorvaneImageSet::Ptr& images, const DenseReconstructionOptionsStereo::Ptr& options)
        : m_calculation(images, options) {}
    ~SharedDepthMaps() { QDir(m_calculation.workingDirectory()).removeRecursively(); }

    bool needed() const { return !m_calculation.workspace(); }
    const auto& workspace(Approximator::Proxy& progress) {
        if (needed())
            m_calculation.run(progress);
        else
            progress.finish();
        return m_calculation.workspace();
    }

private:
    DepthmapCalculationAlgorithm m_calculation;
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

/// The dense cloud from the shared depth maps, added with its result copy and autosaved. False when the job failed or
/// was stopped.
bool reconstructCloud(WindowHost& host, MorvaneProject& project, const DenseReconstructionOptionsStereo::Ptr& stereo,
                      SharedDepthMaps& depthMaps) {
    const auto images = project.imageSet();
    const CsHandler& handler = host.csHandler();
    const bool done = host.runTask(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(ImagesTabTexts::tr("running_reconstruction"));
        const auto parts = progress.toMain(2);
        parts->setPart(0, depthMaps.needed() ? 0.7 : 0, "Depthmap calculation");
        parts->setPart(1, 0.3, "Point cloud calculation");
        DenseReconstructionStereo backEnd(images, stereo);
        backEnd.setWorkspace(depthMaps.workspace(parts->part(0)));
        const MorvanePointCloud::Ptr cloud = backEnd.run(parts->part(1));
        Approximator::HaltCheck{progress}();
        ImageProcessingCommands::addCloudWithResultCopy(project, cloud, handler);
    });
    if (done)
        host.autosave();
    return done;
}

/// The mesh from the shared depth maps, simplified, coloured and textured as the dialog asks, added with its result
/// copy and autosaved. Null when the job failed or was stopped.
MorvaneMesh::Ptr reconstructMesh(WindowHost& host, MorvaneProject& project, const ReconstructionOptions& dialog,
                                 SurfaceReconstruction& surface, SharedDepthMaps& depthMaps, const QString& title) {
    const auto images = project.imageSet();
    const CsHandler& handler = host.csHandler();
    MeshSimplification simplification;
    simplification.setMaxTriangles(std::uint64_t(dialog.maxTriangles()));
    MeshColorizer colorizer(nullptr, images.get());
    std::shared_ptr<MeshTexturizer> texturizer;
    if (dialog.isTextureEnabled()) {
        texturizer = MeshCommands::makeMeshTexturizer(images);
        texturizer->setLevel(std::uint64_t(dialog.textureDownscaleFactor()));
    }
    MorvaneMesh::Ptr mesh;
    const bool done = host.runTask(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(title);
        const auto parts = progress.toMain(3);
        parts->setPart(0, depthMaps.needed() ? 0.6 : 0, "Depthmap calculation");
        parts->setPart(1, 0.3, "Mesh generation (+cleanup, simplify)");
        parts->setPart(2, 0.11, "Mesh common");
        surface.workspace = depthMaps.workspace(parts->part(0));
        MorvaneMesh::Ptr result = surface.run(&parts->part(1));
        surface.workspace.reset();
        MeshCommands::finishMesh(result, simplification, &colorizer, texturizer.get(), parts->part(2));
        Approximator::HaltCheck{progress}();
        project.addMesh(result);
        mesh = result;
        saveMeshResult(images->baseDirectory(), *result, handler);
    });
    if (!done)
        return nullptr;
    host.autosave();
    return mesh;
}

} // namespace

ReconstructionCommands::ReconstructionCommands(WindowHost& host, ImageProcessingCommands& images,
                                               OrthophotoCommands& orthophotos)
    : CommandGroup(host), m_images(images), m_orthophotos(orthophotos) {}

void ReconstructionCommands::reconstruction() {
    const auto project = this->project();
    const auto images = project->imageSet();
    const std::vector<int> devices = enabledGpuDevices();
    DenseReconstructionOptions::Ptr dense = denseOptionsFor(devices);
    SurfaceReconstruction surface(images);
    surface.deviceIds = devices;
    ReconstructionOptions dialog(host(), dense, surface);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto stereo = std::dynamic_pointer_cast<DenseReconstructionOptionsStereo>(dense);
    if (!stereo) {
        logEvent("denseReconstruction", {{"level", dense->level}, {"use_gpu", false}});
        m_images.runDenseReconstruction(dense);
        return;
    }
    logEvent("reconstruction", {{"image_count", int(images->bundle()->views.size())}});

    SharedDepthMaps depthMaps(images, stereo);
    if (dialog.isPointCloudEnabled() && !reconstructCloud(host(), *project, stereo, depthMaps))
        return;
    MorvaneMesh::Ptr mesh;
    if (dialog.isMeshEnabled()) {
        mesh = reconstructMesh(host(), *project, dialog, surface, depthMaps, tr("calculating_mesh"));
        if (!mesh)
            return;
    }
    if (dialog.isOrthophotoEnabled() && mesh && mesh->hasTextures())
        m_orthophotos.calculateDof(mesh, dialog.desiredResolution());
    host().refreshCommands();
}
