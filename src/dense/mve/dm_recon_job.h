#pragma once

#include "dense/mve/scene.h"

namespace dense {

/// The depth-map phase of `DenseReconstructionMVE`. It runs the stereo engine on the host, whatever devices there are.
class DMReconJob {
public:
    /// Photographs are reduced by 2^`scale`. `scene` must outlive the job.
    DMReconJob(Scene& scene, int scale) : m_scene(scene), m_scale(scale) {}

    /// Reduces all photographs, and saves a depth map for each selected view that has sources.
    /// Throws `std::runtime_error` for a selected view without a photograph, and `StopError`.
    void run(const std::set<std::uint64_t>& selected, Approximator::Proxy& progress);

private:
    void reducePhotographs(const ApproximatorHalter& halter);
    void fillWorkspace();
    /// Empty for a view without sources or without a depth range.
    multiview::FloatImage computeDepthMap(int index, Approximator::Proxy& progress) const;

    Scene& m_scene;
    int m_scale;
    stereo::Workspace m_workspace;
    std::map<int, int> m_indices; ///< Into the workspace's views, by view id.
};

} // namespace dense
