/// A depth map at ever coarser scales, on the host. Each level is resampled from the full map, and sizes are rounded
/// to the nearest; the pyramid of the device kernels (`cuda::DepthPyramid`) differs in both.
#pragma once

#include "stereo/sampling/image_samplers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stereo::MipMap {

struct DepthLevel {
    Image<float> image;
    std::uint8_t level = 0;
    float scaleX = 1; ///< This level's size over the full size.
    float scaleY = 1;

    /// Interpolates at a position given in pixels of the full map.
    DepthSample sample(const Eigen::Vector2f& uv) const;
};

struct DepthPyramid {
    std::vector<DepthLevel> levels; ///< Level i is reduced by 2^i.

    DepthPyramid() = default;

    /// Throws `std::runtime_error` for 0 levels.
    DepthPyramid(const Image<float>& depth, std::uint8_t levelCount);

    /// The file holds the number of levels (one byte), then for each its number (one byte), width and height (int32),
    /// the depths row by row, and the two scales. Both throw `FileError`.
    void save(const std::string& path) const;
    static DepthPyramid load(const std::string& path);
};

/// The Gaussian mean of the depths around each pixel of a map `factor` times smaller. A pixel stays 0 where less than
/// half of the weight has depth.
Image<float> resampleDepth(const Image<float>& depth, float factor);

} // namespace stereo::MipMap
