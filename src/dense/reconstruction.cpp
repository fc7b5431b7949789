#include "dense/reconstruction.h"

#include "dense/cloud/dense_cloud.h"
#include "dense/depthmaps/shared_depth_maps.h"
#include "dense/reconstruction_costs.h"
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
    // The cloud's part holds the depth maps, which the mesh then shares. Each part is weighed by what it costs on this
    // job. The mesh's texture and the true orthophoto are weighed again by the surface's triangles and extent as soon
    // as the surface is made: after the texture has begun, the job's last part would have the rest of the bar,
    // whatever its weight.
    const bool wantsOrthophoto = plan.mesh && plan.mesh->textureLevel && plan.orthophotoResolution;
    ReconstructionSizes sizes = reconstructionSizes(*images, dense.get(), plan.mesh ? &*plan.mesh : nullptr,
                                                    wantsOrthophoto ? plan.orthophotoResolution : std::nullopt);
    const double depthMaps = depthMapSeconds(sizes);
    const auto meshSeconds = [&] {
        return plan.mesh ? (plan.cloud ? 0 : depthMaps) + surfaceSeconds(sizes) + finishingSeconds(sizes) : 0;
    };
    parts->setPart(kCloud, plan.cloud ? depthMaps + cloudFusionSeconds(sizes) : 0, "Point cloud");
    parts->setPart(kMesh, meshSeconds(), "Mesh");
    parts->setPart(kOrthophoto, trueOrthophotoSeconds(sizes), "True orthophoto");
    SharedDepthMaps shared(images, dense);
    if (plan.cloud)
        handOver(results.cloud, reconstructDenseCloud(images, dense, shared, parts->part(kCloud)), progress);
    else
        parts->part(kCloud).finish();
    if (!plan.mesh) {
        parts->part(kMesh).finish();
        parts->part(kOrthophoto).finish();
        return;
    }
    const auto weighTheRest = [&](const MorvaneMesh& surface) {
        learnSurface(sizes, surface, plan.mesh->maxTriangles, plan.orthophotoResolution);
        parts->setPart(kMesh, meshSeconds());
        parts->setPart(kOrthophoto, trueOrthophotoSeconds(sizes));
    };
    const MorvaneMesh::Ptr mesh = meshFromImages(images, *plan.mesh, shared, parts->part(kMesh), weighTheRest);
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
