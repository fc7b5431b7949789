// From oriented photographs to clouds and meshes.
#include "core/files/folders.h"
#include "dense/cloud/dense_cloud.h"
#include "dense/surface/mesh_from_images.h"
#include "js/enums.h"
#include "js/project/project.h"
#include "mesh/mesh_calculation.h"
#include "mesh/mesh_simplification.h"
#include "project/object_names.h"

namespace Morvane::js {
namespace {

constexpr double kMillion = 1e6;

// An absent `level` means High, for the dense cloud, the depth maps and the mesh calculation
// alike.
ReconstructionLevel levelOf(const Options& given) {
    return given.enumeration<ReconstructionLevel>("level").value_or(ReconstructionLevel::High);
}

// The script's level is used as an offset from Extreme: a level of value 1 becomes the option one
// above Extreme. Both enumerations must therefore keep the same order and spacing; reordering one
// alone would silently select another level.
int denseLevelOf(const Options& given) {
    return DenseReconstructionOptions::Extreme + int(levelOf(given));
}

/// The options of the back end that `device` names, at the level of `given`, with their keys read.
DenseReconstructionOptions::Ptr denseOptionsOf(const Options& given) {
    // Only an explicit CPU selects the MVE options. An absent `device`, like any other value,
    // gives the stereo ones.
    if (given.enumeration<Device>("device") == Device::CPU) {
        const auto options = std::make_shared<DenseReconstructionOptionsMVE>(denseLevelOf(given));
        given.readFields(*options);
        return options;
    }
    const auto options = std::make_shared<DenseReconstructionOptionsStereo>(denseLevelOf(given));
    given.readFields(*options);
    return options;
}

Eigen::Vector3d cornerOf(const QJSValue& range, const QString& name) {
    Eigen::Vector3d corner;
    // The order of the keys is the order of the axes in the vector. A missing key reads as
    // undefined, which is no number, so {x: 1, y: 2} throws for its z and no corner is returned
    // half filled.
    for (int axis = 0; const char* key : {"x", "y", "z"}) {
        const QJSValue coordinate = range.property(name).property(key);
        if (!coordinate.isNumber())
            throw typeError(QString("sceneRange.%1 must have numeric x, y, z properties").arg(name));
        corner[axis++] = coordinate.toNumber();
    }
    return corner;
}

// Undefined means no range was asked for and gives an empty optional. Null is not undefined, so it
// is refused as a wrong type.
std::optional<Eigen::AlignedBox3d> sceneRangeOf(const QJSValue& range) {
    if (range.isUndefined())
        return {};
    if (!range.isObject())
        throw typeError("sceneRange must be an object");
    if (!range.property("min").isObject() || !range.property("max").isObject())
        throw typeError("sceneRange must have min and max objects");
    return Eigen::AlignedBox3d{cornerOf(range, "min"), cornerOf(range, "max")};
}

void readSurfaceOptions(const QJSValue& object, SurfaceReconstructionOptions& options) {
    // Undefined stands for no options at all; other values that are not objects are refused before
    // any key is read.
    if (!object.isUndefined() && !object.isObject())
        throw typeError("options must be an object");
    const Options given(object, Options::Wording::MustBe);
    given.readFields(options);
    // Without the key the value already in the record stays.
    options.maxVoxelsInMemory = given.count("maxVoxelsInMemory", kMillion).value_or(options.maxVoxelsInMemory);
    // The script names the share to keep, the record holds the inverse: 0.25 is stored as 4.
    // Without the key the record's factor stays.
    if (const auto keptShare = given.positive("simplificationFactor"))
        options.simplificationFactor = float(1 / *keptShare);
    options.sceneRange = sceneRangeOf(given.value("sceneRange"));
    // Must follow the assignments above, which `readFields` does not make, so that their values
    // are checked too.
    checkFields(options);
}

// The calculation gets only a pointer to `mesh`, so the caller must keep the mesh alive until this
// returns. The result is a mesh of its own.
MorvaneMesh::Ptr simplified(const MorvaneMesh& mesh, std::uint64_t maxTriangles) {
    MeshSimplification simplification;
    simplification.setMesh(&mesh);
    simplification.setMaxTriangles(maxTriangles);
    Approximator::Root progress;
    return simplification.run(progress);
}

} // namespace

QJSValue Project::denseReconstruction(const QJSValue& options) {
    return guarded([&] {
        const DenseReconstructionOptions::Ptr dense = denseOptionsOf(Options(options));
        Approximator::Root progress;
        return add(reconstructDenseCloud(native().imageSet(), dense, progress));
    });
}

QJSValue Project::surfaceReconstruction(const QJSValue& options) {
    return guarded([&] {
        MeshFromImagesOptions mesh;
        // Runs first, so that a value which is no object is refused with its own message before
        // the level is read from it.
        readSurfaceOptions(options, mesh.surface);
        // The depth maps take only the level from the script's options. They are always the stereo
        // ones; `device` is not consulted here.
        mesh.depthMaps = std::make_shared<DenseReconstructionOptionsStereo>(denseLevelOf(Options(options)));
        // Both stages work on the same devices. This replaces whatever the surface options held,
        // so it has to come after they are read.
        mesh.surface.deviceIds = mesh.depthMaps->deviceIds;
        Approximator::Root progress;
        return add(meshFromImages(native().imageSet(), mesh, progress));
    });
}

QJSValue Project::calculateMesh(const QJSValue& pointCloud, const QJSValue& options) {
    return guarded([&] {
        const auto* wrapper = objectOf<PointCloud>(pointCloud);
        if (!wrapper)
            throw plainError("point_cloud is not a PointCloud");
        // The calculation is handed a raw pointer, so this local must hold the cloud until the run
        // has ended.
        const auto cloud = wrapper->resolve();
        const Options given(options);
        MeshCalculation calculation(tempFilePath(native().projectDirectory(), "mesh"));
        calculation.setPointCloud(cloud.get());
        calculation.setLevel(int(levelOf(given)));
        // Read before the run although it is used after it, so that a bad value throws before the
        // long calculation and not at its end.
        const auto maxTriangles = given.count("maxTriangles");

        Approximator::Root progress;
        const MorvaneMesh::Ptr mesh = calculation.run(progress);
        mesh->setName(newObjectName(ObjectKind::Mesh));
        // One mesh is added to the project: the simplified one where `maxTriangles` was given,
        // otherwise the full one.
        return add(maxTriangles ? simplified(*mesh, *maxTriangles) : mesh);
    });
}

} // namespace Morvane::js
