/*
 * Exports the photographs' scene to the working folder, loads it from there, computes depth maps,
 * merges them into a point cloud file and reads that back. The folder is the link between these
 * stages, so their order is fixed. The scene is written relative to a reference pose, and the
 * finished cloud is moved back by the inverse.
 */
#include "dense/mve/dense_reconstruction_mve.h"

#include "core/log.h"
#include "dense/errors.h"
#include "dense/mve/dm_recon_job.h"
#include "dense/mve/scene2pset_job.h"
#include "dense/run_support.h"
#include "io/object_files.h"

#include <QCoreApplication>
#include <QDebug>
#include <tbb/task_arena.h>

namespace {

using ViewIds = std::set<std::uint64_t>;

/// `views`, and those that share a landmark with one of them.
ViewIds withCovisibleViews(const Bundle& bundle, const ViewIds& views) {
    // Membership is tested against `views` and not against the growing result, so this goes one
    // step only. From view 1, landmarks seen by {1, 2} and {2, 3} add view 2 but not view 3.
    ViewIds result = views;
    for (const auto& [id, landmark] : bundle.landmarks)
        if (std::ranges::any_of(landmark.observations, [&](const auto& seen) { return views.contains(seen.first); }))
            for (const auto& [view, seen] : landmark.observations)
                result.insert(view);
    return result;
}

QString runningText() {
    return QCoreApplication::translate("MorReconstruction", "running_dense_reconstruction");
}

} // namespace

DenseReconstructionMVE::DenseReconstructionMVE(MorvaneImageSet::Ptr imageSet,
                                               DenseReconstructionOptionsMVE::Ptr options)
    : DenseReconstructionAlgorithm(std::move(imageSet)), m_options(std::move(options)) {}

MorvanePointCloud::Ptr DenseReconstructionMVE::reconstruct(Approximator::Proxy& progress) {
    if (!m_options)
        throw dense::missingOptionsError();
    const auto parts = progress.toMain(2);
    parts->setPart(0, 0.02, "Reconstruction:ReconPrepare");
    parts->setPart(1, 0.98, "Reconstruction:ReconProcess");
    parts->setStatus(runningText());

    const Bundle& bundle = *imageSet().bundle();
    const ViewIds selected = dense::selectedViews(imageSet());
    const multiview::Pose3 reference = dense::referencePose(bundle);
    // Keeps the setting between one thread and what the current arena allows: with 8 available, 0
    // becomes 1 and 64 becomes 8.
    tbb::task_arena threads(std::clamp(m_options->maxThreads, 1, tbb::this_task_arena::max_concurrency()));
    // Parallel loops started inside run in this arena, which is how the limit reaches the export
    // and the engine.
    threads.execute([&] {
        // The covisible views are exported as well, as possible sources, while `runMvs` is given
        // only the selected ones.
        dense::writeScene(workingFolder(), bundle, imageSet().baseDirectory(), withCovisibleViews(bundle, selected),
                          reference, parts->part(0));
        runMvs(selected, parts->part(1));
    });

    MorvanePointCloud::Ptr cloud = readResult();
    cloud->transform(Eigen::Affine3d(Eigen::AffineCompact3d(reference.inverse().asMatrix34())));
    return cloud;
}

void DenseReconstructionMVE::runMvs(const ViewIds& selected, Approximator::Proxy& progress) const {
    const auto parts = progress.toMain(2);
    parts->setPart(0, 0.75, "Reconstruction:DMRecon");
    parts->setPart(1, 0.25, "Reconstruction:Scene2Pset");
    progress.setStatus(runningText());
    try {
        dense::Scene scene = dense::loadScene(workingFolder());
        // Must run before the merging, which works on the same `scene`.
        dense::DMReconJob(scene, int(m_options->levelExponent())).run(selected, parts->part(0));
        dense::Scene2PsetJob(scene).run(resultPath(), parts->part(1));
    } catch (const StopError&) {
        // Passed on as it is, so that a stop does not turn into an unknown error.
        throw;
    } catch (const std::exception& error) {
        // The cause goes to the log alone, since the error thrown next carries just a general
        // text.
        logNote() << "MVE error: " << error.what();
        throw dense::unknownError();
    }
}

MorvanePointCloud::Ptr DenseReconstructionMVE::readResult() const {
    // `loadPointCloud` takes a progress, but reading the result has no share in the caller's, so
    // it counts on one that nobody watches.
    Approximator::Root unobserved;
    return loadPointCloud(*pointCloudFormatForExtension(resultPath()), resultPath(), unobserved, CsHandler::metric());
}
