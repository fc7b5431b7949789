/*
 * Turns a workspace of depth maps into a published mesh: the maps are filtered, fused into a mesh
 * file in the working folder, loaded from it and, if wanted, trimmed. Fusion and trimming work in
 * coordinates relative to the local origin, and the mesh's origin is moved to project coordinates
 * only afterwards. The user's options are checked first and then translated into those of the
 * fusion library. Filtering and fusion share the progress bar by foreseen cost, and halts are also
 * checked after loading and after trimming.
 */
#include "dense/surface/surface_reconstruction.h"

#include "compute/device_list.h"
#include "core/files/working_folder.h"
#include "core/log.h"
#include "core/timing.h"
#include "dense/depthmaps/depthmap_use.h"
#include "dense/errors.h"
#include "dense/reconstruction_costs.h"
#include "dense/run_support.h"
#include "dense/stereo_progres.h"
#include "dense/surface/simplify_mesh_io.h"
#include "io/object_files.h"
#include "mesh/mesh_trimming.h"
#include "stereo/fusion/depthmap_filter.h"
#include "stereo/meshfusion/adaptive_mesh_fusion.h"

#include <QCoreApplication>
#include <QDebug>
#include <tbb/task_arena.h>

#include <iostream>

namespace {

constexpr dense::FilterLimits kFilterLimits = {.reprojectionPixels = 1.8f, .normalDegrees = 45, .color = 1e10f};
constexpr std::uint64_t kMemoryWithoutDevices = 16'000'000'000;
// Turns memory into voxels: the 16,000,000,000 bytes assumed without devices give 99,378,881.
constexpr std::uint64_t kBytesPerVoxel = 161;
constexpr std::uint64_t kMaxVoxelBudget = std::numeric_limits<std::int32_t>::max();

void checkOptions(const SurfaceReconstructionOptions& options) {
    if (!options.tgv)
        throw std::invalid_argument(
            QCoreApplication::translate("MorReconstruction", "invalid_optimization_method").toStdString());
    if (options.iterations < 0)
        throw std::invalid_argument("Invalid number of iterations");
    // `visitFields` does not list this factor, so it is tested here. The finite test is needed
    // because NaN would pass `<= 0`.
    if (!std::isfinite(options.simplificationFactor) || options.simplificationFactor <= 0)
        throw std::invalid_argument("Invalid simplification factor");
    checkFields(options);
}

// A budget set by hand is returned as it is; 0 takes three quarters of the smallest device memory.
// With 8,000,000,000 bytes that is 6,000,000,000 / 161 = 37,267,080 voxels. The cap is applied by
// `fusionOptions`, so the logged number can be larger than the one used.
std::uint64_t voxelBudget(const SurfaceReconstructionOptions& options) {
    if (options.maxVoxelsInMemory != 0) {
        logOut() << "Max voxels in memory (manual): " << options.maxVoxelsInMemory << '\n';
        return options.maxVoxelsInMemory;
    }
    const std::uint64_t memory =
        options.deviceIds.empty() ? kMemoryWithoutDevices : cudaMinimumDeviceMemory(options.deviceIds) / 4 * 3;
    logOut() << "Memory: " << memory << "\nMax voxels in memory (auto): " << memory / kBytesPerVoxel << '\n';
    return memory / kBytesPerVoxel;
}

stereo::AdaptiveMeshFusionOptions fusionOptions(const SurfaceReconstructionOptions& options,
                                                const Eigen::AlignedBox3f& range) {
    // The voxel budget is capped while still unsigned, so a huge value becomes 2,147,483,647 and
    // cannot turn negative in the cast. Negative votes are raised to 0 for the opposite reason: -1
    // would become an enormous unsigned count. `regularization` feeds both the `tv` and the `tgv`
    // settings.
    return {.levelOffset = options.levelOffset,
            .meshExtractionMethod = stereo::MeshExtractionMethod(options.meshExtractionMethod),
            .minSamplesPerVoxel = options.minSamplesPerVoxel,
            .balancingMode = options.balancingMode,
            .filteredSpawning = options.filteredSpawning,
            .filteredVoting = options.filteredVoting,
            .mipmaps = options.mipmaps,
            .cpuNearestNeighbourSampling = options.cpuNearestNeighbourSampling,
            .sceneMin = range.min(),
            .sceneMax = range.max(),
            .maxVoxelsInMemory = std::int64_t(std::min(voxelBudget(options), kMaxVoxelBudget)),
            .ctfLevels = options.ctfLevels,
            .devices = options.deviceIds,
            .iterations = options.iterations,
            .integration = {.nearSurfaceWidthFactor = options.nearSurfaceWidthFactor,
                            .occlusionWidthFactor = options.occlusionWidthFactor,
                            .emptySpaceWeight = options.emptySpaceWeight,
                            .applyKernelCoverageWeight = options.applyKernelCoverageWeight,
                            .unvotedToFull = options.unvotedToFull,
                            .minVotesPerVoxel = std::uint64_t(std::max(options.minVotesPerVoxel, 0))},
            .tv = {.relaxation = options.relaxation, .regularization = options.regularization},
            .tgv = {.theta = options.theta,
                    .regularization = options.regularization,
                    .alpha1 = options.alpha1,
                    .alpha0 = options.alpha0,
                    .tolerance = options.tolerance},
            .computeReliability = true,
            .simplificationFactor = options.simplificationFactor,
            .meshPostProcess = simplifyMeshIO,
            .octreeCounted = options.octreeCounted};
}

Eigen::AlignedBox3f localRange(const SurfaceReconstruction& job, const Eigen::Vector3d& origin) {
    // A range set by the user is in project coordinates, so the origin is subtracted in double
    // before the cast. Near 500,000 neighbouring floats are about 0.03 apart, and casting first
    // would lose that detail. The span read from the workspace is already local and is not
    // shifted.
    const Eigen::AlignedBox3f range =
        job.sceneRange ? job.sceneRange->translated(-origin).cast<float>() : dense::readSceneSpan(*job.workspace);
    logOut() << "Scene range: " << range.min() << " - " << range.max() << '\n';
    return range;
}

QString fuseIntoMeshFile(const SurfaceReconstruction& job, const Eigen::AlignedBox3f& range, const QDir& folder,
                         double allCoresShare, Approximator::Proxy& progress) {
    // Lives on the stack while the options hold a pointer to it, so the options must not be used
    // after this function returns. Its constructor also checks for a halt before the fusion is set
    // up.
    StereoProgres steps(progress);
    stereo::AdaptiveMeshFusionOptions options = fusionOptions(job, range);
    options.progress = &steps;
    options.allCoresShare = allCoresShare;
    return QString::fromStdString(
        stereo::adaptiveMeshFusion(job.workspace, folder.path().toStdString(), options, job.tgv, job.useGpu));
}

MorvaneMesh::Ptr loadFusedMesh(const QString& path) {
    Approximator::Root unobserved;
    // The file's extension picks the reader, and the loading reports to a root of its own, so the
    // job's bar does not move meanwhile.
    MorvaneMesh::Ptr mesh = loadMesh(*meshFormatForExtension(path), path, unobserved, CsHandler::metric());
    logNote() << "SurfaceReconstruction::run"
              << "\"Mesh extracted and simplified.\" ="
              << "Mesh extracted and simplified.";
    return mesh;
}

MorvaneMesh::Ptr cleanedUp(const MorvaneMesh::Ptr& mesh, const Eigen::AlignedBox3f& range) {
    logNote() << "SurfaceReconstruction::run"
              << "\"Starting mesh cleanup.\" ="
              << "Starting mesh cleanup.";
    // The box is in local coordinates, so this must run while the mesh is too, before `run` moves
    // its origin.
    return trimMesh(mesh,
                    {.boxMin = range.min().cast<double>(), .boxMax = range.max().cast<double>(), .clipToBox = true});
}

/// The depth maps' filtering against the rest of the surface: its seconds in those of the surface's weight
/// (`surfaceSecondsOnEightCores`) for each second of a core that the filter foresees of its loads and of the checks of
/// its pixels of depth (`DepthmapFilter::foreseenSeconds`). On `beach` at High the filtering took 2.7 to 3.7 % of the
/// surface's time, on `ranch` at Low 3.1 % and at Medium 8.3 to 9.6 %: this weighs 3.7, 2.9 and 7.4 %, where a share
/// for each source that a view is checked against weighed 3.7, 6.4 and 6.4 %. `ranch`'s checks at Medium took 0.27
/// microseconds a pixel of depth on seven cores, `beach`'s 0.07 on eight: most of `ranch`'s depths are checked against
/// all of their 20 sources.
constexpr double kFilteringSecondsPerCoreSecond = 0.3;
/// Of the filtering's time on eight cores, what does not go with the cores: `beach` at High took 2.3 s on eight cores
/// and 1.5 s on fifteen.
constexpr double kFilteringAlone = 0.23;

std::shared_ptr<Approximator::Main> splitProgress(Approximator::Proxy& progress,
                                                  const std::shared_ptr<stereo::Workspace>& workspace,
                                                  double allCoresShare) {
    const SurfaceParts weights = surfaceParts(workspace, allCoresShare);
    // The part numbers are relied on by `run`: 0 goes to the filter and 1 to the fusion.
    const auto parts = progress.toMain(2);
    parts->setPart(0, weights.filtering, "Depthmap filtering");
    parts->setPart(1, weights.fusion, "Surface reconstruction");
    parts->setStatus(QCoreApplication::translate("QvMorvane", "calculating_mesh"));
    return parts;
}

} // namespace

SurfaceParts surfaceParts(const std::shared_ptr<stereo::Workspace>& workspace, double allCoresShare) {
    double mapPixels = 0;
    for (const stereo::WorkspaceView& view : workspace->views)
        mapPixels += double(view.width) * double(view.height);
    // A part of no weight still has its end counted.
    const double filtering =
        std::max(kFilteringSecondsPerCoreSecond * stereo::DepthmapFilter(workspace).foreseenSeconds(false), 1e-9);
    // Only 77 % of the filtering's weight scales with the cores' share: a share of 1 keeps the
    // whole weight, and 0.5 leaves 0.23 + 0.77 * 0.5 = 0.615 of it.
    return {.filtering = filtering * (kFilteringAlone + (1 - kFilteringAlone) * allCoresShare),
            .fusion = surfaceSecondsOnEightCores(mapPixels / 1e6) * stereo::meshFusionCoresFactor(allCoresShare)};
}

// The folder is derived from the member, not from the parameter, which has been moved from by
// then. This relies on `m_imageSet` being declared before `m_workingFolder`.
SurfaceReconstruction::SurfaceReconstruction(MorvaneImageSet::Ptr imageSet)
    : m_imageSet(std::move(imageSet)), m_workingFolder(dense::workingFolderOf(*m_imageSet, "surface")) {}

MorvaneMesh::Ptr SurfaceReconstruction::run(Approximator::Proxy* progress) {
    if (!workspace)
        throw dense::missingWorkspaceError();
    // Comes before the working folder is prepared, so refused options leave its contents
    // untouched.
    checkOptions(*this);
    TimingReport timing;
    const std::int64_t start = timingNow();
    dense::prepareWorkingFolder(*m_imageSet, m_workingFolder.dirName());
    // Stands in when the caller passes no progress. It is declared before the parts, which are
    // made from it, and so outlives them.
    Approximator::Root unobserved;
    // The parts that run on one core take the larger share of the time the more cores the job has.
    const double onTheCores = ::allCoresShare(tbb::this_task_arena::max_concurrency());
    const auto parts = splitProgress(progress ? *progress : unobserved, workspace, onTheCores);

    dense::filterDepthMaps(workspace, kFilterLimits, parts->part(0));
    timing.addStep("Workspace setup");

    const Eigen::Vector3d origin = dense::localOrigin(*m_imageSet->bundle());
    const Eigen::AlignedBox3f range = localRange(*this, origin);
    const QString meshFile = fuseIntoMeshFile(*this, range, m_workingFolder, onTheCores, parts->part(1));
    timing.addStep("Adaptive mesh fusion");

    MorvaneMesh::Ptr mesh = loadFusedMesh(meshFile);
    // The mesh is in memory by now. Emptying the folder before the halt check means that a job
    // stopped there leaves no fusion files behind.
    cleanWorkingDirectory();
    parts->checkHalt();
    timing.addStep("Mesh loading");

    if (meshCleanup)
        mesh = cleanedUp(mesh, range);
    parts->checkHalt();
    timing.addStep("Mesh cleanup");

    // Tested after the cleanup, so it catches both a fusion that found no face and a trimming that
    // removed them all.
    if (mesh->triangleCount() == 0)
        throw dense::unknownError();
    // Adds to the origin that the loaded mesh already has instead of replacing it: (0, 0, 0) with
    // a local origin of (1234, 57, 8) becomes (1234, 57, 8). It must precede the publishing, which
    // hands the mesh to the main thread.
    mesh->setOrigin(mesh->origin() + origin);
    dense::publishResult(*mesh, ObjectKind::Mesh);
    timing.total = timingElapsed(start);
    logTimingReport(timing, "SurfaceReconstruction::run");
    return mesh;
}

void SurfaceReconstruction::cleanWorkingDirectory() const {
    // A folder that cannot be emptied costs only a warning, so `run` still delivers its mesh.
    if (!emptyWorkingFolder(m_workingFolder.path()))
        logWarning() << "Could not empty" << m_workingFolder.path();
}
