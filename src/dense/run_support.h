/// What every dense step does with its image set, its working folder and its result.
#pragma once

#include "project/images/image_set.h"

#include "project/object_names.h"
#include <QDir>

#include <functional>
#include <set>

class ApproximatorHalter;
namespace Approximator {
class Proxy;
}
class MorvaneCloud;

namespace dense {

/// The absolute folder `name` among the project's intermediate files. Not created.
QDir workingFolderOf(const MorvaneImageSet& images, const QString& name);

/// Prepares the empty working folder of `workingFolderOf(images, name)` (`takeWorkingFolder`). Throws.
void prepareWorkingFolder(const MorvaneImageSet& images, const QString& name);

/// The views that are enabled and oriented.
std::set<std::uint64_t> selectedViews(const MorvaneImageSet& images);

/// The pose with the smallest id, whether its view is enabled or not, standing still. The identity without any.
multiview::Pose3 referencePose(const Bundle& bundle);

/// The centre of the reference pose, rounded. Depth maps, and all that is made of them, are relative to it.
Eigen::Vector3d localOrigin(const Bundle& bundle);

/// Names a result `prefix`, an underscore and the time, and hands it to the main thread.
void publishResult(MorvaneCloud& result, ObjectKind kind);

/// Calls `work` with every index below `count`, in parallel and after a halt check. A thread
/// that waits inside `work` starts no other index, so each holds the images of one view at most.
void forEachImage(std::size_t count, const ApproximatorHalter& halter, const std::function<void(std::size_t)>& work);
/// The same, counting the indices done on a stepper of `progress`.
void forEachImage(std::size_t count, Approximator::Proxy& progress, const std::function<void(std::size_t)>& work);

} // namespace dense
