#include "dense/reconstruction.h"

#include "dense/cloud/dense_cloud.h"
#include "dense/depthmaps/shared_depth_maps.h"
#include "ortho/orthophoto_jobs.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/object_names.h"

namespace {

enum Step : std::size_t { kCloud, kMesh, kOrthophoto, kSteps };

template <class Result>
void handOver(const std::function<void(const Result&)>& receiver, const Result& result, Approximator::Proxy& progress) {
    Approximator::HaltCheck{progress}();
    if (receiver)
        receiver(result);
}

void reconstructWithDepthMaps(const MorvaneImageSet::Ptr& images, const ReconstructionPlan& plan,
                              const DenseReconstructionOptionsStereo::Ptr& dense, const ReconstructionResults& results,
                              Approximator::Proxy& progress) {
    const auto parts = progress.toMain(kSteps);
    // The cloud's part holds the depth maps, which the mesh then shares: on 18 photographs at the default level the
    // mesh and its texture took 0.6 to 0.75 of the cloud's time (65 s of 89 s alone on eight cores, 115 s of 184 s
    // beside other work), and the true orthophoto a second.
    parts->setPart(kCloud, plan.cloud ? 1 : 0, "Point cloud");
    parts->setPart(kMesh, plan.mesh ? (plan.cloud ? 0.7 : 1) : 0, "Mesh");
    parts->setPart(kOrthophoto, plan.mesh && plan.orthophotoResolution ? 0.005 : 0, "True orthophoto");
    SharedDepthMaps depthMaps(images, dense);
    if (plan.cloud) {
        // What the mesh takes after the cloud, from the depth maps that they share, was 0.12 to 0.75 of the cloud's
        // time (168 rendered photographs at Medium, 18 of beach at High): no share foresees it within a factor of two.
        progress.keys().setRestForeseeable(!plan.mesh);
        handOver(results.cloud, reconstructDenseCloud(images, dense, depthMaps, parts->part(kCloud)), progress);
        progress.keys().setRestForeseeable(true);
    } else {
        parts->part(kCloud).finish();
    }
    if (!plan.mesh) {
        parts->part(kMesh).finish();
        parts->part(kOrthophoto).finish();
        return;
    }
    const MorvaneMesh::Ptr mesh = meshFromImages(images, *plan.mesh, depthMaps, parts->part(kMesh));
    handOver(results.mesh, mesh, progress);
    if (!plan.orthophotoResolution || !mesh->hasTextures()) {
        parts->part(kOrthophoto).finish();
        return;
    }
    const MorvaneDOF::Ptr orthophoto =
        renderTrueOrthophoto(std::make_unique<MeshTrueOrthophotoCalculation>(*mesh), *plan.orthophotoResolution,
                             newObjectName(ObjectKind::Orthophoto), parts->part(kOrthophoto));
    if (orthophoto)
        handOver(results.orthophoto, orthophoto, progress);
}

} // namespace

void reconstructFromImages(const MorvaneImageSet::Ptr& images, const ReconstructionPlan& plan,
                           const ReconstructionResults& results, Approximator::Proxy& progress) {
    if (const auto stereo = std::dynamic_pointer_cast<DenseReconstructionOptionsStereo>(plan.dense)) {
        reconstructWithDepthMaps(images, plan, stereo, results, progress);
        return;
    }
    handOver(results.cloud, reconstructDenseCloud(images, plan.dense, progress), progress);
}
