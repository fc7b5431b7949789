/// The CUDA side of `compute::forEach`, for `.cu` files only.
#pragma once

#include "compute/device.h"

#include <algorithm>
#include <cstdint>

namespace compute {

template <class Kernel>
__global__ void gridStrideLoop(std::int64_t count, Kernel kernel) {
    const std::int64_t stride = std::int64_t(gridDim.x) * blockDim.x;
    for (std::int64_t index = std::int64_t(blockIdx.x) * blockDim.x + threadIdx.x; index < count; index += stride)
        kernel(index);
}

template <class Kernel>
void launchOnCuda(std::int64_t count, const Kernel& kernel) {
    // A launch of few threads gets blocks of one warp, which spread over all multiprocessors.
    constexpr std::int64_t kFewThreads = 1 << 16;
    constexpr std::int64_t kMaxBlocks = 1 << 20;
    if (count <= 0)
        return;
    const int threads = count < kFewThreads ? 32 : 128;
    const auto blocks = unsigned(std::min((count + threads - 1) / threads, kMaxBlocks));
    gridStrideLoop<<<blocks, threads>>>(count, kernel);
    finishLaunch();
}

} // namespace compute

/// Compiles a kernel for CUDA devices. Use it outside any namespace.
#define TOLLVIK_CUDA_KERNEL(...) template void compute::launchOnCuda(std::int64_t, const __VA_ARGS__&)
