/// Tidying the arrays of a mesh. After changing a mesh's vertices with these, call its `resetHistory()`.
#pragma once

#include "geometry/mesh/mesh_vertex_triangles.h"
#include "project/mesh/mesh.h"

/// Drop the entries that no triangle uses, order the others by first use and renumber the triangles.
void removeUnreferencedVertices(MorvaneCloud::Points& vertices, MorvaneMesh::Triangles& triangles);
void compactMeshUvs(std::vector<MorvaneMesh::Uv>& uvs, MorvaneMesh::Triangles& triangleUvIds);

/// Merge the entries whose coordinates are exactly equal into the first of them, then compact as above.
/// Triangles that collapse are kept.
void weldMeshVertices(MorvaneCloud::Points& vertices, MorvaneMesh::Triangles& triangles);
void weldMeshUvs(std::vector<MorvaneMesh::Uv>& uvs, MorvaneMesh::Triangles& triangleUvIds);

/// A new mesh with the name and origin of `mesh`, the vertices of `components` in ascending order, and the triangles
/// among them, ordered by their smallest corner. It has no textures. `index` is that of `mesh`.
MorvaneMesh::Ptr extractComponents(const MorvaneMesh& mesh, const MeshVertexTriangles& index,
                                   std::span<const MeshVertexTriangles::Component> components);
