/// Tidying the arrays of a mesh. After changing a mesh's vertices with these, call its `resetHistory()`.
#pragma once

#include "project/mesh/mesh.h"

/// Drop the entries that no triangle uses, order the others by first use and renumber the triangles.
void removeUnreferencedVertices(MorvaneCloud::Points& vertices, MorvaneMesh::Triangles& triangles);
void compactMeshUvs(std::vector<MorvaneMesh::Uv>& uvs, MorvaneMesh::Triangles& triangleUvIds);

/// Merge the entries whose coordinates are exactly equal into the first of them, then compact as above.
/// Triangles that collapse are kept.
void weldMeshVertices(MorvaneCloud::Points& vertices, MorvaneMesh::Triangles& triangles);
void weldMeshUvs(std::vector<MorvaneMesh::Uv>& uvs, MorvaneMesh::Triangles& triangleUvIds);
