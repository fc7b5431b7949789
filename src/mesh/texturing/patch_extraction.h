/// Cutting the patches out of their photographs.
#pragma once

#include "mesh/texturing/color_adjustment.h"

#include <QImage>

struct TexturePatchImage {
    /// ARGB32, of the size of the `patchRectangle`; transparent far from the triangles. Null for a patch without a
    /// view.
    QImage image;
    /// Of each vertex of the patch, as fractions of the image from its left and its bottom edge.
    std::vector<MorvaneMesh::Uv> uvs;
};

/// `projected` is from `projectPatch`. `offsets` may be null.
TexturePatchImage extractTexturePatch(const TexturePatch& patch, std::span<const Eigen::Vector2f> projected,
                                      const multiview::RgbImage& photograph, const VertexOffsets* offsets);

/// One for each patch. `adjustments` may be null. Throws what `PhotographPass::run` throws.
std::vector<TexturePatchImage> extractTexturePatches(const TexturingScene& scene, std::span<const TexturePatch> patches,
                                                     const ColorAdjustments* adjustments,
                                                     Approximator::Proxy& progress);

/// Gives each texel of an ARGB32 image that is within `radius` (0 to 126) of an opaque one the value of the nearest.
/// Of those equally near the uppermost wins, and then the leftmost.
void bleedTexturePadding(QImage& image, int radius);
