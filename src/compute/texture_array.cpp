#include "compute/texture_array.h"

#include "compute/cuda_exception.h"

#include <vector>

namespace compute {
namespace {

constexpr int kPairsPerCacheLine = 16;

/// An odd number of cache lines, so that the rows of a window fall into different cache sets.
int rowStrideFor(int width) {
    const int lines = (width + 2 * TextureView::kBorder + kPairsPerCacheLine - 1) / kPairsPerCacheLine;
    return (lines | 1) * kPairsPerCacheLine;
}

std::uint16_t texelOf(float intensity) {
    return std::uint16_t(clamp(intensity, 0, 1) * TextureView::kWhite + 0.5f);
}

} // namespace

TextureArray::TextureArray(const Device& device, int width, int height, int layers) : m_layers(layers) {
    m_view.width = width;
    m_view.height = height;
    m_view.rowStride = rowStrideFor(width);
    m_view.layerStride = std::int64_t(m_view.rowStride) * (height + 2 * TextureView::kBorder);
    m_pairs = LinearMemory<TexelPair>(device, m_view.layerStride * layers, Fill::Zero);
    m_view.origin = m_pairs.data() + TextureView::kBorder * (m_view.rowStride + 1);
}

void TextureArray::writeData(int layer, const float* host, int width, int height) {
    if (layer < 0 || layer >= m_layers || width > m_view.width || height > m_view.height)
        checkCuda(CudaException::kInvalidValue);

    // The pairs begin one row above the picture: that row's lower halves are the picture's first row.
    const std::size_t count = std::size_t(width) * height;
    std::vector<TexelPair> pairs(count + width);
    for (std::size_t i = 0; i < count; ++i)
        pairs[i].bottom = pairs[i + width].top = texelOf(host[i]);

    TexelPair* first = m_pairs.data() + (m_view.layerOrigin(layer) - m_pairs.data()) - m_view.rowStride;
    const std::size_t rowBytes = width * sizeof(TexelPair);
    m_pairs.device().copy2D({first, m_view.rowStride * sizeof(TexelPair)}, {pairs.data(), rowBytes}, rowBytes,
                            height + 1);
}

} // namespace compute
