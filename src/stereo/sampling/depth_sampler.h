/// What depth a view observed around the projection of a point, at a given scale.
///
/// A sampler borrows its view and pyramid and has no other state, so many threads may share one.
#pragma once

#include "stereo/sampling/image_samplers.h"
#include "stereo/sampling/mipmap.h"
#include "stereo/workspace/view.h"

namespace stereo {

struct ScaledProjection {
    Eigen::Vector2f uv = Eigen::Vector2f::Zero();
    float ratio = 0; ///< The world size in pixels, at the point's depth.
    bool valid = false;
};

/// Valid for a point in front of the camera that has four pixels around it.
ScaledProjection projectWithScaleRatio(const View& view, const Eigen::Vector3f& point, float worldSize);

class DepthSampler {
public:
    explicit DepthSampler(const View& view) : m_view(&view) {}
    virtual ~DepthSampler() = default;

    const View& view() const { return *m_view; }

    /// Around the pixel position `uv`, with a filter `scaleRatio` pixels in size.
    virtual DepthSample sample(const Eigen::Vector2f& uv, float scaleRatio) const = 0;

    DepthSample sampleAtPoint(const Eigen::Vector3f& point, float worldSize) const;

    /// The same, with the distance from the camera's centre in place of the depth.
    DepthSample sampleRangeAtPoint(const Eigen::Vector3f& point, float worldSize) const;

private:
    const View* m_view;
};

/// The nearest pixel, whatever the scale.
class DepthSamplerNearestNeighbor final : public DepthSampler {
public:
    using DepthSampler::DepthSampler;
    DepthSample sample(const Eigen::Vector2f& uv, float scaleRatio) const override;
};

/// A Gaussian with the scale as its sigma, or interpolation up to a scale of 0.75 pixels.
class DepthSamplerGauss final : public DepthSampler {
public:
    /// `minValidFraction` is that of `GaussianSampler`.
    DepthSamplerGauss(const View& view, double minValidFraction)
        : DepthSampler(view), m_gaussian(view.depth, minValidFraction), m_interpolation(view.depth) {}
    DepthSample sample(const Eigen::Vector2f& uv, float scaleRatio) const override;

private:
    GaussianSampler m_gaussian;
    NeighbourInterpolationSampler m_interpolation;
};

/// A blend of the two pyramid levels around the scale. The view's own depth map need not be loaded.
class DepthSamplerPyramid final : public DepthSampler {
public:
    DepthSamplerPyramid(const View& view, const MipMap::DepthPyramid& pyramid)
        : DepthSampler(view), m_pyramid(&pyramid) {}

    /// Throws `std::runtime_error` when the pyramid has no level.
    DepthSample sample(const Eigen::Vector2f& uv, float scaleRatio) const override;

private:
    const MipMap::DepthPyramid* m_pyramid;
};

} // namespace stereo
