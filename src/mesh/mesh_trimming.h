/// Cutting away the parts of a reconstructed mesh that the data does not support. The results have no textures.
#pragma once

#include "project/mesh/mesh.h"

struct MeshTrimOptions {
    /// A vertex is reliable when its confidence is greater than this.
    float confidenceThreshold = 0;
    /// Open parts with fewer vertices are removed.
    std::uint64_t minVertexCount = 200;
    /// In world coordinates. Vertices on a face of the box are outside it.
    Eigen::Vector3d boxMin = Eigen::Vector3d::Zero();
    Eigen::Vector3d boxMax = Eigen::Vector3d::Zero();
    bool clipToBox = false;
};

/// A new mesh without the detached parts that are small and open or wholly unreliable, and without the largest
/// unreliable region of the main part and the small open pieces that this region held on. Empty for a mesh without
/// triangles.
MorvaneMesh::Ptr trimMesh(std::shared_ptr<const MorvaneMesh> mesh, const MeshTrimOptions& options);

/// Replaces a Poisson mesh, whose vertices carry a logarithmic density as their scale, by one without the sparse
/// regions that reach its border. A closed mesh loses its largest sparse region.
void removeLowDensityRegions(MorvaneMesh::Ptr& mesh);
