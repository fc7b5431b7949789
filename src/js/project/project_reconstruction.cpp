// From oriented photographs to clouds and meshes.
#include "core/files/folders.h"
#include "dense/cloud/dense_reconstruction_stereo.h"
#include "dense/depthmaps/depthmap_calculation_algorithm.h"
#include "dense/mve/dense_reconstruction_mve.h"
#include "js/enums.h"
#include "js/project/project.h"
#include "mesh/mesh_calculation.h"
#include "mesh/mesh_simplification.h"

#include <QScopeGuard>

namespace Morvane::js {
namespace {

ReconstructionLevel levelOf(const Options& given) {
    return given.enumeration<ReconstructionLevel>("level").value_or(ReconstructionLevel::High);
}

int denseLevelOf(const Options& given) {
    return DenseReconstructionOptions::Extreme + int(levelOf(given));
}

/// Calls `use` with the workspace of fresh depth maps, and removes them afterwards.
template <class Use>
auto withDepthMaps(const MorvaneImageSet::Ptr& images, const DenseReconstructionOptionsStereo::Ptr& options, Use use) {
    DepthmapCalculationAlgorithm depthMaps(images, options);
    const auto removal = qScopeGuard([&] { QDir(depthMaps.workingDirectory()).removeRecursively(); });
    Approximator::Root progress;
    depthMaps.run(progress);
    return use(depthMaps.workspace());
}

MorvanePointCloud::Ptr reconstructWithStereo(const MorvaneImageSet::Ptr& images, const Options& given) {
    const auto options = std::make_shared<DenseReconstructionOptionsStereo>(denseLevelOf(given));
    given.read("fusionMinPoints", options->fusionMinPoints);
    given.read("fusionMaxReprojectionError", options->fusionMaxReprojectionError);
    given.read("fusionMaxAngleError", options->fusionMaxAngleError);
    given.read("fusionMaxColorError", options->fusionMaxColorError);
    given.read("spatialDispersion", options->spatialDispersion);
    given.read("colorDispersion", options->colorDispersion);
    return withDepthMaps(images, options, [&](const auto& workspace) {
        DenseReconstructionStereo backEnd(images, options);
        backEnd.setWorkspace(workspace);
        Approximator::Root progress;
        return backEnd.run(progress);
    });
}

MorvanePointCloud::Ptr reconstructOnHost(const MorvaneImageSet::Ptr& images, const Options& given) {
    const auto options = std::make_shared<DenseReconstructionOptionsMVE>(denseLevelOf(given));
    given.read("maxThreads", options->maxThreads);
    Approximator::Root progress;
    return DenseReconstructionMVE(images, options).run(progress);
}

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
        const Options given(options);
        const auto reconstruct =
            given.enumeration<Device>("device") == Device::CPU ? reconstructOnHost : reconstructWithStereo;
        return add(reconstruct(native().imageSet(), given));
    });
}

QJSValue Project::calculateMesh(const QJSValue& pointCloud, const QJSValue& options) {
    return guarded([&] {
        const auto* wrapper = objectOf<PointCloud>(pointCloud);
        if (!wrapper)
            throw plainError("point_cloud is not a PointCloud");
        const auto cloud = wrapper->resolve();
        const Options given(options);
        MeshCalculation calculation(tempFilePath(native().projectDirectory(), "mesh"));
        calculation.setPointCloud(cloud.get());
        calculation.setLevel(int(levelOf(given)));
        const auto maxTriangles = given.count("maxTriangles");

        Approximator::Root progress;
        const MorvaneMesh::Ptr mesh = calculation.run(progress);
        mesh->setName(cloud->name());
        return add(maxTriangles ? simplified(*mesh, *maxTriangles) : mesh);
    });
}

} // namespace Morvane::js
