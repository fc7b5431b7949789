/// Fuses the depth maps of a workspace into one mesh.
///
/// The depth samples spawn an octree whose leaves follow the pixels' footprints. It lives in files and is cut into
/// treetops, subtrees that fit the voxel budget. In each, from coarse to fine, the views vote on the signed distance of
/// every voxel, and an optimisation turns the votes into a smooth field whose zero level is the surface.
#pragma once

#include "stereo/meshfusion/adaptive_mesh_fusion_options.h"
#include "stereo/workspace/workspace.h"

#include <memory>
#include <string>

namespace stereo {

/// Returns the path of a binary PLY file in `folder`, which must exist and also receives the temporary files.
/// `useGPU` runs the device kernels on the first of `options.devices`, which may be the host.
///
/// Throws `std::runtime_error` for bad options, an unset `useTGV` among them, before it touches a file; `FileError`
/// when a file cannot be written or read back; and whatever the progress object or the post-process throws.
/// What the fusion costs on the cores of `allCoresShare` (`AdaptiveMeshFusionOptions::allCoresShare`), as a factor of
/// its cost on eight: its octree, its sort and much of its export run on one core.
double meshFusionCoresFactor(double allCoresShare);

/// Of the time of a treetop's pass over its nodes at one level, the shares of the integration of the views and of the
/// optimisation, by which the bar moves through the pass, where the depth maps have `views` views and the pass runs
/// `iterationShare` of the iterations (a round of the finest level runs a part of them), on the cores of
/// `allCoresShare`.
struct MeshFusionPassShares {
    double integration = 0;
    double optimisation = 0;
};
MeshFusionPassShares meshFusionPassShares(std::size_t views, double allCoresShare, double iterationShare);

std::string adaptiveMeshFusion(std::shared_ptr<Workspace> workspace, const std::string& folder,
                               const AdaptiveMeshFusionOptions& options, bool useTGV, bool useGPU);

} // namespace stereo
