#pragma once

#include "dense/mve/fusion_view_cache.h"
#include "project/cloud/point_cloud.h"

namespace dense {

/// The point-set phase of `DenseReconstructionMVE`: merges the depth maps of a scene into one cloud.
///
/// A pixel becomes a point when enough of the views that share features with its own see a surface there. Their
/// samples are merged into it, and start no point themselves. Views take their turn one after the other, so it does
/// not depend on the threads' timing which of them gives a point.
class Scene2PsetJob {
public:
    /// `scene` must outlive the job.
    explicit Scene2PsetJob(const Scene& scene) : m_scene(scene), m_cache(scene) {}

    /// Saves the cloud, in the scene's frame, in the format of the path's ending. Throws `StopError`, the disk error,
    /// and `std::invalid_argument` when the cloud cannot be saved.
    void run(const QString& outputPath, Approximator::Proxy& progress);

private:
    /// By view id, the views that share a feature with it, itself among them.
    using NeighbourMap = std::map<int, std::set<int>>;

    NeighbourMap neighbourIds() const;
    /// The view of which most neighbours are in memory; the first of equals.
    int chooseNextView(const NeighbourMap& waiting) const;
    void fuseView(int id, const std::set<int>& neighbourIds, MorvaneCloud::Points& points);

    const Scene& m_scene;
    FusionViewCache m_cache;
};

} // namespace dense
