/// A depth map and its successive halvings in one buffer of a device, for kernels to sample.
#pragma once

#include "compute/memory.h"

#include <cstdint>

namespace stereo::cuda {

/// One level: rows without padding, and 0 where there is no depth.
struct ImageLevel {
    float* data = nullptr;
    int width = 0;
    int height = 0;

    TOLLVIK_HOST_DEVICE float get(int x, int y) const { return data[std::int64_t(y) * width + x]; }
    TOLLVIK_HOST_DEVICE void set(int x, int y, float value) const { data[std::int64_t(y) * width + x] = value; }
};

/// A kernel's view of a `DepthPyramid`.
struct ImagePyramid {
    static constexpr int kMaxLevels = 16;

    float* data = nullptr;
    int width = 0;
    int height = 0;
    int levels = 0;
    std::int64_t offsets[kMaxLevels] = {}; ///< In floats from `data`; -1 for an absent level.

    /// Of size (width >> index) x (height >> index), or 0 x 0 when it is absent.
    TOLLVIK_HOST_DEVICE ImageLevel level(int index) const {
        if (index < 0 || index >= levels)
            return {};
        return {data + offsets[index], width >> index, height >> index};
    }
};

class DepthPyramid {
public:
    /// The levels end at `requestedLevels`, at 16, or where a side would shrink to 0.
    DepthPyramid(const compute::Device& device, int width, int height, int requestedLevels);

    /// Copies width x height depths from the host into level 0.
    void writeData(const float* depths);

    /// Fills each further level with the Gaussian mean of the depths around the 2 x 2 block that a pixel replaces. A
    /// pixel stays 0 unless more than half of the weight has depth.
    void generateLevels();

    const ImagePyramid& imagePyramid() const { return m_pyramid; }

private:
    compute::LinearMemory<float> m_memory;
    ImagePyramid m_pyramid;
};

} // namespace stereo::cuda
