/// The one-step reconstruction of the oriented photographs: a dense cloud, a textured mesh and its true orthophoto,
/// from depth maps computed once for the cloud and the mesh.
#pragma once

#include "dense/surface/mesh_from_images.h"
#include "project/cloud/point_cloud.h"
#include "project/orthophoto/orthophoto.h"

#include <functional>

struct ReconstructionPlan {
    /// Stereo options make the depth maps that the cloud and the mesh share. Host options make a cloud alone, whatever
    /// else the plan asks.
    DenseReconstructionOptions::Ptr dense;
    bool cloud = true;
    /// None for no mesh. Its depth-map options are not used: the maps are those of `dense`.
    std::optional<MeshFromImagesOptions> mesh;
    /// Metres a pixel of the true orthophoto of the mesh, made when the mesh is textured; none for no orthophoto.
    std::optional<double> orthophotoResolution;
};

/// Receives each result as soon as it is complete, on the calling thread, before the next step begins: so a later
/// failure or stop loses none, and what a receiver throws ends the reconstruction. The cloud's receiver has a part of
/// the bar for what it writes of the cloud, which it may leave unused; the mesh's receiver, which writes its copy, has
/// a part of its own, weighed by `meshCopySeconds`, and must complete it.
struct ReconstructionResults {
    using CloudReceiver = std::function<void(const MorvanePointCloud::Ptr&, Approximator::Proxy&)>;
    CloudReceiver cloud;
    std::function<void(const MorvaneMesh::Ptr&, Approximator::Proxy&)> mesh;
    std::function<void(const MorvaneDOF::Ptr&)> orthophoto;
};

/// Runs the steps of `plan` in order, each on a part of `progress`, and removes the depth maps on every path out. A
/// stop is checked before each result is handed over. The true orthophoto's OpenGL surface is made on the main
/// thread. Throws `StopError`, or an exception with the text to show.
void reconstructFromImages(const MorvaneImageSet::Ptr& images, const ReconstructionPlan& plan,
                           const ReconstructionResults& results, Approximator::Proxy& progress);
