#pragma once

#include "stereo/meshfusion/octree/treetop_store.h"
#include "stereo/meshfusion/view_loader.h"

namespace stereo::meshfusion {

/// What the stages of one fusion share.
struct FusionState {
    const AdaptiveMeshFusionOptions& options;
    std::string folder;
    ViewLoader views;
    Checkpoint checkpoint;
    StageTimer timer;
    TreetopStore store{folder, timer, checkpoint};
    RootCube root;
};

/// Where the mesh of a method goes, after the folder. Throws `std::runtime_error` for a method that draws no surface.
std::string meshFileName(MeshExtractionMethod method);

/// Extracts the mesh of each optimised treetop and joins them in one file, whose path it returns. As the options ask,
/// the mesh is simplified and its vertices get their reliability.
std::string exportMesh(FusionState& fusion);

} // namespace stereo::meshfusion
