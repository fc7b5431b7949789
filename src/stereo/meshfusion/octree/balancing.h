/// Completes spawned nodes to an octree in which every inner node has eight children, and touching leaves differ by at
/// most one level.
#pragma once

#include "stereo/meshfusion/octree/node_files.h"

#include <functional>

namespace stereo::meshfusion {

/// Gives the leaves of the smallest such octree that has all of `nodes`, in code order as those are. `mode` is the
/// least `Contact` that counts as touching; above that of a face nothing does. Added leaves have no samples. Passes
/// `checkpoint` as it finds the inner nodes, before the first leaf, and as it gives the leaves.
void balanceOctree(std::span<const NodeRecord> nodes, int mode, const std::function<void(const NodeRecord&)>& putLeaf,
                   Checkpoint checkpoint = Checkpoint());

struct BalancingOptions {
    static constexpr std::size_t kMaxChunkNodes = 25'000'000;

    int mode = int(Contact::Face);
    std::uint32_t minSamples = 0;            ///< Spawned nodes with fewer are left out.
    std::size_t chunkNodes = kMaxChunkNodes; ///< Spawned nodes in memory at once. The result does not depend on it.
    std::string logName;
};

/// What `mergeAndBalanceOctrees` foresees that it takes on one core for `spawnedNodes` nodes in `files` files, in
/// seconds: only its ratio to other such times counts. It weighs its own parts alike.
double mergeAndBalanceSeconds(double spawnedNodes, std::size_t files);

/// The parts of `mergeAndBalanceOctrees` in the timing report.
inline constexpr const char* kNodesMergeTiming = "merge nodes";
inline constexpr const char* kBalancingTiming = "balance octree";
inline constexpr const char* kLeavesMergeTiming = "merge leaves";

/// Turns node files with counts, which it deletes, into one file of leaves without. Temporary files go beside that.
/// Returns false, and writes nothing, when there is no node. Throws `FileError`, also when a file does not hold what
/// was written to it. Where there is a `timer`, the merge of the nodes, the balancing and the merge of the leaves each
/// add their time to it.
bool mergeAndBalanceOctrees(const std::vector<NodeFile>& files, const std::string& output,
                            const BalancingOptions& options, Checkpoint checkpoint, StageTimer* timer = nullptr);

} // namespace stereo::meshfusion
