#pragma once

class MorvaneDOF;
class MorvaneMesh;

namespace Approximator {
class Proxy;
}

/// Drapes an orthophoto over a mesh from straight above. Each tile becomes a texture as it is, and a triangle is drawn
/// with the tile that holds most of it. The last texture is transparent, for the triangles outside the orthophoto.
class MeshTexturizerDof {
public:
    /// Neither is owned.
    MeshTexturizerDof(const MorvaneDOF* dof, MorvaneMesh* mesh) : m_dof(dof), m_mesh(mesh) {}

    /// Replaces the textures of the mesh, which emits `cloudModelChanged` and `texturesChanged`. Throws `StopError`;
    /// the mesh is then unchanged.
    void calculateMeshTexture(Approximator::Proxy& progress) const;

private:
    const MorvaneDOF* m_dof;
    MorvaneMesh* m_mesh;
};
