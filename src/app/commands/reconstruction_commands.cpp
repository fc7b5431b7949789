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

} // namespace

ReconstructionCommands::ReconstructionCommands(WindowHost& host, ImageProcessingCommands& images,
                                               OrthophotoCommands& orthophotos)
    : CommandGroup(host), m_images(images), m_orthophotos(orthophotos) {}

void ReconstructionCommands::reconstruction() {
    const auto project = this->project();
    const auto images = project->imageSet();
    const std::vector<int> devices = enabledGpuDevices();
    DenseReconstructionOptions::Ptr dense;
    if (devices.empty()) {
        auto host = std::make_shared<DenseReconstructionOptionsMVE>(DenseReconstructionOptions::High);
        applyApplicationLimits(*host, ApplicationSettings::instance());
        dense = host;
    } else {
        auto stereo = std::make_shared<DenseReconstructionOptionsStereo>(DenseReconstructionOptions::High);
        stereo->deviceIds = devices;
        dense = stereo;
    }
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
    const CsHandler& handler = host().csHandler();
    if (dialog.isPointCloudEnabled()) {
        const bool done = host().runTask(true, [&](MorOutStream* stream) {
            Approximator::Proxy& progress = stream->begin(ImagesTabTexts::tr("running_reconstruction"));
            const auto parts = progress.toMain(2);
            parts->setPart(0, depthMaps.needed() ? 0.7 : 0, "Depthmap calculation");
            parts->setPart(1, 0.3, "Point cloud calculation");
            DenseReconstructionStereo backEnd(images, stereo);
            backEnd.setWorkspace(depthMaps.workspace(parts->part(0)));
            const MorvanePointCloud::Ptr cloud = backEnd.run(parts->part(1));
            Approximator::HaltCheck{progress}();
            ImageProcessingCommands::addCloudWithResultCopy(*project, cloud, handler);
        });
        if (!done)
            return;
        host().autosave();
    }
    MorvaneMesh::Ptr mesh;
    if (dialog.isMeshEnabled()) {
        MeshSimplification simplification;
        simplification.setMaxTriangles(std::uint64_t(dialog.maxTriangles()));
        MeshColorizer colorizer(nullptr, images.get());
        std::shared_ptr<MeshTexturizer> texturizer;
        if (dialog.isTextureEnabled()) {
            texturizer = MeshCommands::makeMeshTexturizer(images);
            texturizer->setLevel(std::uint64_t(dialog.textureDownscaleFactor()));
        }
        const bool done = host().runTask(true, [&](MorOutStream* stream) {
            Approximator::Proxy& progress = stream->begin(tr("calculating_mesh"));
            const auto parts = progress.toMain(3);
            parts->setPart(0, depthMaps.needed() ? 0.6 : 0, "Depthmap calculation");
            parts->setPart(1, 0.3, "Mesh generation (+cleanup, simplify)");
            parts->setPart(2, 0.11, "Mesh common");
            surface.workspace = depthMaps.workspace(parts->part(0));
            MorvaneMesh::Ptr result = surface.run(&parts->part(1));
            surface.workspace.reset();
            MeshCommands::finishMesh(result, simplification, &colorizer, texturizer.get(), parts->part(2));
            Approximator::HaltCheck{progress}();
            project->addMesh(result);
            mesh = result;
            saveMeshResult(images->baseDirectory(), *result, handler);
        });
        if (!done)
            return;
        host().autosave();
    }
    if (dialog.isOrthophotoEnabled() && mesh && mesh->hasTextures())
        m_orthophotos.calculateDof(mesh, dialog.desiredResolution());
    host().refreshCommands();
}
