#pragma once

#include "project/mesh/mesh.h"

/// The textures of a mesh while they are being built, so that the mesh keeps its old ones until the new are complete.
struct TextureSet {
    std::vector<MorvaneMesh::Texture> textures;
    std::vector<MorvaneMesh::Uv> uvs;
    MorvaneMesh::Triangles triangleUvIds;

    /// Returns its id.
    std::uint32_t addUv(const MorvaneMesh::Uv& uv);
    /// Adds a texture of one transparent pixel for the triangles, even if there are none, and maps them to its centre.
    void addTransparent(std::vector<std::int64_t> triangles);
    /// Emits the mesh's `cloudModelChanged` and `texturesChanged`.
    void moveInto(MorvaneMesh& mesh) &&;
};
