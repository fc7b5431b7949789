/*
 * Turns a world point and size into a pixel position and a size in pixels, then reads the depth
 * there with a filter to match. sampleAtPoint and sampleRangeAtPoint both hand the result of
 * projectWithScaleRatio to the virtual sample, which is where the samplers differ. A failed
 * projection gives an invalid sample without calling it.
 */
#include "stereo/sampling/depth_sampler.h"

#include "stereo/workspace/pixel_footprint.h"

#include <cmath>
#include <stdexcept>

namespace stereo {
namespace {

constexpr float kLargestInterpolatedScale = 0.75f;

DepthSample blend(const DepthSample& fine, const DepthSample& coarse, float coarseShare) {
    // An invalid sample's depth must not enter the mean, so the other level then counts in full,
    // whatever its share.
    if (!fine.valid)
        return coarse;
    if (!coarse.valid)
        return fine;
    return {fine.depth * (1 - coarseShare) + coarse.depth * coarseShare,
            fine.weight * (1 - coarseShare) + coarse.weight * coarseShare, true};
}

} // namespace

ScaledProjection projectWithScaleRatio(const View& view, const Eigen::Vector3f& point, float worldSize) {
    float depth = 0;
    const Eigen::Vector2f uv = view.project(point, &depth);
    if (!view.canInterpolate(uv, depth))
        return {};
    return {uv, worldSize / (2 * halfPixelSizeAt(view, uv, depth)), true};
}

DepthSample DepthSampler::sampleAtPoint(const Eigen::Vector3f& point, float worldSize) const {
    const ScaledProjection projection = projectWithScaleRatio(view(), point, worldSize);
    return projection.valid ? sample(projection.uv, projection.ratio) : DepthSample();
}

DepthSample DepthSampler::sampleRangeAtPoint(const Eigen::Vector3f& point, float worldSize) const {
    const ScaledProjection projection = projectWithScaleRatio(view(), point, worldSize);
    if (!projection.valid)
        return {};
    DepthSample result = sample(projection.uv, projection.ratio);
    // Depth runs along the optical axis, so it is scaled by the length of the pixel's ray at depth
    // 1 to become a distance.
    result.depth *= unitDepthPoint(view(), projection.uv).norm();
    return result;
}

DepthSample DepthSamplerNearestNeighbor::sample(const Eigen::Vector2f& uv, float) const {
    const float depth = depthAt(view().depth, int(std::round(uv.x())), int(std::round(uv.y())));
    return {depth, 1, depth != 0};
}

DepthSample DepthSamplerGauss::sample(const Eigen::Vector2f& uv, float scaleRatio) const {
    return scaleRatio > kLargestInterpolatedScale ? m_gaussian.sample(uv, scaleRatio) : m_interpolation.sample(uv);
}

DepthSample DepthSamplerPyramid::sample(const Eigen::Vector2f& uv, float scaleRatio) const {
    const auto& levels = m_pyramid->levels;
    if (levels.empty())
        throw std::runtime_error("No depthmaps in pyramid to sample!");
    const float diameter = 2 * scaleRatio;
    // Negated so that a NaN also ends here, before ilogb turns it into a level.
    if (!(diameter > 1))
        return levels.front().sample(uv);
    const int level = std::ilogb(diameter);
    if (level >= std::ssize(levels) - 1)
        return levels.back().sample(uv);
    // A ratio of 3 gives diameter 6 and level 2, and 6 / 4 - 1 = 0.5 blends levels 2 and 3
    // equally.
    return blend(levels[level].sample(uv), levels[level + 1].sample(uv), std::ldexp(diameter, -level) - 1);
}

} // namespace stereo
