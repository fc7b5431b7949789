/// Makes the first nodes of the octree, as node files with counts that `mergeAndBalanceOctrees` then joins.
#pragma once

#include "stereo/meshfusion/adaptive_mesh_fusion_options.h"
#include "stereo/meshfusion/octree/node_files.h"
#include "stereo/workspace/workspace.h"

namespace stereo::meshfusion {

/// For every depth of the view inside `sceneBox`, the coarsest node that is at most one and a half pixels wide, made
/// `levelOffset` levels coarser. They come in code order, each once.
std::vector<NodeRecord> spawnNodes(const View& view, const Eigen::AlignedBox3f& sceneBox, int levelOffset);

/// What `spawnFromViews` foresees of its work from the depth maps' pixels, before it begins.
struct SpawningForecast {
    /// On the threads that it has, as `mergeAndBalanceSeconds` counts them: it goes with the cores, up to a thread for
    /// each batch of views in memory.
    double seconds = 0;
    double nodes = 0; ///< In all its files.
    std::size_t files = 0;
};
SpawningForecast forecastSpawning(const Workspace& workspace);

/// The threads that spawn from `views` views at once: each spawns from a batch of them, and a few batches are in memory
/// at a time.
int spawningThreads(std::size_t views);

/// Spawns from all views, and returns one file for every batch of them. Tells `checkpoint` of each view begun and done.
std::vector<NodeFile> spawnFromViews(const Workspace& workspace, const std::string& folder,
                                     const AdaptiveMeshFusionOptions& options, Checkpoint checkpoint);

/// A regular grid of voxels that covers a box.
class DenseGrid {
public:
    /// Throws `std::runtime_error` unless the size is positive and the octree can be that fine.
    DenseGrid(const Eigen::AlignedBox3f& box, float voxelSize);

    /// A power of two of voxels wide.
    const RootCube& root() const { return m_root; }

    std::vector<NodeFile> writeNodeFiles(const std::string& folder, std::size_t nodesPerFile,
                                         Checkpoint checkpoint) const;

private:
    float m_voxelSize;
    Eigen::Matrix<std::uint64_t, 3, 1> m_counts;
    std::uint8_t m_level;
    RootCube m_root;
};

} // namespace stereo::meshfusion
