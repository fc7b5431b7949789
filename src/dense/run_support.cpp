/*
 * Gives the dense steps a common start and end: an emptied working folder, the usable views, a
 * local origin taken from one pose, parallel loops over the images, and the publishing of a
 * result. The functions share no state, and the two loops differ only in how they check for a halt
 * and count.
 */
#include "dense/run_support.h"

#include "core/files/folders.h"
#include "core/progress/approximator.h"
#include "project/cloud/cloud.h"
#include "project/images/working_folders.h"
#include "project/thread_affinity.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace dense {

QDir workingFolderOf(const MorvaneImageSet& images, const QString& name) {
    return tempDirectory(images.baseDirectory()).absoluteFilePath(name);
}

void prepareWorkingFolder(const MorvaneImageSet& images, const QString& name) {
    takeWorkingFolder(images, name);
}

std::set<std::uint64_t> selectedViews(const MorvaneImageSet& images) {
    std::set<std::uint64_t> ids;
    for (const auto& [id, view] : images.bundle()->views)
        if (images.metadata(id)->isEnabled() && images.bundle()->isPoseAndIntrinsicDefined(view))
            ids.insert(id);
    return ids;
}

multiview::Pose3 referencePose(const Bundle& bundle) {
    return bundle.poses.empty() ? multiview::Pose3::identity() : bundle.poses.begin()->second.poseAt(0);
}

Eigen::Vector3d localOrigin(const Bundle& bundle) {
    // Rounds each coordinate to a whole number: a centre at (1234.4, 56.7, 8.2) gives (1234, 57,
    // 8).
    return referencePose(bundle).center().array().round();
}

void publishResult(MorvaneCloud& result, ObjectKind kind) {
    result.setName(newObjectName(kind));
    result.notifyModelChanged();
    // Comes last, since the lines above still change the result on the calling thread.
    handOverToMainThread(result);
}

void forEachImage(std::size_t count, const ApproximatorHalter& halter, const std::function<void(std::size_t)>& work) {
    tbb::parallel_for(std::size_t(0), count, [&](std::size_t index) {
        halter.check();
        tbb::this_task_arena::isolate([&] { work(index); });
    });
}

void forEachImage(std::size_t count, Approximator::Proxy& progress, const std::function<void(std::size_t)>& work) {
    const auto stepper = progress.stepper(count);
    tbb::parallel_for(std::size_t(0), count, [&](std::size_t index) {
        stepper->checkHalt();
        tbb::this_task_arena::isolate([&] { work(index); });
        // Reached only when `work` returns. An exception from it or from the halt check cancels
        // the indices not yet started and leaves through `parallel_for`.
        stepper->advance();
    });
}

} // namespace dense
