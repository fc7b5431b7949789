/// A full 3D mesh of the oriented photographs: depth maps fused straight into a mesh, then simplified, coloured and
/// textured. The window's mesh from the photographs, its one-step reconstruction and a script's
/// `surfaceReconstruction` run it alike.
#pragma once

#include "dense/dense_reconstruction_options.h"
#include "dense/surface/surface_reconstruction.h"

#include <functional>
#include <limits>

class SharedDepthMaps;
struct ReconstructionSizes;

struct MeshFromImagesOptions {
    /// Of the depth maps. Their devices should be the fusion's.
    DenseReconstructionOptionsStereo::Ptr depthMaps;
    SurfaceReconstructionOptions surface;
    /// A mesh of more triangles is simplified to this many.
    std::uint64_t maxTriangles = std::numeric_limits<std::uint64_t>::max();
    /// Vertex colours from the photographs.
    bool colours = false;
    /// The level of the texture (0 for the photographs' full resolution, as `MeshTexturizer::setLevel` takes it); none
    /// for an untextured mesh.
    std::optional<std::uint64_t> textureLevel;
};

/// Computes the depth maps on a part of `progress` and removes them on every path out. The mesh is in project
/// coordinates and named "Mesh_" and the time. Throws `StopError`, or an exception with the text to show.
MorvaneMesh::Ptr meshFromImages(const MorvaneImageSet::Ptr& images, const MeshFromImagesOptions& options,
                                Approximator::Proxy& progress);

/// The same from `depthMaps`, which it computes first when no earlier step has; `options.depthMaps` is not used.
/// `surfaceMade` sees the fused surface, before its simplification, colours and texture, and `textureWeighed` the
/// simplified and coloured mesh, once the texture's part is weighed by its triangles and before the texture begins (or
/// where it would, for none), both on the calling thread. The texture's cuts are weighed at `cutsPace`
/// (`MeshTexturizer::setCutsPace`). The texture's part is weighed by the triangles that `foreseen` holds, what the job
/// foresees of the mesh as it begins, where given; else by those of the depth maps' pixels of depth where it computes
/// them, and of the photographs where an earlier step did. Once the surface's octree is counted its leaves foresee
/// them, and once the mesh is simplified its own.
MorvaneMesh::Ptr meshFromImages(const MorvaneImageSet::Ptr& images, const MeshFromImagesOptions& options,
                                SharedDepthMaps& depthMaps, Approximator::Proxy& progress,
                                const std::function<void(const MorvaneMesh&)>& surfaceMade = {},
                                const std::function<void(const MorvaneMesh&)>& textureWeighed = {}, double cutsPace = 1,
                                const ReconstructionSizes* foreseen = nullptr);
