/*
 * Lays the levels of a depth map end to end in one device buffer and fills them from fine to
 * coarse. writeData has to come before generateLevels, since level 1 is computed from level 0 and
 * each later level from the one before it.
 */
#include "stereo/sampling/depth_pyramid.h"

#include "compute/for_each.h"
#include "stereo/sampling/generate_level.h"

#include <algorithm>
#include <cmath>

namespace stereo::cuda {

DepthPyramid::DepthPyramid(const compute::Device& device, int width, int height, int requestedLevels) {
    m_pyramid.width = width;
    m_pyramid.height = height;
    std::ranges::fill(m_pyramid.offsets, -1);
    const int levelLimit = std::min(requestedLevels, ImagePyramid::kMaxLevels);
    std::int64_t count = 0;
    // Halving must round down as the shifts in ImagePyramid::level do. A 5 x 3 map gets offsets 0
    // and 15 for 5 x 3 and 2 x 1, then stops at 1 x 0.
    for (; m_pyramid.levels < levelLimit && width > 0 && height > 0; width /= 2, height /= 2) {
        m_pyramid.offsets[m_pyramid.levels++] = count;
        count += std::int64_t(width) * height;
    }
    m_memory = compute::LinearMemory<float>(device, count);
    m_pyramid.data = m_memory.data();
}

void DepthPyramid::writeData(const float* depths) {
    const ImageLevel finest = m_pyramid.level(0);
    m_memory.device().copy(finest.data, depths, sizeof(float) * finest.width * finest.height);
}

void DepthPyramid::generateLevels() {
    GenerateLevel kernel{};
    for (int tap = 0; tap < GenerateLevel::kTaps; ++tap) {
        // Taps 4 and 5 lie at -0.5 and 0.5, so the Gaussian peaks between the block's two pixels.
        const float distance = float(tap - GenerateLevel::kRadius) + 0.5f;
        kernel.weights[tap] = std::exp(-distance * distance / 2);
    }
    for (int level = 1; level < m_pyramid.levels; ++level) {
        kernel.source = m_pyramid.level(level - 1);
        kernel.destination = m_pyramid.level(level);
        compute::forEach(m_memory.device(), std::int64_t(kernel.destination.width) * kernel.destination.height, kernel);
    }
}

} // namespace stereo::cuda
