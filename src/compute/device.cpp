/*
 * Offers allocation, clearing and copying over two back ends, plain host memory and CUDA. The CUDA
 * branches first make their device current for the calling thread, then check the result of the
 * call; a build without CUDA keeps only the host paths.
 */
#include "compute/device.h"

#include "compute/cuda_exception.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#ifdef TOLLVIK_HAS_CUDA
#include <cuda_runtime_api.h>
#endif

namespace compute {
namespace {

constexpr std::size_t kHostAlignment = 64;
constexpr std::size_t kCudaRowAlignment = 512;
constexpr std::size_t kHugePageBytes = 2 << 20;

// Integer division drops the remainder: 100 in steps of 64 gives 163 / 64 * 64 = 128, while 128
// stays 128.
std::size_t roundUp(std::size_t bytes, std::size_t step) {
    return (bytes + step - 1) / step * step;
}

std::shared_ptr<void> allocateOnHost(std::size_t bytes) {
    // Kernels walk down the columns of large images, which with small pages misses the TLB at every row.
    const bool huge = bytes >= 2 * kHugePageBytes;
    void* memory = nullptr;
    // At least one byte is requested, since a request for zero may yield null.
    if (posix_memalign(&memory, huge ? kHugePageBytes : kHostAlignment, std::max<std::size_t>(bytes, 1)) != 0)
        checkCuda(CudaException::kOutOfMemory);
    // Only advice to the kernel: the memory works without huge pages too, so the result is
    // ignored.
    if (huge)
        madvise(memory, bytes, MADV_HUGEPAGE);
    return {memory, std::free};
}

} // namespace

// Without CUDA, for the host index, or when the query fails or finds no device, the
// default-constructed Device is returned.
Device Device::fromIndex([[maybe_unused]] int index) {
    Device device;
#ifdef TOLLVIK_HAS_CUDA
    int count = 0;
    if (index != kHostDeviceIndex && cudaGetDeviceCount(&count) == cudaSuccess && count > 0)
        device.m_ordinal = index;
#endif
    return device;
}

void Device::makeCurrent() const {
#ifdef TOLLVIK_HAS_CUDA
    if (!isHost())
        checkCuda(cudaSetDevice(m_ordinal));
#endif
}

// A row of 1100 bytes takes 1152 on the host and 1536 on a CUDA device.
std::size_t Device::pitchFor(std::size_t rowBytes) const {
    return roundUp(rowBytes, isHost() ? kHostAlignment : kCudaRowAlignment);
}

std::shared_ptr<void> Device::allocate(std::size_t bytes) const {
#ifdef TOLLVIK_HAS_CUDA
    if (!isHost()) {
        makeCurrent();
        void* memory = nullptr;
        checkCuda(cudaMalloc(&memory, bytes));
        // A deleter must not throw, so a failed release is only reported.
        return {memory, [](void* block) { reportCudaError(cudaFree(block)); }};
    }
#endif
    return allocateOnHost(bytes);
}

void Device::zero(void* memory, std::size_t bytes) const {
#ifdef TOLLVIK_HAS_CUDA
    if (!isHost()) {
        makeCurrent();
        checkCuda(cudaMemset(memory, 0, bytes));
        return;
    }
#endif
    std::fill_n(static_cast<char*>(memory), bytes, 0);
}

void Device::copy2D(Rows<void> to, Rows<const void> from, std::size_t rowBytes, std::size_t rows) const {
#ifdef TOLLVIK_HAS_CUDA
    if (!isHost()) {
        makeCurrent();
        checkCuda(cudaMemcpy2D(to.data, to.pitch, from.data, from.pitch, rowBytes, rows, cudaMemcpyDefault));
        return;
    }
#endif
    // Goes row by row because the two pitches may differ; the padding after each row is left
    // untouched.
    for (std::size_t row = 0; row < rows; ++row)
        copy(static_cast<char*>(to.data) + row * to.pitch, static_cast<const char*>(from.data) + row * from.pitch,
             rowBytes);
}

void Device::copy(void* to, const void* from, std::size_t bytes) const {
#ifdef TOLLVIK_HAS_CUDA
    if (!isHost()) {
        makeCurrent();
        checkCuda(cudaMemcpy(to, from, bytes, cudaMemcpyDefault));
        return;
    }
#endif
    std::copy_n(static_cast<const char*>(from), bytes, static_cast<char*>(to));
}

void finishLaunch() {
#ifdef TOLLVIK_HAS_CUDA
    // A kernel launch returns no status, so its error is fetched here first; the synchronisation
    // then waits for the work and reports what failed while it ran.
    checkCuda(cudaGetLastError());
    checkCuda(cudaDeviceSynchronize());
#endif
}

} // namespace compute
