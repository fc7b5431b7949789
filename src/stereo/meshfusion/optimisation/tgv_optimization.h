/// Turns the histograms of set A into a smooth u, starting from the values that the nodes hold. The nodes need their
/// connectivity, and set B gives fixed values at the border. The results do not depend on the number of threads.
#pragma once

#include "compute/device.h"
#include "stereo/meshfusion/adaptive_mesh_fusion_options.h"
#include "stereo/meshfusion/octree/node_set.h"
#include "stereo/meshfusion/optimisation/optimization_log.h"

namespace stereo::meshfusion {

/// Throws `std::runtime_error` for an unknown step size method, or on the CPU an unknown gradient direction.
void validateOptimization(const AdaptiveMeshFusionOptions& options, bool onDevice);

/// Runs all `iterations`, with forward differences.
void optimizeOnDevice(const compute::Device& device, NodeSet& nodes, const AdaptiveMeshFusionOptions& options,
                      std::uint64_t iterations);

/// Ends early when the residual falls below the tolerance, and logs the energy about `samples` times.
OptimizationLog optimizeOnCpu(NodeSet& nodes, const AdaptiveMeshFusionOptions& options, std::uint64_t iterations,
                              std::uint64_t samples);

} // namespace stereo::meshfusion
