/// Evening out the exposure and white balance of the views along the seams between their patches.
#pragma once

#include "mesh/texturing/texture_patch.h"

/// What is added to the red, green and blue of one view (0 to 255) at the vertices of its patches.
struct VertexOffsets {
    std::vector<std::uint32_t> vertices; ///< Ascending.
    std::vector<Eigen::Vector3d> offsets;

    const Eigen::Vector3d& at(std::uint32_t vertex) const { return offsets[positionIn(vertices, vertex)]; }
};

/// By label.
using ColorAdjustments = std::vector<VertexOffsets>;

/// The seconds that each part of `calculateGlobalColorAdjustments` is foreseen to take on eight cores.
struct ColorAdjustmentSeconds {
    double sampling = 0; ///< Of the seams in the photographs.
    double problem = 0;
    double solve = 0;

    double total() const { return sampling + problem + solve; }
};

/// From the triangles and the photographs alone, as they are known before the labelling.
ColorAdjustmentSeconds foreseenColorAdjustmentSeconds(const TexturingScene& scene);

/// Offsets that vary smoothly within a patch and make the views agree at the seams, as far as a few iterations of
/// least squares get. Throws what `PhotographPass::run` throws.
ColorAdjustments calculateGlobalColorAdjustments(const TexturingScene& scene, std::span<const TexturePatch> patches,
                                                 Approximator::Proxy& progress);
