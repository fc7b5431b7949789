/// A full 3D mesh of a point cloud: normals where the cloud has none, Poisson meshing, simplification and texture. It
/// lies beside the normals that it estimates, below the window and the scripts, which both run it.
#pragma once

#include "core/progress/approximator.h"
#include "mesh/mesh_calculation.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"
#include "project/images/image_set.h"

/// What a full 3D mesh from a point cloud is made with. The popups and the batch dialog edit these in place; the cloud
/// is the calculation's.
struct MeshFromCloud {
    static constexpr std::uint64_t kMaxTriangles = 2'000'000;
    static constexpr int kNormalNeighbours = 7;
    /// Of the normals' sample, so that a cloud without normals gives the same mesh on every run.
    static constexpr std::uint64_t kNormalSampleSeed = 5489;

    /// Working in "Qvproject/temp/mesh" below the images' folder, textured by `makeMeshTexturizer`, the sample seeded;
    /// no cloud yet.
    explicit MeshFromCloud(const MorvaneImageSet::Ptr& images);

    MeshCalculation calculation;
    MeshSimplification simplification;
    /// Null for an untextured mesh.
    std::shared_ptr<MeshTexturizer> texturizer;
    PointCloudRandomSampling sampling;
    CloudNormalsCalculator normals;
};

/// Meshes the calculation's cloud, or a copy of it with normals estimated on the sample when it has none, simplifies
/// the mesh to the simplification's limit and textures it with the texturizer when there is one. The mesh is named
/// after the cloud; the objects are left as they were given. Throws `std::logic_error` without a cloud, `StopError`,
/// and what the steps throw.
MorvaneMesh::Ptr meshFromCloud(MeshFromCloud& objects, Approximator::Proxy& progress);
