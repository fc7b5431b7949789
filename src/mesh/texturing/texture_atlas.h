/// Gathering the images of the patches into a few large textures.
#pragma once

#include "mesh/texture_set.h"
#include "mesh/texturing/patch_extraction.h"
#include "mesh/texturing/rectangle_packing.h"

inline constexpr int maxAtlasSize = 16384;

struct TextureAtlasData {
    QSize size; ///< At full resolution.
    Placements patchPositions;
};

/// The `patchRectangle`'s size of each patch; empty for one without a view.
std::vector<QSize> patchSizes(const TexturingScene& scene, std::span<const TexturePatch> patches);

/// The sides of the atlases are multiples of 2^`level`. A patch larger than `maxSide` is in none. Throws `StopError`.
std::vector<TextureAtlasData> calculateTextureAtlasData(std::vector<QSize> sizes, int maxSide, int level,
                                                        Approximator::Proxy& progress);

/// A texture for each atlas, reduced by 2^`level`, and a transparent one for the triangles that are in none.
/// Throws `StopError`, and `std::bad_alloc` when an atlas cannot be made or compressed.
TextureSet buildTextureAtlases(std::span<const TexturePatch> patches, std::vector<TexturePatchImage> images,
                               std::span<const TextureAtlasData> atlases, int level, Approximator::Proxy& progress);
