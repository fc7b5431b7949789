/// The connected pieces of a mesh that take their texture from one view.
#pragma once

#include "geometry/mesh/mesh_edges.h"
#include "mesh/texturing/texturing_scene.h"

#include <QRect>

/// All lists but `corners` are in ascending order.
struct TexturePatch {
    ViewLabel label = noViewLabel;
    std::vector<std::uint32_t> faces;
    std::vector<std::uint32_t> vertices;
    std::vector<TriangleIndices> corners;  ///< Of each face, as positions in `vertices`.
    std::vector<MeshEdge> boundaryEdges;   ///< Those that only one of the faces uses.
    std::vector<std::uint32_t> neighbours; ///< The patches that share an edge with this one, where both have a view.
};

/// In the order of their first faces.
std::vector<TexturePatch> getPatches(std::span<const TriangleIndices> triangles,
                                     std::span<const FacePair> adjacentFaces, std::span<const ViewLabel> faceLabels);

/// The indices of the patches of each view that has any.
struct PatchesByLabel : std::map<ViewLabel, std::vector<std::size_t>> {
    explicit PatchesByLabel(std::span<const TexturePatch> patches);

    /// Reads the photographs of these views.
    PhotographPass photographPass() const;
};

/// Where each of the vertices of a patch that has a view appears in it.
std::vector<Eigen::Vector2f> projectPatch(const TexturingScene& scene, const TexturePatch& patch);

/// The texels around a patch's triangles that repeat their colours, so that filtering brings in no others.
inline constexpr int patchBorder = 10;

/// The pixels that a projected patch takes in an atlas, its border included.
QRect patchRectangle(std::span<const Eigen::Vector2f> projected);

/// Sorts the ids and drops repeats.
void makeSortedSet(std::vector<std::uint32_t>& ids);
/// `id` must be in the set.
std::uint32_t positionIn(std::span<const std::uint32_t> sortedSet, std::uint32_t id);
