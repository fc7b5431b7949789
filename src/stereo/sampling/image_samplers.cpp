#include "stereo/sampling/image_samplers.h"

#include <cmath>
#include <vector>

namespace stereo {
namespace {

constexpr float kLeastKernelWeight = 0.05f;

/// One factor of a Gaussian kernel.
struct KernelAxis {
    int origin = 0;
    std::vector<float> weights;
};

float gaussian(float distance, float sigma) {
    return std::exp(-distance * distance / (2 * sigma * sigma));
}

/// The kernel reaches as far as the row or column through its centre stays above the least weight. `across` is the
/// other axis' factor there.
void makeKernelAxis(float position, float across, float sigma, KernelAxis& axis) {
    const auto weightAt = [&](int cell) { return gaussian(float(cell) - position, sigma); };
    const int centre = int(std::round(position));
    axis.weights.clear();
    axis.origin = centre;
    for (float weight; (weight = weightAt(axis.origin - 1)) * across >= kLeastKernelWeight; --axis.origin)
        axis.weights.push_back(weight);
    std::ranges::reverse(axis.weights);
    axis.weights.push_back(weightAt(centre));
    float weight = 0;
    for (int cell = centre + 1; (weight = weightAt(cell)) * across >= kLeastKernelWeight; ++cell)
        axis.weights.push_back(weight);
}

} // namespace

DepthSample NeighbourInterpolationSampler::sample(const Eigen::Vector2f& position) const {
    const int x = int(position.x());
    const int y = int(position.y());
    const float right = position.x() - float(x);
    const float below = position.y() - float(y);
    float total = 0;
    float validWeight = 0;
    float sum = 0;
    for (const int dx : {0, 1}) {
        for (const int dy : {0, 1}) {
            const float weight = (dx ? right : 1 - right) * (dy ? below : 1 - below);
            total += weight;
            if (const float depth = depthAt(*m_image, x + dx, y + dy); depth != 0) {
                validWeight += weight;
                sum += weight * depth;
            }
        }
    }
    if (validWeight == 0)
        return {};
    return {sum / validWeight, validWeight / total, true};
}

DepthSample GaussianSampler::sample(const Eigen::Vector2f& position, float sigma) const {
    if (!position.allFinite() || !std::isfinite(sigma))
        return {};
    thread_local KernelAxis columns;
    thread_local KernelAxis rows;
    makeKernelAxis(position.x(), gaussian(std::round(position.y()) - position.y(), sigma), sigma, columns);
    makeKernelAxis(position.y(), gaussian(std::round(position.x()) - position.x(), sigma), sigma, rows);
    if (columns.weights.size() == 1 && rows.weights.size() == 1)
        columns.weights[0] = rows.weights[0] = 1;

    double allWeight = 0;
    double insideWeight = 0;
    double validWeight = 0;
    double sum = 0;
    for (int y = rows.origin; const float rowWeight : rows.weights) {
        for (int x = columns.origin; const float columnWeight : columns.weights) {
            const float product = rowWeight * columnWeight;
            const double weight = product > kLeastKernelWeight ? product : 0;
            allWeight += weight;
            insideWeight += m_image->contains(y, x) ? weight : 0;
            if (const float depth = depthAt(*m_image, x++, y); depth != 0) {
                validWeight += weight;
                sum += weight * depth;
            }
        }
        ++y;
    }
    if (validWeight == 0 || validWeight < insideWeight * m_minValidFraction)
        return {};
    return {float(sum / validWeight), float(validWeight / allWeight), true};
}

} // namespace stereo
