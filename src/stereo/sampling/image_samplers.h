/// Filters that read a depth map between its pixels, leaving out the pixels without depth (0).
///
/// Positions are (column, row) with pixel centres at integers. A filter borrows its image and has no other state, so
/// many threads may share one.
#pragma once

#include "stereo/image.h"

#include <Eigen/Core>

namespace stereo {

struct DepthSample {
    float depth = 0;
    float weight = 0;   ///< The share of the filter's weight that fell on pixels with depth.
    bool valid = false; ///< Without it the other fields mean nothing.
};

/// The depth of a pixel, and 0 outside the image.
inline float depthAt(const Image<float>& image, int x, int y) {
    return image.contains(y, x) ? image(y, x) : 0;
}

/// Bilinear interpolation. Between -1 and 0 it extrapolates from the first two columns or rows.
class NeighbourInterpolationSampler {
public:
    explicit NeighbourInterpolationSampler(const Image<float>& image) : m_image(&image) {}

    DepthSample sample(const Eigen::Vector2f& position) const;

private:
    const Image<float>* m_image;
};

/// The mean under a Gaussian, cut off where its weight falls to 0.05.
class GaussianSampler {
public:
    /// A sample is valid when at least `minValidFraction` of the weight inside the image falls on pixels with depth.
    GaussianSampler(const Image<float>& image, double minValidFraction)
        : m_image(&image), m_minValidFraction(minValidFraction) {}

    DepthSample sample(const Eigen::Vector2f& position, float sigma) const;

private:
    const Image<float>* m_image;
    double m_minValidFraction;
};

} // namespace stereo
