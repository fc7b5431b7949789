/*
 * Splits a mesh into connected patches of faces with the same view label and describes the shape
 * of each. Faces are grouped and numbered first, then faces and neighbours are collected serially,
 * and only then is each patch completed in parallel. The remaining functions project a finished
 * patch into its view and measure the rectangle it needs.
 */
#include "mesh/texturing/texture_patch.h"

#include "core/disjoint_sets.h"
#include "mesh/texturing/projected_triangle.h"

#include <tbb/parallel_for_each.h>

namespace {

/// For each face its patch. Patches are numbered in the order of their first faces.
std::vector<std::uint32_t> numberPatches(std::span<const FacePair> adjacentFaces, std::span<const ViewLabel> labels) {
    DisjointSets groups(labels.size());
    // Faces that no view sees share a label too, so they form patches of their own.
    for (const auto& [a, b] : adjacentFaces)
        if (labels[a] == labels[b])
            groups.join(a, b);

    constexpr std::uint32_t kUnnumbered = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> numbers(labels.size(), kUnnumbered);
    std::uint32_t count = 0;
    for (std::size_t face = 0; face < labels.size(); ++face) {
        // The slot of a group's representative holds the number of the whole group. If faces 0 and
        // 3 are joined under 3, face 0 writes number 0 to slots 3 and 0, and face 3 later finds it
        // there.
        std::uint32_t& number = numbers[groups.find(face)];
        if (number == kUnnumbered)
            number = count++;
        numbers[face] = number;
    }
    return numbers;
}

void describeShape(TexturePatch& patch, std::span<const TriangleIndices> triangles) {
    for (const std::uint32_t face : patch.faces) {
        patch.corners.push_back(triangles[face]);
        std::ranges::copy(triangles[face], std::back_inserter(patch.vertices));
    }
    // The edges are counted while `corners` still holds mesh vertices; after the loop below they
    // would be positions in the patch.
    for (const auto& [edge, uses] : countEdges(patch.corners))
        if (uses == 1)
            patch.boundaryEdges.push_back(edge);
    // `positionIn` needs the sorted list. Triangles {7, 3, 9} and {9, 3, 12} give the vertices 3,
    // 7, 9, 12 and the corners {1, 0, 2} and {2, 0, 3}.
    makeSortedSet(patch.vertices);
    for (TriangleIndices& corners : patch.corners)
        for (std::uint32_t& corner : corners)
            corner = positionIn(patch.vertices, corner);
}

} // namespace

std::vector<TexturePatch> getPatches(std::span<const TriangleIndices> triangles,
                                     std::span<const FacePair> adjacentFaces, std::span<const ViewLabel> faceLabels) {
    const std::vector<std::uint32_t> patchOf = numberPatches(adjacentFaces, faceLabels);
    std::vector<TexturePatch> patches;
    for (std::uint32_t face = 0; face < triangles.size(); ++face) {
        // Numbers follow the first faces, so a number equal to the size marks the first face of
        // the next patch.
        if (patchOf[face] == patches.size())
            patches.push_back({faceLabels[face]});
        patches[patchOf[face]].faces.push_back(face);
    }
    for (const auto& [a, b] : adjacentFaces) {
        if (faceLabels[a] == faceLabels[b] || faceLabels[a] == noViewLabel || faceLabels[b] == noViewLabel)
            continue;
        patches[patchOf[a]].neighbours.push_back(patchOf[b]);
        patches[patchOf[b]].neighbours.push_back(patchOf[a]);
    }
    // Patches that share several edges have listed each other repeatedly, which the sorting
    // removes. Each task changes only its own patch.
    tbb::parallel_for_each(patches, [&](TexturePatch& patch) {
        makeSortedSet(patch.neighbours);
        describeShape(patch, triangles);
    });
    return patches;
}

PatchesByLabel::PatchesByLabel(std::span<const TexturePatch> patches) {
    for (std::size_t index = 0; index < patches.size(); ++index)
        if (patches[index].label != noViewLabel)
            (*this)[patches[index].label].push_back(index);
}

PhotographPass PatchesByLabel::photographPass() const {
    std::vector<std::size_t> views;
    for (const auto& [label, patches] : *this)
        views.push_back(label);
    return {.requiredViews = std::move(views)};
}

// The points follow the order of `patch.vertices`, so `corners` indexes them as well.
std::vector<Eigen::Vector2f> projectPatch(const TexturingScene& scene, const TexturePatch& patch) {
    std::vector<Eigen::Vector2f> projected;
    for (const std::uint32_t vertex : patch.vertices)
        projected.push_back(scene.views[patch.label].project(scene.mesh.worldPosition(vertex)));
    return projected;
}

QRect patchRectangle(std::span<const Eigen::Vector2f> projected) {
    return pixelBounds(projected).adjusted(-patchBorder, -patchBorder, patchBorder, patchBorder);
}

void makeSortedSet(std::vector<std::uint32_t>& ids) {
    // `std::unique` drops only adjacent repeats, so the sorting has to come first.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    ids.shrink_to_fit();
}

std::uint32_t positionIn(std::span<const std::uint32_t> sortedSet, std::uint32_t id) {
    // For an id that is missing this would be the position of the next larger one, or the size.
    return std::uint32_t(std::ranges::lower_bound(sortedSet, id) - sortedSet.begin());
}
