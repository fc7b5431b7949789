#pragma once

#include "stereo/depthmaps/stereo_options.h"
#include "stereo/progress.h"
#include "stereo/workspace/workspace.h"

#include <Eigen/Geometry>

#include <cstdint>
#include <functional>
#include <memory>

namespace stereo {

/// Computes the depth map and the normal map of every view of a workspace, into its working folder.
///
/// Views whose maps are there already are not computed again, so an interrupted run resumes. A view without a depth
/// range, an image or a source whose image loads gets no maps.
class Controller {
public:
    Controller(std::shared_ptr<Workspace> workspace, const StereoOptions& options);

    /// Runs the photometric pass and, if asked, the geometric one. False when the working folder neither exists nor
    /// can be created. `progress` may be null; it counts views, and its checkpoint is reached once in every sweep.
    ///
    /// Throws `std::logic_error` "no_active_workers" without a device, `FileError` when a map cannot be written,
    /// `cuda::CudaException`, and whatever `progress` throws.
    bool createWorkingFolder(bool geometric, AbstractProgress* progress);

    /// The box around all maps computed or found so far. Without any, `min` lies above `max`.
    void sceneBounds(Eigen::Vector3f& min, Eigen::Vector3f& max) const;

    /// Told each map's pixels that have a depth and all its pixels as it is saved, from any thread, one map at a time.
    /// May be empty.
    std::function<void(std::int64_t depthPixels, std::int64_t pixels)> mapStored;

private:
    void runInternal(bool geometric, AbstractProgress* progress);

    std::shared_ptr<Workspace> m_workspace;
    StereoOptions m_options;
    Eigen::AlignedBox3f m_bounds;
};

} // namespace stereo
