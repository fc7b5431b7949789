#pragma once

#include "app/commands/command_group.h"
#include "dense/surface/mesh_from_images.h"
#include "ortho/dsm/dsm_calculation.h"
#include "pointcloud/meshing/mesh_from_cloud.h"

/// The meshes that the window computes: the full 3D mesh, from a point cloud or the photographs, and the regular grid
/// mesh (DSM) of a point cloud. Each result is added to the project; a failed or stopped job adds nothing that it had
/// not added already and returns null.
/// Their texts are in the window's context, "QvMorvane".
class MeshCommands : public CommandGroup {
public:
    explicit MeshCommands(WindowHost& host);

    /// Null when no image is oriented or no device is enabled.
    static SurfaceReconstruction::Ptr makeSurfaceReconstruction(const MorvaneImageSet::Ptr& images);

    /// The interactive mesh command, from the images or a point cloud.
    void calculateMesh();
    /// The interactive DSM command.
    void calculateMeshCloud();
    MorvaneMeshCloud::Ptr calculateMeshCloud(const MorDsmCalculation::Options::Ptr& options);

    /// `meshFromCloud` of `objects`. The project must hold the cloud.
    MorvaneMesh::Ptr calculateMesh(MeshFromCloud& objects);
    /// `meshFromImages`, and a copy "mesh.obj" in the results folder; a copy that cannot be written is reported after
    /// the mesh was added.
    MorvaneMesh::Ptr calculateMesh(const MeshFromImagesOptions& options);

    QAction* calculateDsmAction;
    QAction* calculateMeshAction;
};
