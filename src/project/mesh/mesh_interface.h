/// Casting rays at a project mesh.
#pragma once

#include "geometry/mesh/ray_intersection.h"
#include "project/mesh/mesh.h"

/// The triangles of a mesh, relative to its origin, read when they are asked for. The mesh must outlive this.
class MeshInterface : public TriangleMeshInterface<float> {
public:
    explicit MeshInterface(const MorvaneMesh& mesh) : m_mesh(mesh) {}

    std::size_t size() const override { return m_mesh.triangleCount(); }
    std::array<Eigen::Vector3f, 3> triangle(std::size_t index) const override { return m_mesh.triangleCorners(index); }

private:
    const MorvaneMesh& m_mesh;
};

/// Casts in world coordinates at a mesh as it was when the caster was made.
class MeshRayIntersection : public RayIntersectionWithOrigin {
public:
    explicit MeshRayIntersection(const MorvaneMesh& mesh)
        : RayIntersectionWithOrigin(MeshInterface(mesh), mesh.origin()) {}
};
