/*
 * Computes meshes in jobs of the host and adds them to the project. The interactive methods fill
 * an options object through a popup, log the choice and call the overload that takes those
 * options; that overload runs the job and can be called without a popup. The jobs add the mesh
 * themselves, before they return it. Afterwards the commands are refreshed whatever the outcome,
 * and the caller gets the mesh or null.
 */
#include "app/commands/mesh_commands.h"

#include "compute/device_list.h"
#include "io/result_copies.h"
#include "project/object_names.h"
#include "project/project.h"
#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/mesh_calc_options_popup.h"

#include <QAction>

namespace {

// Used for the log entry alone. The mode is an index into the list, so 1 gives "inner", and the
// order of the names must follow the values of `fillMode`; -1 or 4 gives "unknown".
QString fillName(int mode) {
    static const QStringList names{"none", "inner", "outer", "all"};
    return mode >= 0 && mode < names.size() ? names[mode] : "unknown";
}

} // namespace

MeshCommands::MeshCommands(WindowHost& host) : CommandGroup(host) {
    calculateDsmAction = makeAction(tr("calculate_new_dsm"), [this] { calculateMeshCloud(); },
                                    {.statusTip = tr("calculate_new_dsm_tip"),
                                     .enabledWhen = [this] { return !project()->pointClouds().empty(); }});
    calculateMeshAction =
        makeAction(tr("calculate_new_mesh"), [this] { calculateMesh(); },
                   {.statusTip = tr("calculate_new_mesh_tip"), .enabledWhen = [this] {
                        // Either source is enough, since the popup can start from a cloud or from
                        // oriented images. The DSM command above needs a cloud.
                        return !project()->pointClouds().empty() || project()->imageSet()->hasOrientedImages();
                    }});
}

// The list of enabled devices is copied at the time of the call; later changes to the settings do
// not reach the returned object.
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
    MeshFromImagesOptions fromImages;
    // The popup writes the user's choices into the parts of `objects` and into `fromImages`. It
    // gets `surface` as a plain pointer, null when images cannot be used, so the local shared
    // pointer must outlive it.
    QvMeshCalcOptionsPopup popup(host(), objects.calculation, objects.simplification, objects.texturizer,
                                 objects.sampling, objects.normals, surface.get(), &fromImages);
    if (popup.exec() != QDialog::Accepted)
        return;
    if (!popup.isFromImages()) {
        logEvent("calculateMesh", {{"source_type", "point_cloud"},
                                   {"max_triangles", qulonglong(objects.simplification.maxTriangles())},
                                   {"texture", objects.texturizer ? "full" : "none"}});
        calculateMesh(objects);
        return;
    }
    // Thrown before a job starts, so it does not pass through the host's runner: it marks a broken
    // contract with the popup, not a failed calculation.
    if (!fromImages.depthMaps)
        throw std::logic_error("surface_reconstruction_algorithm not set");
    logEvent("calculateMesh", {{"source_type", "images"},
                               {"image_count", int(images->bundle()->views.size())},
                               {"gpus_count", int(fromImages.depthMaps->deviceIds.size())},
                               {"max_triangles", int(fromImages.maxTriangles)}});
    calculateMesh(fromImages);
}

void MeshCommands::calculateMeshCloud() {
    auto options = std::make_shared<MorDsmCalculation::Options>();
    // Accepting the popup without a cloud does nothing, as the log entry and the calculation below
    // both need one.
    if (QvDsmCalcOptionsPopup(host(), *options).exec() != QDialog::Accepted || !options->cloud)
        return;
    logEvent("calculateDSM", {{"cell_size", options->cellSize},
                              {"hole_filling", fillName(options->fillMode)},
                              {"smoothing", options->smoothing},
                              {"points", qulonglong(options->cloud->size())}});
    calculateMeshCloud(options);
}

MorvaneMeshCloud::Ptr MeshCommands::calculateMeshCloud(const MorDsmCalculation::Options::Ptr& options) {
    // Holds the project that was open at the start, so the result goes there even if the window's
    // project changes meanwhile.
    const auto project = this->project();
    const auto dsm = host().run<MorvaneMeshCloud::Ptr>(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("calculating_dsm"));
        MorvaneMeshCloud::Ptr result = MorDsmCalculation(options).run(progress);
        result->setName(newObjectName(ObjectKind::SurfaceModel));
        // The last point at which a stop keeps the mesh out of the project. After `addMesh` it is
        // too late.
        Approximator::HaltCheck{progress}();
        project->addMesh(result);
        return result;
    });
    host().refreshCommands();
    // Two levels: the outer value is missing when the job gave no result, the inner one is the
    // mesh itself.
    return dsm ? *dsm : nullptr;
}

MorvaneMesh::Ptr MeshCommands::calculateMesh(MeshFromCloud& objects) {
    const auto project = this->project();
    const auto mesh = host().run<MorvaneMesh::Ptr>(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("calculating_mesh"));
        MorvaneMesh::Ptr result = meshFromCloud(objects, progress);
        // As for the DSM, a stop made during the last steps must be noticed before the mesh is
        // added.
        Approximator::HaltCheck{progress}();
        project->addMesh(result);
        return result;
    });
    host().refreshCommands();
    return mesh ? *mesh : nullptr;
}

MorvaneMesh::Ptr MeshCommands::calculateMesh(const MeshFromImagesOptions& options) {
    const auto project = this->project();
    const CsHandler& handler = host().csHandler();
    const auto mesh = host().run<MorvaneMesh::Ptr>(true, [&](MorOutStream* stream) {
        MorvaneMesh::Ptr result = meshFromImages(project->imageSet(), options, stream->begin(tr("calculating_mesh")));
        // Adds the mesh before the copy is written. If writing fails, the job ends without a
        // result and null is returned although the project has the mesh, so null does not prove
        // that nothing changed.
        addMeshWithCopy(*project, result, handler);
        return result;
    });
    host().refreshCommands();
    return mesh ? *mesh : nullptr;
}
