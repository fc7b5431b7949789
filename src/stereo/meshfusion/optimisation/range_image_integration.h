/// Computes the values of one node set from depth maps. There is one way for devices and one for the CPU; they differ
/// in the width of the band, in how they sample a depth map, and in the scale of the histograms.
#pragma once

#include "compute/device.h"
#include "stereo/meshfusion/octree/node_set.h"
#include "stereo/meshfusion/optimisation/optimization_log.h"
#include "stereo/meshfusion/view_loader.h"

namespace stereo::meshfusion {

/// The operations are called in the order below, by one thread at a time. Each changes set A only, and leaves its
/// result in the node set. The node set and the options are borrowed. Making one tells the progress of the options
/// the share of its making done, as a `Checkpoint` does.
class AdaptiveRangeImageIntegration {
public:
    virtual ~AdaptiveRangeImageIntegration() = default;

    /// Whether `integrate` can use the cached pyramids. If not, it needs the depth map itself.
    virtual bool usesPyramids() const = 0;

    /// Adds the votes of one view.
    virtual void integrate(const LoadedView& view) = 0;

    /// Turns the votes into histograms, and frees their memory.
    virtual void applyWeightsToBins() = 0;

    /// For the first level, which has no values to start from.
    void initializeU();

    /// The node set needs its connectivity. Only the CPU logs the energy.
    virtual OptimizationLog optimize(std::uint64_t iterations) = 0;

protected:
    AdaptiveRangeImageIntegration(const compute::Device& device, NodeSet& nodes, const RootCube& root,
                                  const AdaptiveMeshFusionOptions& options)
        : m_device(device), m_nodes(nodes), m_root(root), m_options(options) {}

    compute::Device m_device;
    NodeSet& m_nodes;
    RootCube m_root;
    const AdaptiveMeshFusionOptions& m_options;
};

std::unique_ptr<AdaptiveRangeImageIntegration> makeDeviceIntegration(const compute::Device& device, NodeSet& nodes,
                                                                     const RootCube& root,
                                                                     const AdaptiveMeshFusionOptions& options);

/// It starts p and r of all nodes at 0.
std::unique_ptr<AdaptiveRangeImageIntegration> makeCpuIntegration(NodeSet& nodes, const RootCube& root,
                                                                  const AdaptiveMeshFusionOptions& options);

} // namespace stereo::meshfusion
