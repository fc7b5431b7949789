/// A stack of grey pictures that kernels sample between their pixels.
#pragma once

#include "compute/memory.h"

#include <cstdint>

namespace compute {

/// A texel and the one below it, so that two neighbouring pairs hold all four taps of a sample.
struct TexelPair {
    std::uint16_t top;
    std::uint16_t bottom;
};

/// A kernel's view of a `TextureArray`.
struct TextureView {
    /// The stored value of intensity 1. It keeps 30 red + 59 green + 11 blue exact, and fits a signed 16-bit lane.
    static constexpr float kWhite = 25500;
    /// Texels of 0 on every side of a layer, which vector code may read without clamping.
    static constexpr int kBorder = 20;

    const TexelPair* origin = nullptr; ///< Texel (0, 0) of layer 0.
    std::int64_t layerStride = 0;      ///< In pairs.
    int rowStride = 0;                 ///< In pairs.
    int width = 0;
    int height = 0;

    TOLLVIK_HOST_DEVICE const TexelPair* layerOrigin(int layer) const { return origin + layer * layerStride; }

    /// The bilinear intensity, with texel centres at +0.5. It is 0 outside the layer and at NaN.
    TOLLVIK_HOST_DEVICE float sample(int layer, float x, float y) const {
        const float u = clamp(x - 0.5f, -1, float(width));
        const float v = clamp(y - 0.5f, -1, float(height));
        const float column = floorf(u);
        const float row = floorf(v);
        const TexelPair* taps = layerOrigin(layer) + std::int64_t(row) * rowStride + int(column);
        const float left = taps[0].top + (v - row) * float(taps[0].bottom - taps[0].top);
        const float right = taps[1].top + (v - row) * float(taps[1].bottom - taps[1].top);
        return (left + (u - column) * (right - left)) * (1 / kWhite);
    }
};

/// Layers of one size, all 0 at first.
class TextureArray {
public:
    TextureArray() = default;
    TextureArray(const Device& device, int width, int height, int layers);

    /// Puts `width` x `height` intensities from 0 to 1, in rows without padding, into the top-left corner of a layer.
    /// Different layers may be written at once.
    void writeData(int layer, const float* host, int width, int height);

    const TextureView& textureObject() const { return m_view; }

private:
    LinearMemory<TexelPair> m_pairs;
    TextureView m_view;
    int m_layers = 0;
};

} // namespace compute
