#include "dense/reconstruction.h"

#include "core/log.h"
#include "core/settings/fields.h"
#include "dense/cloud/dense_cloud.h"
#include "dense/depthmaps/shared_depth_maps.h"
#include "dense/reconstruction_costs.h"
#include "io/result_copies.h"
#include "ortho/orthophoto_jobs.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/object_names.h"
#include "stereo/fusion/depthmap_filter.h"

namespace {

enum Step : std::size_t { kDepthMaps, kCloud, kMesh, kMeshCopy, kOrthophoto, kSteps };

/// What the cloud's receiver takes to write its copy, against the filtering and fusion of its depth maps: 0.013 on the
/// rendered flight of 168 photographs at Low, and about 0.04 at Medium, whose cloud has more points for each map.
constexpr double kCloudCopyShareOfFusion = 0.03;

template <class Result>
void handOver(const std::function<void(const Result&)>& receiver, const Result& result, Approximator::Proxy& progress) {
    Approximator::HaltCheck{progress}();
    if (receiver)
        receiver(result);
}

/// The cloud that `make` makes on a part of `progress` weighed `seconds`, then its hand-over on one of `copySeconds`,
/// in which the receiver may write it.
void makeCloud(const std::function<MorvanePointCloud::Ptr(Approximator::Proxy&)>& make, double seconds,
               const ReconstructionResults::CloudReceiver& receiver, double copySeconds,
               Approximator::Proxy& progress) {
    const auto parts = progress.toMain(2);
    parts->setPart(0, seconds, "Cloud");
    parts->setPart(1, copySeconds, "Cloud's hand-over");
    const MorvanePointCloud::Ptr cloud = make(parts->part(0));
    Approximator::HaltCheck{progress}();
    // A receiver that writes the cloud counts that on its part; one that leaves the part alone has it closed here.
    Approximator::Proxy& handOver = parts->part(1);
    bool handedOver = false;
    const QMetaObject::Connection watch = QObject::connect(
        &handOver, &Approximator::Base::progressChanged, &handOver,
        [&handedOver](double share) { handedOver = handedOver || share >= 1; }, Qt::DirectConnection);
    if (receiver)
        receiver(cloud, handOver);
    QObject::disconnect(watch);
    if (!handedOver)
        handOver.finish();
}

void reconstructWithDepthMaps(const MorvaneImageSet::Ptr& images, const ReconstructionPlan& plan,
                              const DenseReconstructionOptionsStereo::Ptr& dense, const ReconstructionResults& results,
                              Approximator::Proxy& progress) {
    const auto parts = progress.toMain(kSteps);
    // The depth maps come first, which the cloud and the mesh then share. Each part is weighed by what it costs on this
    // job, and those after the maps at this machine's pace as the maps measure it. The true orthophoto's is weighed
    // again by the surface's triangles and extent as soon as the surface is made: after the texture has begun, the
    // job's last part would have the rest of the bar, whatever its weight. The texture's, within the mesh's, the mesh's
    // copy and the orthophoto's are weighed again by the triangles that the depth maps' pixels of depth foresee as the
    // maps go and as they end, and that the surface's octree foresees once it is counted; the first two again by the
    // mesh's own as the texture begins.
    checkFields(*dense);
    const bool wantsOrthophoto = plan.mesh && plan.mesh->textureLevel && plan.orthophotoResolution;
    ReconstructionSizes sizes = reconstructionSizes(*images, dense.get(), plan.mesh ? &*plan.mesh : nullptr,
                                                    wantsOrthophoto ? plan.orthophotoResolution : std::nullopt);
    const bool wantsMaps = plan.cloud || plan.mesh;
    const double depthMaps = wantsMaps ? depthMapSeconds(sizes) : 0;
    const double cloudCopy = kCloudCopyShareOfFusion * cloudFusionSeconds(sizes);
    const PartSeconds meshBeforeItsTexture = PartSeconds::of(sizes, [](const ReconstructionSizes& foreseen) {
        return surfaceSeconds(foreseen) + finishingSeconds(foreseen) - textureSeconds(foreseen);
    });
    const auto meshSeconds = [&] {
        return meshBeforeItsTexture +
               PartSeconds::of(sizes, [](const ReconstructionSizes& learnt) { return textureSeconds(learnt); });
    };
    const auto orthophotoSeconds = [&] {
        return PartSeconds::of(sizes, [](const ReconstructionSizes& learnt) { return trueOrthophotoSeconds(learnt); });
    };
    parts->setPart(kDepthMaps, depthMaps, "Depth maps");
    MachinePace pace(*parts, kDepthMaps, depthMaps);
    pace.setPreparation(depthMapPreparationShare(sizes));
    pace.setPart(kCloud, PartSeconds::of(sizes, cloudFusionSeconds) * (plan.cloud ? 1 + kCloudCopyShareOfFusion : 0),
                 "Point cloud");
    pace.setPart(kMesh, plan.mesh ? meshSeconds() : PartSeconds{}, "Mesh");
    // The mesh's copy is weighed by the atlases foreseen, then by its own once they are made.
    pace.setPart(kMeshCopy, plan.mesh ? meshCopySeconds(sizes) : 0, "Mesh copy");
    pace.setPart(kOrthophoto, orthophotoSeconds(), "True orthophoto");
    // Until then the triangles are a guess from the depth maps' pixels, which may put the time left out.
    std::optional<TrianglesForesight> foresight;
    if (plan.mesh)
        foresight.emplace(*parts, sizes, plan.mesh->maxTriangles, pace.seconds(), &pace);
    // Once `sizes` holds triangles foreseen within `doubt`.
    const auto weighTheTriangles = [&](double doubt) {
        pace.setPart(kMesh, meshSeconds());
        pace.setPart(kMeshCopy, meshCopySeconds(sizes));
        pace.setPart(kOrthophoto, orthophotoSeconds());
        foresight->learnTriangles(sizes, doubt);
    };
    // As the maps go, the share of their pixels that have a depth weighs the triangles, as doubtful as their guess.
    std::optional<DepthPixelsForesight> mapsSoFar;
    SharedDepthMaps shared(images, dense);
    if (plan.mesh) {
        mapsSoFar.emplace(*parts, kDepthMaps, [&](double depthShare) {
            learnDepthPixels(sizes, depthShare * sizes.depthMaps.mapMegapixels * 1e6, plan.mesh->maxTriangles);
            weighTheTriangles(kTrianglesDoubt);
        });
        shared.setMapStored(
            [&](std::int64_t depthPixels, std::int64_t pixels) { mapsSoFar->mapStored(depthPixels, pixels); });
    }
    std::shared_ptr<stereo::Workspace> workspace;
    if (wantsMaps)
        workspace = shared.workspace(parts->part(kDepthMaps));
    else
        parts->part(kDepthMaps).finish();
    // The maps' pixels of depth foresee the surface's triangles better than their pixels alone.
    if (plan.mesh && workspace) {
        const double depthPixels = stereo::foreseenDepthPixels(*workspace, false);
        logOut() << "depth maps: " << std::int64_t(depthPixels) << " pixels of depth of "
                 << std::int64_t(sizes.depthMaps.mapMegapixels * 1e6) << '\n';
        learnDepthPixels(sizes, depthPixels, plan.mesh->maxTriangles);
        weighTheTriangles(kTrianglesDoubtOfTheDepthPixels);
    }
    if (plan.cloud)
        makeCloud([&](Approximator::Proxy& part) { return reconstructDenseCloud(images, dense, shared, part); },
                  cloudFusionSeconds(sizes), results.cloud, cloudCopy, parts->part(kCloud));
    else
        parts->part(kCloud).finish();
    if (!plan.mesh) {
        parts->part(kMesh).finish();
        parts->part(kMeshCopy).finish();
        parts->part(kOrthophoto).finish();
        return;
    }
    const auto weighOrthophoto = [&](const MorvaneMesh& surface) {
        learnSurface(sizes, surface, plan.mesh->maxTriangles, plan.orthophotoResolution);
        pace.setPart(kOrthophoto, orthophotoSeconds());
    };
    const auto weighTexture = [&](const MorvaneMesh& simplified) {
        learnTexturedTriangles(sizes, double(simplified.triangleCount()), plan.mesh->maxTriangles);
        pace.setPart(kMesh, meshSeconds());
        pace.setPart(kMeshCopy, meshCopySeconds(sizes));
        foresight->textureWeighed();
    };
    MeshFromImagesOptions meshOptions = *plan.mesh;
    meshOptions.surface.octreeCounted = [&, counted = plan.mesh->surface.octreeCounted](std::uint64_t leaves) {
        if (counted)
            counted(leaves);
        learnOctree(sizes, double(leaves), plan.mesh->maxTriangles);
        weighTheTriangles(kTrianglesDoubtOfTheOctree);
    };
    // The maps have measured the machine's pace by now, which the texture's cuts on one core go at: its steps on all
    // cores measure their own.
    const MorvaneMesh::Ptr mesh =
        meshFromImages(images, meshOptions, shared, parts->part(kMesh),
                       wantsOrthophoto ? weighOrthophoto : std::function<void(const MorvaneMesh&)>(), weighTexture,
                       textureCutsPace(pace.pace()), &sizes);
    pace.setPart(kMeshCopy, meshCopySeconds(*mesh));
    Approximator::HaltCheck{progress}();
    if (results.mesh)
        results.mesh(mesh, parts->part(kMeshCopy));
    else
        parts->part(kMeshCopy).finish();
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
    makeCloud([&](Approximator::Proxy& part) { return reconstructDenseCloud(images, plan.dense, part); }, 1,
              results.cloud, kCloudCopyShareOfFusion, progress);
}
