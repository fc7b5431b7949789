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
    /// Places the work from here until the next call between two shares of the current step, from 0 to 1: the bar
    /// moves to `from`, and the checkpoints on the way move it towards `to`. May be empty.
    std::function<void(double from, double to)> span;

    void placeWork(double from, double to) const {
        if (span)
            span(from, to);
    }
};

/// Where the mesh of a method goes, after the folder. Throws `std::runtime_error` for a method that draws no surface.
std::string meshFileName(MeshExtractionMethod method);

/// The share of its step that the export leaves to the removal of the working files after it, as their times on a
/// large flight.
constexpr double kRemovalShare = 0.01;

/// Extracts the mesh of each optimised treetop and joins them in one file, whose path it returns. As the options ask,
/// the mesh is simplified and its vertices get their reliability. It takes its step up to the removal's share.
std::string exportMesh(FusionState& fusion);

} // namespace stereo::meshfusion
