/// Redraws a photograph as another camera at the same place would have taken it.
#pragma once

#include "dense/undistortion/plane_depth_provider.h"
#include "multiview/image/image.h"
#include "sfm/scene/sfm_data.h"

#include <functional>

namespace dense {

struct ResamplingOptions {
    /// With it, pixels go through the world and the poses count. Without, only the two lenses do.
    std::optional<PlaneDepthProvider> depthProvider;
    /// Pixels that the source does not cover get the luminance of this colour, as a grey.
    multiview::RGBColor fill;
    /// Blurs the source first when it is larger than the result.
    bool antialiasing = false;
    /// A position is sampled when its nearest pixel exists, and not when its truncated coordinates name one.
    bool roundAtBorder = false;
};

/// Told, from any thread, of each share of a resampling done, in `kResamplingParts`: the blur counts as many parts as
/// the sampling, which counts one for each of its bands of rows.
using ResamplingParts = std::function<void(int parts)>;
constexpr int kResamplingBands = 8;
constexpr int kResamplingParts = 2 * kResamplingBands;

/// `source` was taken by `from`; the result has the size of `to`, whose pose must stand still. Samples are bicubic.
/// `done` may be empty.
multiview::RgbImage resampleRgbImage(const multiview::RgbImage& source, const multiview::sfm::PosedCamera& from,
                                     const multiview::sfm::PosedCamera& to, const ResamplingOptions& options,
                                     const ResamplingParts& done = {});

} // namespace dense
