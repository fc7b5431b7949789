#include "app/commands/mesh_commands.h"

#include "compute/device_list.h"
#include "core/files/folders.h"
#include "dense/depthmaps/depthmap_calculation_algorithm.h"
#include "io/result_copies.h"
#include "project/project.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/mesh_calc_options_popup.h"

#include <QAction>
#include <QScopeGuard>

namespace {

QDir workingFolder(const MorvaneImageSet& images, const QString& step) {
    return tempFilePath(images.baseDirectory(), step);
}

QString fillName(int mode) {
    static const QStringList names{"none", "inner", "outer", "all"};
    return mode >= 0 && mode < names.size() ? names[mode] : "unknown";
}

/// When the cloud has no normals, the mesher gets a copy with normals estimated on a sample of its points.
std::shared_ptr<MorvanePointCloud> withNormals(MeshFromCloud& objects, const MorvanePointCloud& source,
                                               Approximator::Proxy& progress) {
    if (source.hasNormals()) {
        progress.finish();
        return nullptr;
    }
    auto copy = std::make_shared<MorvanePointCloud>(source);
    objects.sampling.setCloud(copy.get());
    objects.normals.setCloud(copy.get());
    objects.normals.setPointIndices(objects.sampling.run());
    objects.normals.run(&progress);
    objects.calculation.setPointCloud(copy.get());
    return copy;
}

} // namespace

MeshFromCloud::MeshFromCloud(const MorvaneImageSet::Ptr& images)
    : calculation(workingFolder(*images, "mesh")), texturizer(MeshCommands::makeMeshTexturizer(images)) {
    simplification.setMaxTriangles(kMaxTriangles);
    normals.setNeighbourhoodSize(kNormalNeighbours);
}

MeshCommands::MeshCommands(WindowHost& host) : CommandGroup(host) {
    calculateDsmAction = makeAction(tr("calculate_new_dsm"), [this] { calculateMeshCloud(); },
                                    {.statusTip = tr("calculate_new_dsm_tip"),
                                     .enabledWhen = [this] { return !project()->pointClouds().empty(); }});
    calculateMeshAction =
        makeAction(tr("calculate_new_mesh"), [this] { calculateMesh(); },
                   {.statusTip = tr("calculate_new_mesh_tip"), .enabledWhen = [this] {
                        return !project()->pointClouds().empty() || project()->imageSet()->hasOrientedImages();
                    }});
}

std::shared_ptr<MeshTexturizer> MeshCommands::makeMeshTexturizer(const MorvaneImageSet::Ptr& images) {
    auto texturizer = std::make_shared<MeshTexturizer>();
    texturizer->setImageSet(images.get());
    texturizer->setLevel(0);
    texturizer->setPhotoconsistencyCheck(true);
    texturizer->setColorCorrection(true);
    return texturizer;
}

SurfaceReconstruction::Ptr MeshCommands::makeSurfaceReconstruction(const MorvaneImageSet::Ptr& images) {
    const std::vector<int> devices = enabledGpuDevices();
    if (!images->hasOrientedImages() || devices.empty())
        return nullptr;
    auto surface = std::make_shared<SurfaceReconstruction>(images);
    surface->deviceIds = devices;
    return surface;
}

void MeshCommands::calculateMesh() {
    const auto images = project()->imageSet();
    MeshFromCloud objects(images);
    const SurfaceReconstruction::Ptr surface = makeSurfaceReconstruction(images);
    QvMeshCalcOptionsPopup popup(host(), objects.calculation, objects.simplification, objects.texturizer,
                                 objects.sampling, objects.normals, surface.get());
    if (popup.exec() != QDialog::Accepted)
        return;
    if (!popup.isFromImages()) {
        logEvent("calculateMesh", {{"source_type", "point_cloud"},
                                   {"max_triangles", qulonglong(objects.simplification.maxTriangles())},
                                   {"texture", objects.texturizer ? "full" : "none"}});
        calculateMesh(objects);
        return;
    }
    if (!surface)
        throw std::logic_error("surface_reconstruction_algorithm not set");
    auto depthOptions = std::make_shared<DenseReconstructionOptionsStereo>(popup.level());
    depthOptions->deviceIds = surface->deviceIds;
    MeshFromImages fromImages{.depthMaps = std::make_shared<DepthmapCalculationAlgorithm>(images, depthOptions),
                              .surface = surface,
                              .simplification = std::make_shared<MeshSimplification>(),
                              .colorizer = std::make_shared<MeshColorizer>(nullptr, images.get())};
    fromImages.simplification->setMaxTriangles(std::uint64_t(popup.maxTriangles()));
    if (popup.isTextureEnabled()) {
        fromImages.texturizer = makeMeshTexturizer(images);
        fromImages.texturizer->setLevel(std::uint64_t(popup.textureDownscaleFactor()));
    }
    logEvent("calculateMesh", {{"source_type", "images"},
                               {"image_count", int(images->bundle()->views.size())},
                               {"gpus_count", int(surface->deviceIds.size())},
                               {"max_triangles", popup.maxTriangles()}});
    calculateMesh(fromImages);
}

void MeshCommands::calculateMeshCloud() {
    auto options = std::make_shared<MorDsmCalculation::Options>();
    if (QvDsmCalcOptionsPopup(host(), *options).exec() != QDialog::Accepted || !options->cloud)
        return;
    logEvent("calculateDSM", {{"cell_size", options->cellSize},
                              {"hole_filling", fillName(options->fillMode)},
                              {"smoothing", options->smoothing},
                              {"points", qulonglong(options->cloud->size())}});
    calculateMeshCloud(options);
}

MorvaneMeshCloud::Ptr MeshCommands::calculateMeshCloud(const MorDsmCalculation::Options::Ptr& options) {
    const auto project = this->project();
    const auto dsm = host().run<MorvaneMeshCloud::Ptr>(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("calculating_dsm"));
        MorvaneMeshCloud::Ptr result = MorDsmCalculation(options).run(progress);
        result->setName(options->cloud->name());
        Approximator::HaltCheck{progress}();
        project->addMesh(result);
        return result;
    });
    host().refreshCommands();
    return dsm ? *dsm : nullptr;
}

MorvaneMesh::Ptr MeshCommands::calculateMesh(MeshFromCloud& objects) {
    const auto project = this->project();
    const auto mesh = host().run<MorvaneMesh::Ptr>(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("calculating_mesh"));
        const MorvanePointCloud* source = objects.calculation.pointCloud();
        if (!source)
            throw std::logic_error("point cloud not set");
        const auto parts = progress.toMain(3);
        parts->setPart(0, source->hasNormals() ? 0 : 0.2);
        parts->setPart(1, 0.2);
        parts->setPart(2, 0.8);
        const auto reset = qScopeGuard([&] { objects.calculation.setPointCloud(source); });
        const auto copy = withNormals(objects, *source, parts->part(0));
        MorvaneMesh::Ptr result = objects.calculation.run(parts->part(1));
        result->setName(source->name());
        finishMesh(result, objects.simplification, nullptr, objects.texturizer.get(), parts->part(2));
        Approximator::HaltCheck{progress}();
        project->addMesh(result);
        return result;
    });
    host().refreshCommands();
    return mesh ? *mesh : nullptr;
}

MorvaneMesh::Ptr MeshCommands::calculateMesh(const MeshFromImages& objects) {
    if (!objects.depthMaps)
        throw std::logic_error("depthmap_calculator not set");
    if (!objects.surface)
        throw std::logic_error("surface_reconstructor not set");
    if (!objects.simplification)
        throw std::logic_error("simplificator not set");
    if (!objects.colorizer)
        throw std::logic_error("colorizer not set");
    const auto project = this->project();
    const CsHandler& handler = host().csHandler();
    const auto mesh = host().run<MorvaneMesh::Ptr>(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("calculating_mesh"));
        const auto parts = progress.toMain(3);
        parts->setPart(0, 0.6, "Depthmap calculation");
        parts->setPart(1, 0.3, "Mesh generation (+cleanup, simplify)");
        parts->setPart(2, 0.11, "Mesh common");
        const auto removal = qScopeGuard([&] { QDir(objects.depthMaps->workingDirectory()).removeRecursively(); });
        objects.depthMaps->run(parts->part(0));
        objects.surface->workspace = objects.depthMaps->workspace();
        MorvaneMesh::Ptr result = objects.surface->run(&parts->part(1));
        objects.surface->workspace.reset();
        finishMesh(result, *objects.simplification, objects.colorizer.get(), objects.texturizer.get(), parts->part(2));
        project->addMesh(result);
        saveMeshResult(project->imageSet()->baseDirectory(), *result, handler);
        return result;
    });
    host().refreshCommands();
    return mesh ? *mesh : nullptr;
}

void MeshCommands::finishMesh(MorvaneMesh::Ptr& mesh, const MeshSimplification& simplification,
                              MeshColorizer* colorizer, MeshTexturizer* texturizer, Approximator::Proxy& progress) {
    const auto parts = progress.toMain(2);
    parts->setPart(0, 0.01, "Mesh simplification");
    parts->setPart(1, texturizer ? 0.1 : 0, "Mesh texture calculation");
    if (simplification.maxTriangles() < mesh->triangleCount()) {
        MeshSimplification own = simplification;
        own.setMesh(mesh.get());
        const QString name = mesh->name();
        mesh = own.run(parts->part(0));
        mesh->setName(name);
    } else {
        parts->part(0).finish();
    }
    if (colorizer) {
        colorizer->setMesh(mesh.get());
        colorizer->run();
        colorizer->setMesh(nullptr);
    }
    if (texturizer) {
        texturizer->setMesh(mesh.get());
        const auto clear = qScopeGuard([&] { texturizer->setMesh(nullptr); });
        texturizer->run(&parts->part(1));
    } else {
        parts->part(1).finish();
    }
}
