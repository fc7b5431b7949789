/// A coarser copy of a large mesh, for the frames that are drawn while the camera moves.
///
/// The vertices are clustered in a grid of cubes whose side makes about the wanted number of triangles: each cluster
/// is drawn as that one of its vertices which lies nearest to the cluster's mean, and a triangle remains where its
/// corners fall into three clusters (once, where several fall into the same three). It is made from plain arrays and
/// needs no graphics context, so it is made away from the GUI thread. The result does not depend on the number of
/// threads.
#pragma once

#include "geometry/mesh/triangle_indices.h"

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <vector>

/// What the whole mesh is drawn from. An element is what one entry of its vertex buffers holds: a vertex, or in a
/// textured mesh a corner of a triangle. Positions are offsets in metres from the mesh's origin.
struct CoarseMeshSource {
    std::vector<Eigen::Vector3f> positions; ///< Of each element.
    /// Empty, or the texture coordinates of each element. Elements that lie apart in the texture never share a cluster,
    /// so that a coarse triangle never spans two pieces of a texture atlas.
    std::vector<Eigen::Vector2f> uvs;
    std::vector<TriangleIndices> triangles; ///< Of elements; every index must name one.
    /// Of `triangles` in turn, those drawn with each texture; empty without textures.
    std::vector<std::size_t> trianglesPerTexture;
};

struct CoarseMesh {
    /// For each vertex of the copy, the element of the whole mesh that it shows.
    std::vector<std::uint32_t> elements;
    /// Into `elements`, turning as the triangles of the whole mesh that they come from, and in their order.
    std::vector<TriangleIndices> triangles;
    /// Of `triangles` in turn, those drawn with each texture of the source; empty without textures.
    std::vector<std::size_t> trianglesPerTexture;
};

/// About `targetTriangles` triangles for a mesh that is roughly a surface. Empty for a mesh without area.
CoarseMesh makeCoarseMesh(const CoarseMeshSource& source, std::size_t targetTriangles);
