/// Brings the depth maps of a workspace into memory, a few at a time.
#pragma once

#include "stereo/meshfusion/adaptive_mesh_fusion_options.h"
#include "stereo/meshfusion/reporting.h"
#include "stereo/sampling/depth_sampler.h"
#include "stereo/workspace/workspace.h"

#include <Eigen/Geometry>

namespace stereo::meshfusion {

/// False when the box certainly misses the frustum between the view's least and greatest depth, or there is none.
bool viewSeesBox(const WorkspaceView& view, const Eigen::AlignedBox3f& box);

/// The view with its absolute pose and its depth map. Null when that cannot be loaded, which is named on the standard
/// error stream.
std::shared_ptr<SrcView> loadDepthView(const Workspace& workspace, int id, bool geometric, bool filtered);

struct LoadedView {
    std::shared_ptr<SrcView> view; ///< Its own depth map may be empty when there is a pyramid.
    std::optional<MipMap::DepthPyramid> pyramid;

    /// Samples the pyramid, or without one the depth map: by a Gaussian unless `nearestNeighbour` is set.
    std::unique_ptr<DepthSampler> sampler(bool nearestNeighbour) const;
};

/// Loads the views for voting, and caches their pyramids below the fusion's folder. It borrows its arguments.
class ViewLoader {
public:
    ViewLoader(const Workspace& workspace, const std::string& folder, const AdaptiveMeshFusionOptions& options);

    struct Request {
        std::optional<Eigen::AlignedBox3f> box; ///< Leaves out the views that do not see it.
        bool pyramids = true;                   ///< Has no effect unless the options ask for mipmaps.
    };

    /// Calls `visit` for one view after the other, in the order of their ids, while the next ones load. Views without
    /// a depth map are left out. Throws `FileError` when the cache fails.
    void forEachView(const Request& request, const std::function<void(const LoadedView&)>& visit) const;

    void removeCache() const;

private:
    LoadedView loadView(int id) const;
    LoadedView loadViewWithPyramid(int id) const;

    const Workspace& m_workspace;
    const AdaptiveMeshFusionOptions& m_options;
    std::string m_cacheFolder;
};

} // namespace stereo::meshfusion
