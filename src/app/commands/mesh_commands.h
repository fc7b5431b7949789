#pragma once

#include "app/commands/command_group.h"
#include "dense/surface/surface_reconstruction.h"
#include "mesh/mesh_calculation.h"
#include "mesh/mesh_colorizer.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "ortho/dsm/dsm_calculation.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"

class DepthmapCalculationAlgorithm;

/// What a full 3D mesh from a point cloud is made with. The popups and the batch dialog edit these in place.
struct MeshFromCloud {
    static constexpr std::uint64_t kMaxTriangles = 2'000'000;
    static constexpr int kNormalNeighbours = 7;

    /// Working in "Qvproject/temp/mesh" below the images' folder; no cloud yet.
    explicit MeshFromCloud(const MorvaneImageSet::Ptr& images);

    MeshCalculation calculation;
    MeshSimplification simplification;
    /// Null for an untextured mesh.
    std::shared_ptr<MeshTexturizer> texturizer;
    PointCloudRandomSampling sampling;
    CloudNormalsCalculator normals;
};

/// What a full 3D mesh from the oriented photographs is made with.
struct MeshFromImages {
    std::shared_ptr<DepthmapCalculationAlgorithm> depthMaps;
    SurfaceReconstruction::Ptr surface;
    std::shared_ptr<MeshSimplification> simplification;
    std::shared_ptr<MeshColorizer> colorizer;
    /// Null for an untextured mesh.
    std::shared_ptr<MeshTexturizer> texturizer;
};

/// The meshes that the window computes: the full 3D mesh, from a point cloud or the photographs, and the regular grid
/// mesh (DSM) of a point cloud. Each result is added to the project; a failed or stopped job adds nothing that it had
/// not added already and returns null.
/// Their texts are in the window's context, "QvMorvane".
class MeshCommands : public CommandGroup {
public:
    explicit MeshCommands(WindowHost& host);

    /// A texturizer of the image set at full resolution, with the photo-consistency check and colour correction.
    static std::shared_ptr<MeshTexturizer> makeMeshTexturizer(const MorvaneImageSet::Ptr& images);
    /// Null when no image is oriented or no device is enabled.
    static SurfaceReconstruction::Ptr makeSurfaceReconstruction(const MorvaneImageSet::Ptr& images);

    /// The interactive mesh command, from the images or a point cloud.
    void calculateMesh();
    /// The interactive DSM command.
    void calculateMeshCloud();
    MorvaneMeshCloud::Ptr calculateMeshCloud(const MorDsmCalculation::Options::Ptr& options);

    /// Estimates normals on a copy of the cloud of `objects.calculation` when it has none, meshes, simplifies and
    /// textures. The project must hold the cloud.
    MorvaneMesh::Ptr calculateMesh(MeshFromCloud& objects);
    /// Depth maps, fusion, simplification, colours and texture, and a copy "mesh.obj" in the results folder. The depth
    /// maps are removed on every path; a copy that cannot be written is reported after the mesh was added.
    MorvaneMesh::Ptr calculateMesh(const MeshFromImages& objects);

    /// Simplifies a fresh mesh to the simplification's limit (replacing `mesh`), then colours and textures it with
    /// those that are given, on two parts of `progress`. Runs on a job's worker.
    static void finishMesh(MorvaneMesh::Ptr& mesh, const MeshSimplification& simplification, MeshColorizer* colorizer,
                           MeshTexturizer* texturizer, Approximator::Proxy& progress);

    QAction* calculateDsmAction;
    QAction* calculateMeshAction;
};
